"""Close-up views of the bathroom and the kitchen: the toilet, the mirror, the basin and
its toiletries, the bathtub, the kitchen sink, the cooker hood with its fuse box and
the oven, drawn big enough to fill the screen, plus the liquids, foam and water that
fade in and out over them.

Liquids, foam and water are semi-transparent: the game fades them in and out over
the fitting underneath, which should show through."""

import math

from . import draw
from .draw import OUTLINE, WHITE
from .tools import _faucet

CHROME = "#b0bec5"
PORCELAIN = "#fafafa"
PORCELAIN_SHADE = "#e3eaee"


def _pipe(ctx, pts, width, c, lw):
    """A thick outlined bent pipe through the points (taps and spouts)."""
    for colour, wd in ((OUTLINE, width + 2 * lw), (c, width)):
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        draw.stroke(ctx, colour, wd)


# ---------------------------------------------------------------- bathroom

def toilet(ctx, e, w, h, lw):
    # Seen from the front and a little above: tank at the top, the open bowl below it.
    draw.rounded_rect(ctx, w * 0.12, h * 0.05, w * 0.76, h * 0.34, 22)
    draw.fill_stroke(ctx, PORCELAIN, lw)
    draw.rounded_rect(ctx, w * 0.08, h * 0.02, w * 0.84, h * 0.07, 12)
    draw.fill_stroke(ctx, PORCELAIN_SHADE, lw)
    draw.shine(ctx, w * 0.3, h * 0.18, w * 0.08, h * 0.05, 0.6)
    # the seat ring and the bowl seen from above
    draw.ellipse(ctx, w / 2, h * 0.64, w * 0.46, h * 0.2)
    draw.fill_stroke(ctx, PORCELAIN, lw)
    draw.ellipse(ctx, w / 2, h * 0.64, w * 0.36, h * 0.14)
    draw.fill_stroke(ctx, PORCELAIN_SHADE, lw * 0.8)
    draw.ellipse(ctx, w / 2, h * 0.67, w * 0.26, h * 0.09)
    draw.radial(ctx, w / 2, h * 0.67, w * 0.26, "#b3e5fc", "#4fc3f7")
    ctx.fill_preserve()
    draw.stroke(ctx, "#0288d1", lw * 0.5)
    # the foot below the bowl
    draw.polygon(ctx, [(w * 0.3, h * 0.82), (w * 0.7, h * 0.82), (w * 0.64, h * 0.98), (w * 0.36, h * 0.98)])
    draw.fill_stroke(ctx, PORCELAIN_SHADE, lw)
    draw.ellipse(ctx, w / 2, h * 0.64, w * 0.46, h * 0.2)
    draw.stroke(ctx, OUTLINE, lw)
    # hinges where the seat meets the tank
    for x in (0.34, 0.66):
        draw.rounded_rect(ctx, w * x - 14, h * 0.42, 28, 18, 6)
        draw.fill_stroke(ctx, CHROME, lw * 0.7)


def liquid(ctx, e, w, h, lw):
    c = e.params.get("color", "#4fc3f7")
    r = draw.rng(e.name)
    draw.blob(ctx, r, w / 2, h / 2, w * 0.46, h * 0.42, n=12, jitter=0.08)
    draw.radial(ctx, w / 2, h / 2, w * 0.5, draw.lighter(c, 0.3), c, 0.55, 0.8)
    ctx.fill_preserve()
    draw.stroke(ctx, draw.darker(c, 0.25), max(2, lw * 0.5), 0.8)
    for k in range(3):  # ripples
        draw.ellipse(ctx, w / 2, h / 2, w * (0.12 + 0.1 * k), h * (0.1 + 0.09 * k))
        draw.stroke(ctx, WHITE, 2.5, 0.45 - 0.1 * k)
    draw.shine(ctx, w * 0.34, h * 0.34, w * 0.08, h * 0.06, 0.55)


def foam(ctx, e, w, h, lw):
    r = draw.rng(e.name)
    # A soft mound of suds first, then bubbles of every size over it.
    draw.blob(ctx, r, w / 2, h / 2, w * 0.44, h * 0.38, n=14, jitter=0.18)
    draw.fill(ctx, WHITE, 0.75)
    n = int(18 + w * h / 2500)
    n = min(n, 120)
    for _ in range(n):
        a = r.uniform(0, 2 * math.pi)
        d = math.sqrt(r.random())
        x = w / 2 + math.cos(a) * d * w * 0.42
        y = h / 2 + math.sin(a) * d * h * 0.36
        rad = r.uniform(0.04, 0.11) * min(w, h)
        draw.circle(ctx, x, y, rad)
        draw.fill_stroke(ctx, WHITE, max(1.5, lw * 0.35), outline="#90caf9", alpha=0.85)
        draw.circle(ctx, x - rad * 0.35, y - rad * 0.35, rad * 0.25)
        draw.fill(ctx, "#e3f2fd", 0.95)


