"""Props of the cleaning scenes: the bin (back and front halves), the hint hand and
hint arrow, the target ring, the progress gauge and the decoration strips' panel."""

import math

from . import draw
from .draw import OUTLINE


# The bin is blue: most places are lawns and pitches, where a green bin melts into the
# grass, and blue stays clear on wood, sand, tiles and the stage too.
BIN = "#1e88e5"


def bin_back(ctx, w, h, lw):
    # The back half: the inside of the bin and its far rim, seen over the front half.
    draw.ellipse(ctx, w / 2, h * 0.2, w * 0.44, h * 0.1)
    draw.fill_stroke(ctx, draw.darker(BIN, 0.45), lw)
    draw.ellipse(ctx, w / 2, h * 0.21, w * 0.36, h * 0.06)
    draw.fill(ctx, draw.darker(BIN, 0.75))


def bin_front(ctx, w, h, lw):
    # The body, open at the top, with a white plate where the game writes the number
    # of pieces left (the counter sits 30 points below the bin's centre: 0.68 of the
    # height) and a small recycling sign above it, clear of the number.
    ctx.move_to(w * 0.06, h * 0.2)
    ctx.line_to(w * 0.94, h * 0.2)
    ctx.line_to(w * 0.84, h * 0.94)
    ctx.curve_to(w * 0.8, h * 0.98, w * 0.2, h * 0.98, w * 0.16, h * 0.94)
    ctx.close_path()
    draw.fill_stroke(ctx, BIN, lw)
    for x in (0.24, 0.76):
        ctx.move_to(w * x, h * 0.3)
        ctx.line_to(w * (x + (0.5 - x) * 0.12), h * 0.88)
    draw.stroke(ctx, draw.darker(BIN, 0.25), lw * 0.8)
    # rim
    draw.rounded_rect(ctx, w * 0.02, h * 0.14, w * 0.96, h * 0.1, h * 0.05)
    draw.fill_stroke(ctx, draw.lighter(BIN, 0.3), lw)
    # the counter's plate
    draw.rounded_rect(ctx, w * 0.22, h * 0.52, w * 0.56, h * 0.32, h * 0.08)
    draw.fill_stroke(ctx, draw.WHITE, lw * 0.8)
    # recycling sign: three chasing arrows as a small triangle of chevrons
    cx, cy, s = w / 2, h * 0.375, w * 0.09
    draw.polygon(ctx, [(cx, cy - s), (cx + s * 1.1, cy + s * 0.8), (cx - s * 1.1, cy + s * 0.8)])
    draw.stroke(ctx, draw.WHITE, lw * 0.9)
    draw.shine(ctx, w * 0.16, h * 0.42, w * 0.04, h * 0.14, 0.35)


def hand(ctx, w, h, lw):
    """A pointing hand, index finger up: the fingertip touches the hinted piece."""
    skin = "#ffcc99"
    # finger
    draw.rounded_rect(ctx, w * 0.36, h * 0.04, w * 0.22, h * 0.5, w * 0.11)
    draw.fill_stroke(ctx, skin, lw)
    # fist
    draw.rounded_rect(ctx, w * 0.18, h * 0.4, w * 0.66, h * 0.4, w * 0.18)
    draw.fill_stroke(ctx, skin, lw)
    for i in range(3):
        ctx.move_to(w * (0.46 + i * 0.12), h * 0.48)
        ctx.line_to(w * (0.46 + i * 0.12), h * 0.62)
    draw.stroke(ctx, OUTLINE, lw * 0.6)
    # thumb
    draw.ellipse(ctx, w * 0.26, h * 0.56, w * 0.12, h * 0.09)
    draw.fill_stroke(ctx, skin, lw)
    # sleeve
    draw.rounded_rect(ctx, w * 0.26, h * 0.78, w * 0.5, h * 0.2, w * 0.06)
    draw.fill_stroke(ctx, "#42a5f5", lw)
    draw.shine(ctx, w * 0.44, h * 0.14, w * 0.04, h * 0.06, 0.5)


def arrow(ctx, w, h, lw):
    """A fat arrow pointing left (the game turns it to point down)."""
    pts = [(w * 0.04, h / 2), (w * 0.42, h * 0.06), (w * 0.42, h * 0.3), (w * 0.96, h * 0.3),
           (w * 0.96, h * 0.7), (w * 0.42, h * 0.7), (w * 0.42, h * 0.94)]
    draw.polygon(ctx, pts)
    draw.fill_stroke(ctx, "#ffca28", lw)
    draw.polygon(ctx, [(w * 0.5, h * 0.38), (w * 0.9, h * 0.38), (w * 0.9, h * 0.46), (w * 0.5, h * 0.46)])
    draw.fill(ctx, draw.WHITE, 0.55)


