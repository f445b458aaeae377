#!/usr/bin/python3
"""The review checks (content/review_checks.py) on small made-up plays: each rule finds
the fault it is for and says nothing of the same moment drawn right.

    /usr/bin/python3 tests/review/review_checks_test.py
"""

import json
import os
import sys
import tempfile
import unittest

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "content"))

import review_checks  # noqa: E402


def node(image, box, opacity=255, visible=True, scale=1, rotation=0):
    return {"type": "Sprite", "image": image, "box": box, "opacity": opacity, "visible": visible,
            "scaleX": scale, "scaleY": scale, "rotation": rotation, "children": []}


class Play:
    """A folder of shots (dumps only) and a content folder of plain pictures."""

    def __init__(self, root):
        self.shots = os.path.join(root, "shots")
        self.content = os.path.join(root, "content")
        os.makedirs(self.shots)
        os.makedirs(self.content)
        self.count = 0

    def picture(self, name, w, h, opaque=None):
        """A picture opaque in `opaque` (x0, y0, x1, y1 from the top left; all of it if None)."""
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        x0, y0, x1, y1 = opaque or (0, 0, w, h)
        img.paste((200, 100, 50, 255), (x0, y0, x1, y1))
        img.save(os.path.join(self.content, name))

    def shot(self, *nodes):
        name = f"{self.count:03d}"
        self.count += 1
        tree = {"type": "Scene", "box": [0, 0, 1024, 768], "visible": True, "children": list(nodes)}
        with open(os.path.join(self.shots, name + ".json"), "w") as f:
            json.dump({"frame": self.count, "scene": "X", "tree": tree}, f)
        with open(os.path.join(self.shots, "shots.tsv"), "a") as f:
            f.write(f"{name}.png\t{self.count / 60}\tlabel\n")


class ReviewChecksTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.play = Play(self.tmp.name)
        # Rules of a made-up place: Crack1 (a "dirt" of the pack) lies on airoplane.png.
        self.place = "AiroPlane"

    def tearDown(self):
        self.tmp.cleanup()

    def problems(self):
        return review_checks.check_place(self.place, self.play.shots, self.play.content)

    def test_dirt_off_its_thing_is_found(self):
        p = self.play
        p.picture("airoplane.png", 200, 100)
        p.picture("Crack1.png", 40, 40)
        for x, found in ((100, False), (190, True)):  # inside the plane; half in the sky
            with self.subTest(x=x):
                for f in os.listdir(p.shots):
                    os.remove(os.path.join(p.shots, f))
                p.count = 0
                p.shot(node("airoplane.png", [0, 0, 200, 100]), node("Crack1.png", [x - 20, 30, x + 20, 70]))
                self.assertEqual(any("Crack1.png lies on" in s for s in self.problems()), found)

    def test_dirt_leaving_with_the_thing_under_it_is_found(self):
        p = self.play
        p.picture("airoplane.png", 200, 100)
        p.picture("Crack1.png", 40, 40)
        plane, crack = [0, 0, 200, 100], [80, 30, 120, 70]
        p.shot(node("airoplane.png", plane), node("Crack1.png", crack))
        # Rubbed away while the plane stays: cleaned.
        p.shot(node("airoplane.png", plane), node("Crack1.png", crack, opacity=0))
        self.assertEqual(self.problems(), [])
        # Put away at full opacity together with the plane: closed dirty.
        p.shot(node("airoplane.png", plane), node("Crack1.png", crack))
        p.shot(node("airoplane.png", plane, scale=0), node("Crack1.png", crack, scale=0))
        self.assertTrue(any("leaves still dirty" in s for s in self.problems()), self.problems())

    def test_a_picture_drawn_over_a_tap_is_found(self):
        self.place = "BathRoom"
        p = self.play
        p.picture("Sink_8.png", 100, 100)
        p.picture("Sink_15.png", 100, 100, opaque=(0, 60, 100, 100))  # its lower part only
        p.shot(node("Sink_8.png", [0, 100, 100, 200]), node("Sink_15.png", [0, 40, 100, 140]))
        self.assertEqual(self.problems(), [])  # drawn below the tap
        p.shot(node("Sink_8.png", [0, 100, 100, 200]), node("Sink_15.png", [0, 140, 100, 240]))
        self.assertTrue(any("drawn over" in s for s in self.problems()), self.problems())

    def test_two_smudges_apart_are_found(self):
        self.place = "BathRoom"
        p = self.play
        p.picture("Mirror_6.png", 100, 100)  # fills its box
        p.picture("Mirror_7.png", 100, 100, opaque=(20, 20, 80, 80))
        p.shot(node("Mirror_6.png", [0, 0, 100, 100]), node("Mirror_7.png", [20, 20, 120, 120]))
        self.assertTrue(any("Mirror_6.png lies where a rub also meets" in s for s in self.problems()),
                        self.problems())

    def test_a_cover_narrower_than_its_dirt_is_found(self):
        self.place = "Kitchen"
        p = self.play
        p.picture("Oven_11.png", 100, 60)
        for w, found in ((120, False), (60, True)):
            with self.subTest(cover=w):
                p.picture("Oven_10.png", w, w)
                for f in os.listdir(p.shots):
                    os.remove(os.path.join(p.shots, f))
                p.count = 0
                c = 50
                p.shot(node("Oven_11.png", [0, 20, 100, 80]),
                       node("Oven_10.png", [c - w / 2, 50 - w / 2, c + w / 2, 50 + w / 2]))
                self.assertEqual(any("covers only" in s for s in self.problems()), found)

    def test_a_frame_off_the_screen_is_found(self):
        self.place = "BathRoomDecoration"
        p = self.play
        p.picture("Sink_11.png", 200, 400, opaque=(20, 0, 172, 400))  # clear on both sides
        for box, found in (([852, 344, 1052, 744], False),    # its frame ends at the edge
                           ([900, 344, 1100, 744], True),     # cut by the right edge
                           ([462, 568, 862, 808], True)):     # turned, cut by the top
            with self.subTest(box=box):
                for f in os.listdir(p.shots):
                    os.remove(os.path.join(p.shots, f))
                p.count = 0
                p.shot(node("Sink_11.png", box, rotation=90 if box[2] - box[0] > box[3] - box[1] else 0))
                self.assertEqual(any("off the screen" in s for s in self.problems()), found, self.problems())

    def test_a_button_poking_out_of_its_panel_is_found(self):
        self.place = "BathRoomDecoration"
        p = self.play
        p.picture("Sink_11.png", 200, 400, opaque=(20, 0, 172, 400))
        p.picture("Sink-1.png", 110, 140)
        panel = node("Sink_11.png", [852, 344, 1052, 744])
        for left, found in ((902, False), (930, True), (1200, False)):  # on it; over its edge; scrolled away
            with self.subTest(left=left):
                for f in os.listdir(p.shots):
                    os.remove(os.path.join(p.shots, f))
                p.count = 0
                button = {"type": "Button", "image": "Sink-1.png", "box": [872, 354, 1042, 734], "children": []}
                p.shot(panel, button, node("Sink-1.png", [left, 474, left + 110, 614]))
                self.assertEqual(any("lies on its panel" in s for s in self.problems()), found, self.problems())

    def test_a_marker_hiding_the_tool_dropped_on_it_is_found(self):
        self.place = "BathRoom"
        p = self.play
        p.picture("Tool_BathRoom_6.png", 100, 60)
        tool = node("Tool_BathRoom_6.png", [0, 0, 100, 60])
        for opaque, found in (((0, 0, 80, 80), True), ((0, 0, 80, 8), False)):  # a disc; a rim only
            with self.subTest(opaque=opaque):
                p.picture("showPoint.png", 80, 80, opaque=opaque)
                for f in os.listdir(p.shots):
                    os.remove(os.path.join(p.shots, f))
                p.count = 0
                p.shot(tool, node("showPoint.png", [10, -10, 90, 70]))
                self.assertEqual(any("hides" in s for s in self.problems()), found, self.problems())
        # Drawn under the tool it hides nothing.
        p.picture("showPoint.png", 80, 80)
        for f in os.listdir(p.shots):
            os.remove(os.path.join(p.shots, f))
        p.shot(node("showPoint.png", [10, -10, 90, 70]), tool)
        self.assertEqual(self.problems(), [])


if __name__ == "__main__":
    unittest.main()