def water(ctx, e, w, h, lw):
    # Bath water: a wide, wavy, see-through surface with bubbles riding on it.
    ctx.move_to(w * 0.02, h * 0.2)
    for k in range(8):
        x0 = w * (0.02 + k * 0.12)
        ctx.curve_to(x0 + w * 0.03, h * 0.1, x0 + w * 0.09, h * 0.1, x0 + w * 0.12, h * 0.2)
    ctx.line_to(w * 0.98, h * 0.6)
    ctx.curve_to(w * 0.96, h * 0.9, w * 0.8, h * 0.98, w * 0.6, h * 0.98)
    ctx.line_to(w * 0.4, h * 0.98)
    ctx.curve_to(w * 0.2, h * 0.98, w * 0.04, h * 0.9, w * 0.02, h * 0.6)
    ctx.close_path()
    draw.vgradient(ctx, 0, h, "#81d4fa", "#0288d1", 0.55, 0.75)
    ctx.fill_preserve()
    draw.stroke(ctx, "#0277bd", max(2, lw * 0.6), 0.7)
    r = draw.rng(e.name)
    for k in range(5):  # light on the waves
        y = h * (0.32 + k * 0.12)
        x = r.uniform(w * 0.15, w * 0.6)
        ctx.move_to(x, y)
        ctx.curve_to(x + 30, y - 10, x + 60, y + 10, x + 90 + r.uniform(0, 60), y)
        draw.stroke(ctx, WHITE, 4, 0.5)
    for _ in range(10):
        draw.circle(ctx, r.uniform(w * 0.08, w * 0.92), r.uniform(h * 0.14, h * 0.3), r.uniform(6, 16))
        draw.fill_stroke(ctx, "#e1f5fe", 2, outline="#4fc3f7", alpha=0.8)


def mirror(ctx, e, w, h, lw):
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, w * 0.16)
    draw.fill_stroke(ctx, "#ffca28", lw * 1.3)
    draw.rounded_rect(ctx, w * 0.07, h * 0.06, w * 0.86, h * 0.88, w * 0.12)
    draw.vgradient(ctx, 0, h, "#e1f5fe", "#81d4fa")
    ctx.fill_preserve()
    draw.stroke(ctx, OUTLINE, lw)
    for dx, wd in ((0, 16), (44, 9)):  # glints across the glass
        ctx.move_to(w * 0.2 + dx, h * 0.36)
        ctx.line_to(w * 0.46 + dx, h * 0.14)
        draw.stroke(ctx, WHITE, wd, 0.75)
    for k in range(4):  # little studs on the frame
        x = w * (0.2 + 0.2 * k)
        draw.circle(ctx, x, h * 0.035 + lw * 0.2, 5)
        draw.fill(ctx, "#fff59d")
    draw.sparkle(ctx, w * 0.78, h * 0.2, 16)


def basin(ctx, e, w, h, lw):
    # A wide basin seen from the front, its bowl opening at the top.
    draw.rounded_rect(ctx, w * 0.02, h * 0.12, w * 0.96, h * 0.14, h * 0.06)
    draw.fill_stroke(ctx, PORCELAIN_SHADE, lw)
    ctx.move_to(w * 0.04, h * 0.2)
    ctx.line_to(w * 0.96, h * 0.2)
    ctx.curve_to(w * 0.96, h * 0.72, w * 0.72, h * 0.94, w * 0.5, h * 0.94)
    ctx.curve_to(w * 0.28, h * 0.94, w * 0.04, h * 0.72, w * 0.04, h * 0.2)
    ctx.close_path()
    draw.fill_stroke(ctx, PORCELAIN, lw)
    draw.ellipse(ctx, w / 2, h * 0.19, w * 0.4, h * 0.06)
    draw.fill_stroke(ctx, "#cfd8dc", lw * 0.7)
    draw.ellipse(ctx, w / 2, h * 0.2, w * 0.05, h * 0.02)
    draw.fill(ctx, "#546e7a")
    draw.shine(ctx, w * 0.22, h * 0.48, w * 0.06, h * 0.12, 0.7)


def tap(ctx, e, w, h, lw):
    # A chrome mixer tap: the spout reaching down over the basin, two handles.
    draw.rounded_rect(ctx, w * 0.36, h * 0.3, w * 0.28, h * 0.64, 12)
    draw.fill_stroke(ctx, CHROME, lw)
    _pipe(ctx, [(w * 0.5, h * 0.36), (w * 0.5, h * 0.14), (w * 0.18, h * 0.14), (w * 0.18, h * 0.36)],
          18, CHROME, lw)
    for x, c in ((0.2, "#ef5350"), (0.8, "#42a5f5")):
        draw.rounded_rect(ctx, w * x - 22, h * 0.56, 44, 26, 10)
        draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, w * 0.26, h * 0.9, w * 0.48, h * 0.08, 6)
    draw.fill_stroke(ctx, draw.darker(CHROME, 0.1), lw)
    draw.shine(ctx, w * 0.44, h * 0.5, w * 0.03, h * 0.12, 0.7)


