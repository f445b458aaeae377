#!/usr/bin/python3
"""How the built pack looks and sounds where the game shows and plays it.

    /usr/bin/python3 tests/content/pack_looks.py --pack BUILD/content

- Sounds: the audio engine adds up every sound playing at full gain, so the two
  loudest effects together with the music must stay below full scale.
- The title background: sky, not the canvas's black, wherever the hills' edge dips.
- The celebration's dimming picture: light where the balloons rise through the
  middle of the screen, still dimming the corners, and fading out towards its top
  edge so that the live strip above it shows no band; its height stays in 559..662.
"""

import argparse
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "content"))

from packgen import manifest  # noqa: E402

PACK = None


def peak(path):
    """The decoded sound's largest sample, as a fraction of full scale."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "decoded.wav")
        subprocess.run(["lame", "--quiet", "--decode", path, out], check=True, capture_output=True)
        with wave.open(out) as w:
            if w.getsampwidth() != 2:
                raise ValueError(f"{path}: {8 * w.getsampwidth()}-bit samples")
            frames = w.readframes(w.getnframes())
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    return max(abs(s) for s in samples) / 32768.0


class Sounds(unittest.TestCase):
    def test_two_effects_and_the_music_stay_below_full_scale(self):
        sounds = [e for e in manifest.load() if e.kind == "mp3"]
        music = [e for e in sounds if e.has("tune")]
        effects = [e for e in sounds if not e.has("tune")]
        self.assertEqual(len(music), 1)
        self.assertGreaterEqual(len(effects), 2)
        levels = sorted(((peak(os.path.join(PACK, e.name)), e.name) for e in effects), reverse=True)
        music_level = peak(os.path.join(PACK, music[0].name))
        loudest = levels[0][0] + levels[1][0] + music_level
        self.assertLess(loudest, 1.0, f"{levels[0]} + {levels[1]} + music {music_level:.3f}")
        # Still heard: no effect mastered into silence.
        for level, name in levels:
            self.assertGreater(level, 0.1, name)


class Pictures(unittest.TestCase):
    def test_title_has_no_black_between_sky_and_hills(self):
        im = Image.open(os.path.join(PACK, "main-scrn-BG.jpg")).convert("RGB")
        px = im.load()
        # The hills' edge runs between rows 440 and 620 (y down); outlines are dark
        # purple, far from black.
        black = [(x, y) for y in range(440, 640) for x in range(im.width) if max(px[x, y]) < 24]
        self.assertEqual(black[:5], [], f"{len(black)} black pixels")

    def test_dimming_is_light_in_the_middle_and_soft_at_its_top_edge(self):
        im = Image.open(os.path.join(PACK, "black_bg.png")).convert("RGBA")
        w, h = im.size
        self.assertTrue(559 <= h <= 662, h)
        alpha = im.getchannel("A").load()

        # The screen's point (X, Y) shows the picture's (w/2 + X/2, h/2 - Y/2).
        def seen(x, y):
            return alpha[min(w - 1, int(w / 2 + x / 2)), min(h - 1, max(0, int(h / 2 - y / 2)))]

        self.assertLessEqual(seen(512, 384), 40, "the middle of the screen")
        self.assertLessEqual(seen(300, 250), 60, "where the balloons rise")
        self.assertGreaterEqual(seen(1020, 4), 100, "a bottom corner")
        # The top edge meets the undimmed strip: nothing there to see as a band.
        for x in range(0, 1024, 64):
            self.assertLessEqual(seen(x, 2 * (h / 2) - 1), 8, f"top edge at x {x}")


def main():
    global PACK
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--pack", required=True, help="the built content folder")
    args, rest = ap.parse_known_args()
    PACK = args.pack
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
