#!/usr/bin/python3
"""The pack checks catch what they are for: small made-up source trees and packs with
one fault each."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(SOURCE, "content"))

import pack_check  # noqa: E402
from packgen import manifest  # noqa: E402


class CodeNames(unittest.TestCase):
    def test_what_the_code_names(self):
        cases = [  # (source text, exact names, open patterns)
            ('auto s = Sprite::create("play-btn.png");', ["play-btn.png"], []),
            ('d.litter = {"Dust_Gym_%d.png", numbers(14, 16)};',
             ["Dust_Gym_14.png", "Dust_Gym_15.png", "Dust_Gym_16.png"], []),
            ('.images = {"Dust_Gym_%d.png", {2, 3}},', ["Dust_Gym_2.png", "Dust_Gym_3.png"], []),
            ('snprintf(f, n, "Lvl-scrn_%s.png", name);', [], ["Lvl-scrn_%s.png"]),
            ('snprintf(f, n, "Kitchen_%d.png", k);', [], ["Kitchen_%d.png"]),
            ('play("click.mp3"); load("a.plist", "b.fnt", "c.ttf", "d.jpg");',
             ["click.mp3", "a.plist", "b.fnt", "c.ttf", "d.jpg"], []),
            # not content names: comments, other strings, a path in a message
            ('// "Commented.png"\n/* "Block.png" */ log("writing %s.png"); x("png");', [], []),
            ('s = "a \\"quoted\\" word"; t = "ok.png";', ["ok.png"], []),
            ("char c = '\"'; auto t = \"after-quote.png\";", ["after-quote.png"], []),
        ]
        for text, names, patterns in cases:
            with self.subTest(text=text):
                got_names, got_patterns = pack_check.code_names(text)
                self.assertEqual(got_names, names)
                self.assertEqual(got_patterns, patterns)

    def _tree(self, tmp, files):
        for rel, text in files.items():
            path = os.path.join(tmp, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)

    def test_a_name_the_manifest_lacks_is_reported_with_its_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            self._tree(tmp, {
                "venues/Gym.cpp": 'x({"Dust_Gym_%d.png", numbers(1, 3)}); y("bg.jpg");',
                "menus/Map.cpp": 'snprintf(f, n, "Lvl-scrn_%s.png", n); snprintf(f, n, "Nope_%d.png", k);',
                "engine/Any.cpp": 'z("engine-only.png");',  # the engine is not the game
            })
            have = {"Dust_Gym_1.png", "Dust_Gym_2.png", "bg.jpg", "Lvl-scrn_Gym.png"}
            problems, n_names, n_patterns = pack_check.check_names(tmp, have)
        self.assertEqual((n_names, n_patterns), (4, 2))
        self.assertEqual(len(problems), 2, problems)
        self.assertIn("venues/Gym.cpp", problems[0])
        self.assertIn("'Dust_Gym_3.png'", problems[0])
        self.assertIn("menus/Map.cpp", problems[1])
        self.assertIn("'Nope_%d.png'", problems[1])


def _entries(text):
    return manifest.parse(text)


class PackFiles(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.pack = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def _png(self, name, w, h, mode="RGBA"):
        from PIL import Image
        Image.new(mode, (w, h)).save(os.path.join(self.pack, name), "PNG")

    def test_a_sound_pack(self):
        # A tiny tone made into an MP3 the way the generator makes sounds.
        import math
        import struct
        import subprocess
        import wave
        wav = os.path.join(self.pack, "tone.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(32000)
            w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 0.1))) for i in range(16000)))
        subprocess.run(["lame", "--quiet", "-b", "96", "-m", "m", wav, os.path.join(self.pack, "tone.mp3")],
                       check=True)
        os.remove(wav)
        with open(os.path.join(self.pack, "fake.mp3"), "wb") as f:
            f.write(b"not an mp3 at all")
        entries = _entries("tone.mp3 | mp3 | 0.5 | sounds | tap\nfake.mp3 | mp3 | 0.5 | sounds | tap\n")
        problems = pack_check.check_files(self.pack, entries)
        self.assertEqual(problems, ["fake.mp3: does not start like an MP3 file"])
        os.remove(os.path.join(self.pack, "fake.mp3"))
        long_entries = _entries("tone.mp3 | mp3 | 2.0 | sounds | tap\n")
        problems = pack_check.check_files(self.pack, long_entries)
        self.assertEqual(len(problems), 1)
        self.assertIn("tone.mp3: lasts 0.5", problems[0])

    def test_each_fault_is_reported(self):
        self._png("good.png", 20, 10)
        self._png("opaque.png", 20, 10, "RGB")
        self._png("small.png", 19, 10)
        self._png("grey.png", 20, 10, "L")
        with open(os.path.join(self.pack, "broken.png"), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + b"\0" * 20)
        self._png("stray.png", 4, 4)
        with open(os.path.join(self.pack, "burst.plist"), "w") as f:
            f.write('<?xml version="1.0"?><plist version="1.0"><dict><key>textureFileName</key>'
                    '<string>gone.png</string></dict></plist>')
        with open(os.path.join(self.pack, "bad.plist"), "w") as f:
            f.write("<plist><dict><key>a</key></plist>")
        os.mkdir(os.path.join(self.pack, "CMakeFiles"))  # folders are not the pack's
        entries = _entries("\n".join([
            "good.png | png | 20x10 | props | arrow",
            "opaque.png | png | 20x10 | props | arrow",
            "small.png | png | 20x10 | props | arrow",
            "grey.png | png | 20x10 | props | arrow",
            "broken.png | png | 20x10 | props | arrow",
            "absent.png | png | 20x10 | props | arrow",
            "burst.plist | plist | - | particles | sparkle",
            "bad.plist | plist | - | particles | sparkle",
        ]) + "\n")
        problems = pack_check.check_files(self.pack, entries)
        expected = [
            "stray.png: in the pack but not in the manifest",
            "small.png: is 19x10, the manifest says 20x10",
            "grey.png: PNG mode L, not RGBA",
            "broken.png: does not decode",
            "absent.png: missing from the pack",
            "burst.plist: its particle picture 'gone.png' is not in the pack",
            "bad.plist: does not parse as a property list",
        ]
        self.assertEqual(len(problems), len(expected), problems)
        for got, want in zip(problems, expected):
            self.assertTrue(got.startswith(want), (got, want))

    def test_the_fonts_licence_travels_with_them_and_its_reserved_name_is_kept(self):
        import shutil
        shutil.copyfile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                        os.path.join(self.pack, "Marker Felt.ttf"))

        def write(name, text):
            with open(os.path.join(self.pack, name), "w", encoding="utf-8") as f:
                f.write(text)

        entries = _entries("Marker Felt.ttf | ttf | - | fonts | Quicksand-Bold\n"
                           "counter.fnt | fnt | - | fonts | counter\n")
        licence_entries = entries + _entries("OFL.txt | txt | - | fonts | licence\n")
        cases = [
            ("no licence, the reserved name taken", 'info face="Quicksand" size=56\n', None, entries,
             ["OFL.txt: not in the pack, but Marker Felt.ttf is under the SIL Open Font License",
              'counter.fnt: its face "Quicksand" uses the Reserved Font Name "Quicksand"']),
            ("the licence without the font's notice", 'info face="Quicksand Counter" size=56\n',
             "SIL OPEN FONT LICENSE Version 1.1\nTERMINATION\n", licence_entries,
             ["OFL.txt: lacks the copyright notice of Marker Felt.ttf",
              'counter.fnt: its face "Quicksand Counter" uses the Reserved Font Name "Quicksand"']),
            ("the pack's own licence and a name of its own", 'info face="Scrubbleton Counter" size=56\n',
             open(os.path.join(SOURCE, "content", "OFL.txt"), encoding="utf-8").read(), licence_entries, []),
        ]
        for name, fnt, licence, case_entries, expected in cases:
            with self.subTest(name):
                write("counter.fnt", fnt)
                if licence is None:
                    if os.path.exists(os.path.join(self.pack, "OFL.txt")):
                        os.remove(os.path.join(self.pack, "OFL.txt"))
                else:
                    write("OFL.txt", licence)
                problems = pack_check.check_files(self.pack, case_entries)
                self.assertEqual(len(problems), len(expected), problems)
                for got, want in zip(problems, expected):
                    self.assertTrue(got.startswith(want), (got, want))


if __name__ == "__main__":
    unittest.main()