def toothbrush_cup(ctx, e, w, h, lw):
    for k, (c, lean) in enumerate((("#ef5350", -0.18), ("#42a5f5", 0.14))):
        x0 = w * (0.42 + k * 0.16)
        ctx.move_to(x0, h * 0.6)
        ctx.line_to(x0 + lean * w, h * 0.08)
        draw.stroke(ctx, OUTLINE, 7 + lw)
        ctx.move_to(x0, h * 0.6)
        ctx.line_to(x0 + lean * w, h * 0.08)
        draw.stroke(ctx, c, 7)
        draw.rounded_rect(ctx, x0 + lean * w - 5, h * 0.04, 10, h * 0.14, 3)
        draw.fill_stroke(ctx, WHITE, lw * 0.6)
    draw.polygon(ctx, [(w * 0.14, h * 0.44), (w * 0.86, h * 0.44), (w * 0.78, h * 0.96), (w * 0.22, h * 0.96)])
    draw.fill_stroke(ctx, "#81c784", lw)
    draw.shine(ctx, w * 0.32, h * 0.62, w * 0.05, h * 0.1, 0.6)


def toothpaste(ctx, e, w, h, lw):
    # An upright tube: cap at the bottom, crimped end at the top.
    draw.polygon(ctx, [(w * 0.1, h * 0.1), (w * 0.9, h * 0.1), (w * 0.78, h * 0.8), (w * 0.22, h * 0.8)])
    draw.fill_stroke(ctx, WHITE, lw)
    ctx.rectangle(w * 0.08, h * 0.04, w * 0.84, h * 0.08)
    draw.fill_stroke(ctx, "#e0e0e0", lw * 0.7)
    ctx.rectangle(w * 0.18, h * 0.36, w * 0.64, h * 0.2)
    draw.fill(ctx, "#e53935")
    ctx.rectangle(w * 0.18, h * 0.42, w * 0.64, h * 0.06)
    draw.fill(ctx, "#42a5f5")
    draw.rounded_rect(ctx, w * 0.3, h * 0.8, w * 0.4, h * 0.16, 4)
    draw.fill_stroke(ctx, "#1e88e5", lw)


def soap(ctx, e, w, h, lw):
    draw.ellipse(ctx, w / 2, h * 0.7, w * 0.46, h * 0.22)
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.8)
    draw.rounded_rect(ctx, w * 0.16, h * 0.18, w * 0.68, h * 0.5, h * 0.22)
    draw.fill_stroke(ctx, "#f48fb1", lw)
    draw.shine(ctx, w * 0.36, h * 0.32, w * 0.12, h * 0.07, 0.6)
    for x, y, rad in ((0.2, 0.16, 6), (0.78, 0.12, 5), (0.6, 0.06, 4)):
        draw.circle(ctx, w * x, h * y + 4, rad)
        draw.fill_stroke(ctx, WHITE, 1.5, outline="#90caf9", alpha=0.9)


def lotion(ctx, e, w, h, lw):
    # A pump bottle.
    _pipe(ctx, [(w * 0.5, h * 0.3), (w * 0.5, h * 0.08), (w * 0.2, h * 0.08)], 8, WHITE, lw * 0.6)
    draw.rounded_rect(ctx, w * 0.36, h * 0.2, w * 0.28, h * 0.14, 4)
    draw.fill_stroke(ctx, "#7e57c2", lw * 0.8)
    draw.rounded_rect(ctx, w * 0.14, h * 0.32, w * 0.72, h * 0.64, w * 0.2)
    draw.fill_stroke(ctx, "#b39ddb", lw)
    draw.rounded_rect(ctx, w * 0.26, h * 0.52, w * 0.48, h * 0.24, 6)
    draw.fill(ctx, WHITE, 0.9)
    draw.circle(ctx, w * 0.5, h * 0.64, w * 0.09)
    draw.fill(ctx, "#f48fb1")
    draw.shine(ctx, w * 0.28, h * 0.44, w * 0.05, h * 0.06, 0.6)


