#!/usr/bin/python3
"""The metainfo generator: releases read from a changelog as it is written (headings,
paragraphs, bullets running over several lines, code in backticks), and the faults
that must stop the build rather than give a store page that is wrong."""

import os
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "dist"))

import metainfo  # noqa: E402

CHANGELOG = """# Changelog

Intro text that is no release.

## Unreleased

- Not out yet.

## 0.3.0 (2027-02-01)

Smaller & quicker.

- The `shot` command writes
  PNGs with libpng.
- One <less> library.

## 0.2.0 (2026-12-24)

- First.
"""


class Releases(unittest.TestCase):
    def test_every_release_newest_first_with_what_it_brought(self):
        xml = metainfo.releases_xml(CHANGELOG, "0.3.0", indent="")
        self.assertNotIn("Not out yet", xml)
        self.assertNotIn("Intro text", xml)
        self.assertLess(xml.index('version="0.3.0" date="2027-02-01"'), xml.index('version="0.2.0" date="2026-12-24"'))
        self.assertIn("<p>Smaller &amp; quicker.</p>", xml)
        self.assertIn("<li>The <code>shot</code> command writes PNGs with libpng.</li>", xml)
        self.assertIn("<li>One &lt;less&gt; library.</li>", xml)
        self.assertIn("<li>First.</li>", xml)

    def test_faults_that_stop_the_build(self):
        cases = [
            ("the version built has no section", CHANGELOG, "0.4.0", "no section"),
            ("a heading that is no release", CHANGELOG.replace("## 0.2.0 (2026-12-24)", "## Old stuff"), "0.3.0",
             "neither a release"),
            ("an unclosed backtick", CHANGELOG.replace("`shot`", "`shot"), "0.3.0", "unclosed"),
        ]
        for name, text, version, message in cases:
            with self.subTest(name):
                with self.assertRaises(metainfo.MetainfoError) as caught:
                    metainfo.releases_xml(text, version)
                self.assertIn(message, str(caught.exception))


class Screenshots(unittest.TestCase):
    def test_shots_are_listed_with_caption_and_size_the_first_the_default(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, (w, h) in {"a.png": (1024, 768), "b.png": (640, 480)}.items():
                with open(os.path.join(tmp, name), "wb") as f:
                    f.write(b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + w.to_bytes(4, "big") + h.to_bytes(4, "big"))
            play = "wait 1\nshot a.png # The map & its places\nframes 2\nshot b.png #  A place\n"
            xml = metainfo.screenshots_xml(play, tmp, "https://example.org/shots/", indent="")
            self.assertIn('<screenshot type="default">\n    <caption>The map &amp; its places</caption>', xml)
            self.assertIn('<image type="source" width="1024" height="768">https://example.org/shots/a.png</image>', xml)
            self.assertIn('width="640" height="480">https://example.org/shots/b.png', xml)
            self.assertEqual(xml.count("<screenshot"), 3)  # <screenshots> and two
            with self.assertRaises(metainfo.MetainfoError) as caught:
                metainfo.screenshots_xml(play + "shot c.png # Never taken\n", tmp, "https://example.org")
            self.assertIn("c.png", str(caught.exception))
            with self.assertRaises(metainfo.MetainfoError):
                metainfo.shots("shot d.png\n")

    def test_without_an_address_the_metainfo_lists_none(self):
        template = "<component>\n  @SCREENSHOTS@\n  @RELEASES@\n</component>\n"
        out = metainfo.fill(template, "  <releases/>", "")
        self.assertEqual(out, "<component>\n  <releases/>\n</component>\n")


if __name__ == "__main__":
    unittest.main()
