"""Checks of the review plays' pictures against what their dumps say was on the screen
(see review_sheet.py). Two rules a child would notice:

- dirt lies on what it dirties: every opaque pixel of a crack, stain or grease sprite
  shown falls on an opaque pixel of the thing it belongs to, not on the sky or the wall;
- nothing is put away dirty: a dirt sprite (the pack's "dirt" family) may vanish while
  the thing under it stays (that is how it is cleaned), but not leave together with
  the thing under it (a close-up that closes still dirty), unless the place lays a
  cover over it when it finishes, and then the cover hides all of it;
- what stands in front stays in front: a liquid, foam or grime drawn after a tap
  (the game's order) keeps off the tap's pixels;
- frames stay on the screen: a panel's opaque pixels all lie inside the screen;
- a strip's buttons stay on the panel behind them;
- a target marker drawn over a dropped tool keeps its middle clear, so the tool shows;
- dirt that is rubbed away as one (a close-up that ends when either of two is gone)
  is drawn only where a rub meets both, so neither is left showing.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from packgen import manifest  # noqa: E402

# Below this opacity a dirt sprite counts as cleaned away.
CLEANED = 25
# The share of a dirt sprite's opaque pixels that must fall on its thing or its cover.
ON_ITS_THING = 0.9

# Per place: which dirt lies on which things (a name, or a name ending in "*" for a
# series), and which dirt a cover hides when the place finishes.
HOSTS = {
    "AiroPlane": [(("WaterDry*", "DustLayer*", "Crack*", "dask_10.png", "dask_11.png", "dask_12.png"),
                   ("airoplane.png",))],
    "Kitchen": [(("Oven_11.png",), ("Oven_1.png", "Oven_2.png"))],
    "BathRoom": [(("Mirror_7.png", "Mirror_6.png"), ("mirror.png",)),
                 (("ToiletSeat_18.png", "ToiletSeat_19.png", "ToiletSeat_20.png", "ToiletSeat_21.png",
                   "ToiletSeat_22.png", "ToiletSeat_23.png"), ("ToiletSeat_1.png",)),
                 (("Sink_20.png", "Sink_21.png"), ("Sink_1.png",)),
                 (("BathTub_2.png", "BathTub_3.png"), ("BathTub_1.png",))],
    "Garage": [(("dasek1.png", "dasek2.png"), ("car-use.png", "tyre.png"))],
}
IN_FRONT = {
    "BathRoom": [("Sink_8.png", ("Sink_20.png", "Sink_21.png", "Sink_15.png", "Sink_10.png", "Sink_16.png")),
                 ("BathTub_6.png", ("BathTub_11.png",))],
}
# The share of the tap that such a picture may still touch (outlines meeting).
TOUCHING = 0.03
TOGETHER = {
    "BathRoom": [("Mirror_6.png", "Mirror_7.png")],
}
COVERS = {
    "Kitchen": {"Oven_11.png": "Oven_10.png"},
}
# Per place: pictures that must lie wholly on the screen (a frame cut by its edge
# looks broken).
ON_SCREEN = {
    "BathRoomDecoration": ("Sink_11.png",),
}
# Per place: pictures that lie on a panel behind them (the strips' buttons on theirs)
# and must stay wholly on it; those scrolled out of the strip's window are not checked.
ON_PANEL = {
    "BathRoomDecoration": [(("BathTub-*", "Carpet-*", "Mirror-*", "Shower-*", "Sink-*", "Toilet-*", "Bath_Btn_*"),
                            ("Sink_11.png",))],
}
# The share of such a picture that must lie on the panel (outlines may meet its edge).
ON_PANEL_SHARE = 0.99
# Markers that show where to drop a tool: drawn over the tool once it is dropped,
# so their middle (the middle half of their box) must let the tool show through.
MARKERS = ("showPoint.png",)
# The share of a tool's pixels under a marker's middle that the marker may hide.
SEE_THROUGH = 0.1


def _matches(image, pattern):
    return image.startswith(pattern[:-1]) if pattern.endswith("*") else image == pattern


class Pictures:
    """The pack's pictures' alpha, loaded once each."""

    def __init__(self, content):
        self.content = content
        self._alpha = {}

    def alpha(self, name):
        if name not in self._alpha:
            from PIL import Image
            path = os.path.join(self.content, name)
            img = Image.open(path).convert("RGBA") if os.path.exists(path) else None
            self._alpha[name] = (img.getchannel("A"), img.size) if img else None
        return self._alpha[name]


class Shown:
    """A sprite as the dump shows it: box in scene points, turn, opacity."""

    def __init__(self, node, index, order):
        self.image = node.get("image", "")
        self.type = node.get("type", "")
        self.order = order
        self.key = (self.image, index)
        self.box = node.get("box", [0, 0, 0, 0])
        self.opacity = node.get("opacity", 255)
        self.rotation = node.get("rotation", 0)

    def area(self):
        return (self.box[2] - self.box[0]) * (self.box[3] - self.box[1])

    def holds(self, x, y):
        return self.box[0] <= x <= self.box[2] and self.box[1] <= y <= self.box[3]

    def to_pixel(self, size, x, y):
        """The picture's pixel under scene point (x, y), or None outside it."""
        w, h = size
        cx, cy = (self.box[0] + self.box[2]) / 2, (self.box[1] + self.box[3]) / 2
        t = math.radians(self.rotation)
        c, s = math.cos(t), math.sin(t)
        # The screen's two axes may be scaled apart (the banner shrinks a layer up
        # and down only): the box says how much along each.
        span_x, span_y = w * abs(c) + h * abs(s), w * abs(s) + h * abs(c)
        kx = (self.box[2] - self.box[0]) / span_x if span_x else 0
        ky = (self.box[3] - self.box[1]) / span_y if span_y else 0
        if kx <= 0 or ky <= 0:
            return None
        dx, dy = (x - cx) / kx, (y - cy) / ky
        # The game turns clockwise: undo it.
        lx, ly = dx * c - dy * s, dx * s + dy * c
        px, py = int(w / 2 + lx), int(h / 2 - ly)
        return (px, py) if 0 <= px < w and 0 <= py < h else None

    def opaque_points(self, pictures, step=4):
        """Scene points of this sprite's opaque pixels, on a grid."""
        found = pictures.alpha(self.image)
        if not found:
            return []
        alpha, size = found
        points = []
        x0, y0, x1, y1 = self.box
        y = y0 + step / 2
        while y < y1:
            x = x0 + step / 2
            while x < x1:
                p = self.to_pixel(size, x, y)
                if p and alpha.getpixel(p) > 128:
                    points.append((x, y))
                x += step
            y += step
        return points