def duck(ctx, cx, cy, s, lw):
    """A yellow rubber duck facing right, centred on (cx, cy), s across."""
    draw.ellipse(ctx, cx, cy + s * 0.14, s * 0.46, s * 0.26)  # body
    draw.fill_stroke(ctx, "#fdd835", lw)
    ctx.move_to(cx - s * 0.42, cy + s * 0.04)  # tail
    ctx.line_to(cx - s * 0.5, cy - s * 0.14)
    ctx.line_to(cx - s * 0.28, cy)
    draw.fill_stroke(ctx, "#fdd835", lw)
    draw.circle(ctx, cx + s * 0.18, cy - s * 0.2, s * 0.22)  # head
    draw.fill_stroke(ctx, "#fdd835", lw)
    draw.ellipse(ctx, cx + s * 0.44, cy - s * 0.14, s * 0.12, s * 0.06)  # beak
    draw.fill_stroke(ctx, "#fb8c00", lw * 0.7)
    draw.circle(ctx, cx + s * 0.24, cy - s * 0.26, s * 0.045)
    draw.fill(ctx, OUTLINE)
    ctx.move_to(cx - s * 0.18, cy + s * 0.1)  # wing
    ctx.curve_to(cx - s * 0.05, cy + s * 0.28, cx + s * 0.14, cy + s * 0.2, cx + s * 0.16, cy + s * 0.06)
    draw.stroke(ctx, "#f9a825", lw * 0.8)
    draw.shine(ctx, cx + s * 0.1, cy - s * 0.3, s * 0.06, s * 0.04, 0.7)


def duck_picture(ctx, e, w, h, lw):
    duck(ctx, w * 0.47, h * 0.52, min(w, h * 1.15) * 0.92, max(2, lw * 0.6))


def tub(ctx, e, w, h, lw):
    # The bathtub close-up: a deep tub with a rolled rim, the wall tiles behind it
    # come from the background.
    for x in (0.14, 0.86):
        draw.ellipse(ctx, w * x, h * 0.93, w * 0.04, h * 0.06)
        draw.fill_stroke(ctx, "#ffca28", lw)
    ctx.move_to(w * 0.04, h * 0.24)
    ctx.line_to(w * 0.96, h * 0.24)
    ctx.curve_to(w * 0.96, h * 0.78, w * 0.84, h * 0.9, w * 0.7, h * 0.9)
    ctx.line_to(w * 0.3, h * 0.9)
    ctx.curve_to(w * 0.16, h * 0.9, w * 0.04, h * 0.78, w * 0.04, h * 0.24)
    ctx.close_path()
    draw.fill_stroke(ctx, PORCELAIN, lw)
    draw.ellipse(ctx, w / 2, h * 0.22, w * 0.47, h * 0.1)
    draw.fill_stroke(ctx, PORCELAIN_SHADE, lw)
    draw.ellipse(ctx, w / 2, h * 0.22, w * 0.42, h * 0.065)
    draw.fill_stroke(ctx, "#cfd8dc", lw * 0.7)
    draw.ellipse(ctx, w * 0.24, h * 0.23, w * 0.03, h * 0.015)  # the plug hole
    draw.fill(ctx, "#546e7a")
    ctx.move_to(w * 0.1, h * 0.5)
    ctx.curve_to(w * 0.3, h * 0.56, w * 0.7, h * 0.56, w * 0.9, h * 0.5)
    draw.stroke(ctx, "#4fc3f7", lw * 1.4)
    draw.shine(ctx, w * 0.16, h * 0.52, w * 0.03, h * 0.12, 0.7)


def tub_tap(ctx, e, w, h, lw):
    # At C + (70, 105), over the tub's two invisible tap zones: the cold tap's handle
    # under zone B (C + (120, 140)), which runs the bath, and the plug's knob under
    # zone A (C + (25, 140)), which lets it out; the spout between them.
    draw.rounded_rect(ctx, w * 0.36, h * 0.06, w * 0.58, h * 0.26, 10)
    draw.fill_stroke(ctx, CHROME, lw)
    _pipe(ctx, [(w * 0.46, h * 0.2), (w * 0.46, h * 0.7)], 20, CHROME, lw)
    draw.rounded_rect(ctx, w * 0.38, h * 0.66, w * 0.16, h * 0.14, 4)
    draw.fill_stroke(ctx, draw.darker(CHROME, 0.1), lw * 0.8)
    for x, c in ((0.64, "#ef5350"), (0.81, "#42a5f5")):
        draw.circle(ctx, w * x, h * 0.19, h * 0.12)
        draw.fill_stroke(ctx, c, lw)
    # the plug's knob, with an arrow down: the water goes out
    draw.circle(ctx, w * 0.16, h * 0.19, h * 0.15)
    draw.fill_stroke(ctx, CHROME, lw)
    ctx.move_to(w * 0.16, h * 0.1)
    ctx.line_to(w * 0.16, h * 0.28)
    ctx.move_to(w * 0.12, h * 0.22)
    ctx.line_to(w * 0.16, h * 0.28)
    ctx.line_to(w * 0.2, h * 0.22)
    draw.stroke(ctx, OUTLINE, lw * 0.8)
    draw.shine(ctx, w * 0.56, h * 0.12, w * 0.08, h * 0.03, 0.7)


# ---------------------------------------------------------------- kitchen