def target(ctx, w, h, lw):
    """A ring with a clear middle: the bottle dropped on it stays in sight under it
    (the marker is added after the tools and drawn over them)."""
    cx, cy = w / 2, h / 2
    r = w * 0.4
    draw.circle(ctx, cx, cy, r)
    draw.stroke(ctx, OUTLINE, lw * 2.2)
    draw.circle(ctx, cx, cy, r)
    draw.stroke(ctx, "#ff5252", lw * 1.2)
    # four short ticks pointing in at the spot, ending well short of the middle
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        ctx.move_to(cx + dx * r * 1.08, cy + dy * r * 1.08)
        ctx.line_to(cx + dx * r * 0.72, cy + dy * r * 0.72)
    draw.stroke(ctx, OUTLINE, lw * 1.6)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        ctx.move_to(cx + dx * r * 1.04, cy + dy * r * 1.04)
        ctx.line_to(cx + dx * r * 0.76, cy + dy * r * 0.76)
    draw.stroke(ctx, draw.WHITE, lw * 0.7)


def progress_frame(ctx, w, h, lw):
    # The well the bar fills (bar: 48 x 320, its bottom 7 px above the frame's bottom).
    draw.rounded_rect(ctx, w * 0.1, h * 0.13, w * 0.8, h * 0.86, w * 0.3)
    draw.fill_stroke(ctx, "#eceff1", lw)
    draw.rounded_rect(ctx, (w - 50) / 2, h - 7 - 321, 50, 322, 18)
    draw.fill_stroke(ctx, "#90a4ae", lw * 0.5)
    # the star cap
    draw.star(ctx, w / 2, h * 0.075, w * 0.45, w * 0.2)
    draw.fill_stroke(ctx, "#ffd54f", lw * 0.8)


def progress_bar(ctx, w, h, lw):
    draw.vgradient(ctx, 0, h, "#00e5ff", "#2979ff")
    draw.rounded_rect(ctx, 0, 0, w, h, w * 0.35)
    ctx.fill()
    for y in range(20, int(h), 40):  # bubbles in the gauge
        draw.circle(ctx, w * 0.35 + (y % 80) / 8, y, 5)
        draw.fill(ctx, draw.WHITE, 0.45)
    draw.rounded_rect(ctx, w * 0.15, 6, w * 0.18, h - 12, w * 0.09)
    draw.fill(ctx, draw.WHITE, 0.35)


# Where the panel's frame stands across its picture (0 = left edge, 1 = right edge).
# The bathroom decoration shows the picture twice: upright with its middle 72 points
# from the screen's right edge, and turned a quarter clockwise and stretched 1.2 times
# across with its middle 100 points under the top, so the frame keeps to the left of
# the middle by 80 and to the right by 72 of the picture's 200: upright it ends at the
# screen's edge, turned it ends at the top; both frame the strip they stand behind.
PANEL_ACROSS = (0.1, 0.86)


def panel(ctx, w, h, lw):
    x0, x1 = w * PANEL_ACROSS[0], w * PANEL_ACROSS[1]
    draw.rounded_rect(ctx, x0 + lw, lw, x1 - x0 - 2 * lw, h - 2 * lw, 26)
    draw.fill_stroke(ctx, "#fff8e1", lw, alpha=0.92)
    draw.rounded_rect(ctx, x0 + 3 * lw, 3 * lw, x1 - x0 - 6 * lw, h - 6 * lw, 18)
    ctx.set_dash([10, 8])
    draw.stroke(ctx, "#ffb74d", lw * 0.6)
    ctx.set_dash([])


LOOKS = {"bin-front": bin_front, "bin-back": bin_back, "hand": hand, "arrow": arrow,
         "target": target, "progress-frame": progress_frame, "progress-bar": progress_bar,
         "panel": panel}


def paint(entry, ctx, w, h):
    fn = next((LOOKS[x] for x in entry.words if x in LOOKS), None)
    if fn is None:
        raise ValueError(f"look must name one prop of {sorted(LOOKS)}")
    fn(ctx, w, h, draw.line_width(w, h))


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