def _walk(node, out, counts, shown=True):
    shown = shown and node.get("visible", True) and node.get("scaleX", 1) != 0 and node.get("scaleY", 1) != 0
    image = node.get("image", "")
    if image:
        index = counts.get(image, 0)
        counts[image] = index + 1
        out[(image, index)] = (Shown(node, index, len(out)), shown)
    for child in node.get("children", []):
        _walk(child, out, counts, shown)


def _read_dumps(folder):
    """Per shot, in order: (name, {key: (Shown, shown on the screen)})."""
    shots = []
    with open(os.path.join(folder, "shots.tsv"), encoding="utf-8") as f:
        names = [line.split("\t")[0] for line in f if line.strip()]
    for name in names:
        with open(os.path.join(folder, name[:-4] + ".json"), encoding="utf-8") as f:
            tree = json.load(f)["tree"]
        nodes = {}
        _walk(tree, nodes, {})
        shots.append((name, nodes))
    return shots


def _share_on(points, hosts, pictures):
    """The share of `points` that fall on an opaque pixel of one of `hosts`."""
    if not points:
        return 1.0
    on = 0
    for x, y in points:
        for host in hosts:
            found = pictures.alpha(host.image)
            p = found and host.to_pixel(found[1], x, y)
            if p and found[0].getpixel(p) > 128:
                on += 1
                break
    return on / len(points)


def _dirt_names(content_names):
    return {e.name for e in manifest.load() if e.family == "dirt"} & content_names