def kitchen_sink(ctx, e, w, h, lw):
    # A steel sink let into the worktop, seen close. The picture lies at C + (0, -80):
    # one deep basin from x 245 to 650 and y 110 to 490, so the water (500, 360), the
    # dishes rocking at (500..540, 200..260) and the drip below the tap stay inside it;
    # the worktop on its right holds the drip valve (707, 149), the drain knob under
    # the tap box (836, 243) and room for the new tap (730, 409).
    x0, y0 = 152, 524  # the picture's left and top edges, in design points

    def at(x, y):
        return x - x0, y0 - y
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 20)
    draw.fill_stroke(ctx, "#ffcc80", lw)
    bx, by = at(228, 506)
    draw.rounded_rect(ctx, bx, by, 440, 414, 26)  # the steel rim
    draw.fill_stroke(ctx, "#cfd8dc", lw)
    bx, by = at(245, 490)
    draw.rounded_rect(ctx, bx, by, 405, 380, 30)  # the basin
    draw.vgradient(ctx, by, by + 380, "#90a4ae", "#eceff1")
    ctx.fill_preserve()
    draw.stroke(ctx, OUTLINE, lw)
    draw.circle(ctx, *at(447, 140), 14)  # the drain
    draw.fill_stroke(ctx, "#546e7a", lw * 0.6)
    draw.shine(ctx, *at(300, 470), 40, 6, 0.7)
    # The drain knob the tap box lies over, on a plate let into the worktop.
    draw.rounded_rect(ctx, *at(796, 283), 80, 80, 18)
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.8)
    draw.circle(ctx, *at(836, 243), 24)
    draw.fill_stroke(ctx, "#eceff1", lw)
    ctx.move_to(*at(836, 256))
    ctx.line_to(*at(836, 228))
    draw.stroke(ctx, OUTLINE, lw)
    ctx.move_to(*at(826, 238))
    ctx.line_to(*at(836, 228))
    ctx.line_to(*at(846, 238))
    draw.stroke(ctx, OUTLINE, lw)
    # The valve's round seat, under the valve wheel.
    draw.circle(ctx, *at(707, 149), 44)
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.8)


def sink_water(ctx, e, w, h, lw):
    # Clean water: shown at (500, 360), it keeps to the basin (x 260..640), so the
    # picture's right end is left empty.
    ww = w * 0.79
    draw.rounded_rect(ctx, w * 0.02, h * 0.06, ww, h * 0.88, 24)
    draw.vgradient(ctx, 0, h, "#b3e5fc", "#4fc3f7", 0.5, 0.7)
    ctx.fill_preserve()
    draw.stroke(ctx, "#0288d1", max(2, lw * 0.6), 0.6)
    r = draw.rng(e.name)
    for k in range(4):
        y = h * (0.22 + 0.18 * k)
        x = r.uniform(w * 0.08, w * 0.4)
        ctx.move_to(x, y)
        ctx.curve_to(x + 40, y - 10, x + 80, y + 10, x + 130, y)
        draw.stroke(ctx, WHITE, 4, 0.55)


def suds(ctx, e, w, h, lw):
    # Soap suds along the water's edge (shown at (512, 359), over the water): clean,
    # they may stay in the basin when the sink view closes.
    r = draw.rng(e.name)
    for _ in range(26):
        x = r.uniform(w * 0.06, w * 0.72)
        y = r.choice([r.uniform(h * 0.1, h * 0.2), r.uniform(h * 0.8, h * 0.9)])
        rad = r.uniform(6, 14)
        draw.circle(ctx, x, y, rad)
        draw.fill(ctx, WHITE, 0.55)
        draw.circle(ctx, x, y, rad)
        draw.stroke(ctx, "#81d4fa", 2, 0.9)
        draw.shine(ctx, x - rad * 0.35, y - rad * 0.35, rad * 0.25, rad * 0.18, 0.9)


def faucet_old(ctx, e, w, h, lw):
    # The same tap as the new one the child fits, but dull and rusty with a drip.
    _faucet(ctx, w, h, lw, "#8d9a8f", shiny=False)
    r = draw.rng(e.name)
    for _ in range(7):
        draw.blob(ctx, r, r.uniform(w * 0.12, w * 0.3), r.uniform(h * 0.34, h * 0.9), 5, 7, n=7)
        draw.fill(ctx, "#a1582a", 0.8)
    draw.blob(ctx, r, w * 0.4, h * 0.08, 8, 5, n=7)
    draw.fill(ctx, "#a1582a", 0.8)


def dishes(ctx, e, w, h, lw):
    # A stack of dirty plates with a cup on top: all the sink's dirt is on them, so
    # the basin is clean once they are sent away.
    r = draw.rng(e.name)
    for k in range(4):
        y = h * (0.86 - k * 0.1)
        draw.ellipse(ctx, w / 2, y, w * 0.44, h * 0.1)
        draw.fill_stroke(ctx, WHITE if k % 2 == 0 else "#e3f2fd", lw)
        for _ in range(3):  # brown grime down each plate's rim
            draw.blob(ctx, r, w / 2 + r.uniform(-0.36, 0.36) * w, y + h * 0.05, 10, 4, n=7)
            draw.fill(ctx, "#6d4c41", 0.75)
    draw.ellipse(ctx, w / 2, h * 0.56, w * 0.3, h * 0.05)
    draw.stroke(ctx, "#90caf9", lw * 0.6)
    for _ in range(9):  # leftovers
        draw.blob(ctx, r, r.uniform(w * 0.2, w * 0.8), r.uniform(h * 0.5, h * 0.9), 10, 6, n=7)
        draw.fill(ctx, r.choice(["#8d6e63", "#ef6c00", "#689f38", "#5d4037"]), 0.9)
    draw.rounded_rect(ctx, w * 0.58, h * 0.14, w * 0.22, h * 0.36, 8)
    draw.fill_stroke(ctx, "#ef5350", lw)
    ctx.arc(w * 0.82, h * 0.3, h * 0.08, -math.pi / 2, math.pi / 2)
    draw.stroke(ctx, OUTLINE, lw)
    draw.ellipse(ctx, w * 0.69, h * 0.15, w * 0.1, h * 0.03)
    draw.fill(ctx, "#6d4c41")
    draw.blob(ctx, r, w * 0.66, h * 0.34, 12, 8, n=7)  # a coffee stain down the cup
    draw.fill(ctx, "#6d4c41", 0.7)


def hood(ctx, e, w, h, lw):
    # The cooker hood: a chimney up to the ceiling, a wide canopy, lights underneath.
    # Beside it on the wall, the cable holder the next wire waits on (837, 400).
    draw.rounded_rect(ctx, 805 - 132, 644 - 480, 64, 150, 12)
    draw.fill_stroke(ctx, "#eceff1", lw)
    draw.rounded_rect(ctx, 815 - 132, 644 - 470, 44, 14, 6)
    draw.fill_stroke(ctx, "#90a4ae", lw * 0.6)
    ctx.rectangle(w * 0.36, 0, w * 0.28, h * 0.4)
    draw.fill_stroke(ctx, "#cfd8dc", lw)
    draw.polygon(ctx, [(w * 0.36, h * 0.38), (w * 0.64, h * 0.38), (w * 0.96, h * 0.78), (w * 0.04, h * 0.78)])
    draw.fill_stroke(ctx, "#eceff1", lw)
    draw.rounded_rect(ctx, w * 0.02, h * 0.76, w * 0.96, h * 0.12, 10)
    draw.fill_stroke(ctx, "#b0bec5", lw)
    for k in range(6):  # the grease filter slats
        x = w * (0.14 + k * 0.14)
        ctx.move_to(x, h * 0.79)
        ctx.line_to(x, h * 0.85)
    draw.stroke(ctx, "#78909c", lw * 0.8)
    for x in (0.2, 0.8):
        draw.ellipse(ctx, w * x, h * 0.9, w * 0.05, h * 0.02)
        draw.fill_stroke(ctx, "#fff59d", lw * 0.6)
        draw.polygon(ctx, [(w * x - w * 0.04, h * 0.9), (w * x + w * 0.04, h * 0.9),
                           (w * x + w * 0.1, h), (w * x - w * 0.1, h)])
        draw.fill(ctx, "#fff9c4", 0.35)
    draw.shine(ctx, w * 0.44, h * 0.14, w * 0.03, h * 0.08, 0.6)
    # The open service panel in the canopy (the picture lies at C): a strip of four
    # sockets at y 374, where the wires' prongs go in, each ringed in its wire's colour.
    x0, y0 = 132, 644

    def at(x, y):
        return x - x0, y0 - y
    draw.rounded_rect(ctx, *at(452, 398), 124, 60, 10)
    draw.fill_stroke(ctx, "#455a64", lw)
    for x, c in SOCKETS:
        draw.circle(ctx, *at(x, 374), 12)
        draw.fill_stroke(ctx, WHITE, lw * 0.5, outline=c)
        draw.circle(ctx, *at(x, 374), 12)
        draw.stroke(ctx, c, 4)
        for dx in (-4, 4):
            draw.circle(ctx, *at(x + dx, 374), 2.2)
            draw.fill(ctx, OUTLINE)