def check_place(place, folder, content):
    """The problems found in one place's play, as sentences (none: an empty list)."""
    pictures = Pictures(content)
    shots = _read_dumps(folder)
    dirt = _dirt_names(set(os.listdir(content)))
    problems = []

    # Dirt on its thing, at every moment both are on the screen.
    reported = set()
    for name, nodes in shots:
        for dirt_patterns, host_names in HOSTS.get(place, []):
            hosts = [s for s, on in nodes.values() if on and s.image in host_names]
            if not hosts:
                continue
            for s, on in nodes.values():
                if not on or s.opacity <= CLEANED or s.image in reported:
                    continue
                if not any(_matches(s.image, p) for p in dirt_patterns):
                    continue
                share = _share_on(s.opaque_points(pictures), hosts, pictures)
                if share < ON_ITS_THING:
                    reported.add(s.image)
                    problems.append(f"{name}: only {share:.0%} of {s.image} lies on {' or '.join(host_names)}")

    # What stands in front stays in front: how much of the tap a later picture hides.
    for front_image, over_images in IN_FRONT.get(place, []):
        for name, nodes in shots:
            for front, on in nodes.values():
                if not on or front.image != front_image:
                    continue
                for s, shown in nodes.values():
                    if not shown or s.image not in over_images or s.opacity <= CLEANED or s.order < front.order:
                        continue
                    if s.image in reported:
                        continue
                    hidden = _share_on(front.opaque_points(pictures), [s], pictures)
                    if hidden > TOUCHING:
                        reported.add(s.image)
                        problems.append(f"{name}: {s.image} is drawn over {hidden:.0%} of {front_image}")

    # Dirt rubbed away as one: each drawn only inside the other's box.
    for first, second in TOGETHER.get(place, []):
        for name, nodes in shots:
            pair = {s.image: s for s, on in nodes.values() if on and s.image in (first, second)}
            if len(pair) < 2:
                continue
            for a, b in ((first, second), (second, first)):
                points = pair[a].opaque_points(pictures)
                inside = sum(pair[b].holds(x, y) for x, y in points) / len(points) if points else 1.0
                if inside < ON_ITS_THING:
                    problems.append(f"{name}: only {inside:.0%} of {a} lies where a rub also meets {b}")
            break

    # Frames wholly on the screen.
    for name, nodes in shots:
        for s, on in nodes.values():
            if not on or s.image not in ON_SCREEN.get(place, ()) or s.image in reported:
                continue
            points = s.opaque_points(pictures)
            off = sum(not (0 <= x <= 1024 and 0 <= y <= 768) for x, y in points) / len(points) if points else 0
            if off > 0.005:
                reported.add(s.image)
                problems.append(f"{name}: {off:.0%} of {s.image} lies off the screen")

    # Buttons wholly on their panels.
    for patterns, panel_names in ON_PANEL.get(place, []):
        for name, nodes in shots:
            panels = [s for s, on in nodes.values() if on and s.image in panel_names]
            for s, on in nodes.values():
                if not on or s.image in reported or not any(_matches(s.image, p) for p in patterns):
                    continue
                if s.type == "Button":
                    continue  # a button draws its picture as a sprite of its own, centred in it
                mx, my = (s.box[0] + s.box[2]) / 2, (s.box[1] + s.box[3]) / 2
                under = [p for p in panels if p.holds(mx, my)]
                if not under:
                    continue  # scrolled out of its strip's window
                share = _share_on(s.opaque_points(pictures, 2), under, pictures)
                if share < ON_PANEL_SHARE:
                    reported.add(s.image)
                    problems.append(f"{name}: only {share:.0%} of {s.image} lies on its panel")

    # A marker over a dropped tool lets the tool show through its middle.
    for name, nodes in shots:
        for marker, on in nodes.values():
            if not on or marker.image not in MARKERS or marker.opacity <= CLEANED or marker.image in reported:
                continue
            mx, my = (marker.box[0] + marker.box[2]) / 2, (marker.box[1] + marker.box[3]) / 2
            qw, qh = (marker.box[2] - marker.box[0]) / 4, (marker.box[3] - marker.box[1]) / 4
            for tool, shown in nodes.values():
                if not shown or tool.order > marker.order or tool.image in MARKERS or not tool.holds(mx, my):
                    continue
                if tool.area() > 16 * marker.area():
                    continue  # the fixture or the wall it lies on, not a tool
                middle = [(x, y) for x, y in tool.opaque_points(pictures, 2)
                          if abs(x - mx) <= qw and abs(y - my) <= qh]
                hidden = _share_on(middle, [marker], pictures) if middle else 0
                if hidden > SEE_THROUGH:
                    reported.add(marker.image)
                    problems.append(f"{name}: {marker.image} hides {hidden:.0%} of {tool.image} under its middle")
                    break

    # Nothing put away dirty.
    covers = COVERS.get(place, {})
    for (name, before), (_, after) in zip(shots, shots[1:]):
        for key, (s, on) in before.items():
            if not on or s.image not in dirt or s.opacity <= CLEANED:
                continue
            later = after.get(key)
            if later and (later[1] or later[0].opacity <= CLEANED):
                continue
            # What it lies on: larger pictures drawn before it, under its middle.
            mx, my = (s.box[0] + s.box[2]) / 2, (s.box[1] + s.box[3]) / 2
            under = [u for u, shown in before.values()
                     if shown and u.image not in dirt and u.order < s.order and u.holds(mx, my)
                     and u.area() >= s.area()]
            left_with_it = [u.image for u in under if not (u.key in after and after[u.key][1])]
            if not left_with_it or s.image in covers:
                continue  # cleaned away; or checked below, where its cover comes
            problems.append(f"{name}: {s.image} leaves still dirty (opacity {s.opacity}) "
                            f"together with {', '.join(sorted(set(left_with_it))[:3])}")
    for dirt_image, cover_image in covers.items():
        moments = [(name, nodes) for name, nodes in shots
                   if any(on and s.image == cover_image for s, on in nodes.values())]
        if not moments:
            problems.append(f"{cover_image} never comes to cover {dirt_image}")
            continue
        name, nodes = moments[0]
        cover = [s for s, on in nodes.values() if on and s.image == cover_image]
        for s, on in nodes.values():
            if on and s.image == dirt_image and s.opacity > CLEANED:
                share = _share_on(s.opaque_points(pictures), cover, pictures)
                if share < ON_ITS_THING:
                    problems.append(f"{name}: {cover_image} covers only {share:.0%} of {dirt_image}")
    return problems