def fuse_box(ctx, e, w, h, lw):
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 12)
    draw.fill_stroke(ctx, "#eceff1", lw)
    draw.rounded_rect(ctx, w * 0.1, h * 0.18, w * 0.8, h * 0.5, 8)
    draw.fill_stroke(ctx, "#37474f", lw * 0.8)
    for k in range(4):  # switches
        x = w * (0.18 + k * 0.18)
        draw.rounded_rect(ctx, x, h * 0.26, w * 0.12, h * 0.34, 4)
        draw.fill_stroke(ctx, "#fafafa", lw * 0.5)
        draw.rounded_rect(ctx, x + 3, h * 0.3, w * 0.12 - 6, h * 0.12, 3)
        draw.fill(ctx, "#ef5350" if k % 2 else "#66bb6a")
    draw.polygon(ctx, [(w * 0.52, h * 0.72), (w * 0.42, h * 0.86), (w * 0.5, h * 0.86), (w * 0.46, h * 0.98),
                       (w * 0.6, h * 0.82), (w * 0.52, h * 0.82), (w * 0.58, h * 0.72)])
    draw.fill_stroke(ctx, "#fdd835", max(2, lw * 0.5))


# Where each wire's prongs meet the hood's socket strip (Wire2, 3, 4, 1), and its colour.
SOCKETS = [(472, "#43a047"), (499, "#1e88e5"), (525, "#fdd835"), (551, "#e53935")]


def plug_board(ctx, e, w, h, lw):
    # The hood's own controls (fan speeds and the light): no sockets, so nothing here
    # looks like a place for the wires.
    draw.rounded_rect(ctx, lw, h * 0.2, w - 2 * lw, h * 0.6, 14)
    draw.fill_stroke(ctx, "#fafafa", lw)
    for k in range(3):  # fan speeds 1..3
        x = w * (0.2 + k * 0.2)
        draw.circle(ctx, x, h / 2, w * 0.07)
        draw.fill_stroke(ctx, "#66bb6a" if k == 0 else "#cfd8dc", lw * 0.6)
        for j in range(k + 1):
            draw.circle(ctx, x - (k * 4) + j * 8, h / 2, 2.5)
            draw.fill(ctx, OUTLINE)
    x = w * 0.82  # the light
    draw.circle(ctx, x, h * 0.47, w * 0.06)
    draw.fill_stroke(ctx, "#fff59d", lw * 0.6)
    draw.rounded_rect(ctx, x - w * 0.03, h * 0.54, w * 0.06, h * 0.08, 2)
    draw.fill_stroke(ctx, "#90a4ae", lw * 0.4)


def oven_body(ctx, e, w, h, lw):
    # The oven seen close (the picture lies at C, x 102..922): the oven from x 150 to
    # 760 and, on its right, a piece of worktop from x 760 whose top at y 462 is where
    # the pot, the new tray and the steamer wait (810, 512).
    x0, y0 = 102, 664

    def at(x, y):
        return x - x0, y0 - y
    ox, oy = at(150, 656)
    ow, oh = 610, h - 12
    tx, ty = at(760, 462)
    draw.rounded_rect(ctx, tx - 20, ty, w - tx + 10, h - ty - lw, 12)  # worktop cabinet
    draw.fill_stroke(ctx, "#ffcc80", lw)
    draw.rounded_rect(ctx, tx - 26, ty - 14, w - tx + 20, 26, 8)  # its top
    draw.fill_stroke(ctx, "#8d6e63", lw)
    draw.rounded_rect(ctx, tx + 20, ty + 60, w - tx - 40, 200, 12)  # cupboard door
    draw.stroke(ctx, OUTLINE, lw * 0.7)
    draw.rounded_rect(ctx, ox, oy, ow, oh, 20)
    draw.fill_stroke(ctx, "#eceff1", lw)
    draw.rounded_rect(ctx, ox + ow * 0.04, oy + oh * 0.04, ow * 0.92, oh * 0.14, 10)
    draw.fill_stroke(ctx, "#37474f", lw)
    for k in range(4):
        draw.circle(ctx, ox + ow * (0.14 + k * 0.12), oy + oh * 0.11, oh * 0.045)
        draw.fill_stroke(ctx, "#90a4ae", lw * 0.6)
    draw.rounded_rect(ctx, ox + ow * 0.68, oy + oh * 0.07, ow * 0.22, oh * 0.08, 4)
    draw.fill(ctx, "#263238")
    for k in range(4):
        draw.rounded_rect(ctx, ox + ow * (0.7 + k * 0.05), oy + oh * 0.085, ow * 0.035, oh * 0.05, 2)
        draw.fill(ctx, "#76ff03")
    draw.rounded_rect(ctx, ox + ow * 0.06, oy + oh * 0.24, ow * 0.88, oh * 0.7, 16)
    draw.vgradient(ctx, oy + oh * 0.24, oy + oh * 0.94, "#4e342e", "#212121")
    ctx.fill_preserve()
    draw.stroke(ctx, OUTLINE, lw)
    for y in (0.46, 0.7):  # shelf rails
        ctx.move_to(ox + ow * 0.08, oy + oh * y)
        ctx.line_to(ox + ow * 0.92, oy + oh * y)
        draw.stroke(ctx, "#9e9e9e", lw * 0.8)


def oven_window(ctx, e, w, h, lw):
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 18)
    draw.fill_stroke(ctx, "#b0bec5", lw)
    draw.rounded_rect(ctx, w * 0.08, h * 0.12, w * 0.84, h * 0.62, 12)
    draw.vgradient(ctx, h * 0.12, h * 0.74, "#ffb74d", "#5d4037", 0.85, 0.9)
    ctx.fill_preserve()
    draw.stroke(ctx, OUTLINE, lw * 0.8)
    draw.rounded_rect(ctx, w * 0.2, h * 0.82, w * 0.6, h * 0.08, 6)
    draw.fill_stroke(ctx, "#78909c", lw * 0.7)
    for dx in (0, 30):
        ctx.move_to(w * 0.16 + dx, h * 0.6)
        ctx.line_to(w * 0.3 + dx, h * 0.2)
    draw.stroke(ctx, WHITE, 7, 0.45)


def burnt_tray(ctx, e, w, h, lw):
    draw.rounded_rect(ctx, lw, h * 0.2, w - 2 * lw, h * 0.6, 12)
    draw.fill_stroke(ctx, "#8d8d8d", lw)
    r = draw.rng(e.name)
    for _ in range(8):  # burnt crusts
        draw.blob(ctx, r, r.uniform(w * 0.12, w * 0.88), r.uniform(h * 0.36, h * 0.64),
                  r.uniform(10, 24), r.uniform(6, 12), n=8)
        draw.fill(ctx, r.choice(["#3e2723", "#212121", "#5d4037"]), 0.9)
    for _ in range(3):  # a wisp of smoke
        x = r.uniform(w * 0.2, w * 0.8)
        ctx.move_to(x, h * 0.2)
        ctx.curve_to(x - 8, h * 0.12, x + 8, h * 0.08, x, 2)
        draw.stroke(ctx, "#9e9e9e", 4, 0.6)


def pot(ctx, e, w, h, lw):
    # Shown at (810, 512), standing on the oven's worktop (its top at y 462): the pot's
    # bottom on the picture's bottom edge, its rim where the lid (805, 567) sits.
    x0, pw = w * 0.06, w * 0.84
    draw.rounded_rect(ctx, x0 - w * 0.04, h * 0.36, w * 0.14, h * 0.1, 5)
    draw.fill_stroke(ctx, "#424242", lw)
    draw.rounded_rect(ctx, x0 + pw - w * 0.1, h * 0.36, w * 0.14, h * 0.1, 5)
    draw.fill_stroke(ctx, "#424242", lw)
    draw.rounded_rect(ctx, x0 + w * 0.06, h * 0.26, pw - w * 0.12, h * 0.72, 20)
    draw.fill_stroke(ctx, "#e53935", lw)
    draw.ellipse(ctx, x0 + pw / 2, h * 0.27, pw * 0.4, h * 0.08)
    draw.fill_stroke(ctx, "#b71c1c", lw * 0.7)
    draw.shine(ctx, x0 + pw * 0.25, h * 0.55, w * 0.05, h * 0.14, 0.5)
    for x in (0.38, 0.58):  # steam
        ctx.move_to(w * x, h * 0.16)
        ctx.curve_to(w * x - 8, h * 0.1, w * x + 8, h * 0.06, w * x, 2)
        draw.stroke(ctx, "#cfd8dc", 4, 0.8)


def lid(ctx, e, w, h, lw):
    draw.ellipse(ctx, w / 2, h * 0.68, w * 0.46, h * 0.24)
    draw.fill_stroke(ctx, "#c62828", lw)
    draw.rounded_rect(ctx, w * 0.38, h * 0.2, w * 0.24, h * 0.26, 6)
    draw.fill_stroke(ctx, "#424242", lw)
    draw.shine(ctx, w * 0.3, h * 0.6, w * 0.1, h * 0.05, 0.5)


LOOKS = {
    "toilet": toilet, "liquid": liquid, "foam": foam, "water": water, "mirror": mirror,
    "basin": basin, "tap": tap, "toothbrush-cup": toothbrush_cup, "toothpaste": toothpaste,
    "soap": soap, "lotion": lotion, "duck": duck_picture, "tub": tub, "tub-tap": tub_tap,
    "kitchen-sink": kitchen_sink, "sink-water": sink_water, "suds": suds, "faucet-old": faucet_old,
    "dishes": dishes, "hood": hood, "fuse-box": fuse_box, "plug-board": plug_board,
    "oven-body": oven_body, "oven-window": oven_window, "burnt-tray": burnt_tray, "pot": pot,
    "lid": lid,
}


def paint(entry, ctx, w, h):
    fn = next((LOOKS[x] for x in entry.words if x in LOOKS), None)
    if fn is None:
        raise ValueError(f"look must name one close-up of {sorted(LOOKS)}")
    fn(ctx, entry, w, h, draw.line_width(w, h))


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
