"""Cleaning tools: brushes, mops, dusters, sponges, spray bottles, the vacuum cleaner,
hair dryer, shower, pressure washer, blower and polisher, and the small things the
close-ups place (taps, wires, trays). Where a tool's rubbing area or spray sits away
from the finger (see the manifest), the working end is drawn there."""

import math

from . import draw
from .draw import OUTLINE


def stick(ctx, x0, y0, x1, y1, width, c="#a1887f", lw=4):
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    draw.stroke(ctx, OUTLINE, width + 2 * lw)
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    draw.stroke(ctx, c, width)
    ctx.move_to(x0 + width * 0.2, y0)
    ctx.line_to(x1 + width * 0.2, y1)
    draw.stroke(ctx, draw.WHITE, width * 0.2, 0.4)


def bristles(ctx, x, y, w, h, c="#fdd835", lw=3):
    n = max(4, int(w / 9))
    for i in range(n):
        bx = x + (i + 0.5) * w / n
        ctx.move_to(bx, y)
        ctx.line_to(bx + (i - n / 2) * 0.6, y + h)
    draw.stroke(ctx, OUTLINE, 7)
    for i in range(n):
        bx = x + (i + 0.5) * w / n
        ctx.move_to(bx, y)
        ctx.line_to(bx + (i - n / 2) * 0.6, y + h - 2)
    draw.stroke(ctx, c, 4)


def hose(ctx, pts, width, c="#546e7a"):
    def path():
        ctx.move_to(*pts[0])
        for i in range(1, len(pts) - 2, 3):
            ctx.curve_to(*pts[i], *pts[i + 1], *pts[i + 2])
    path()
    draw.stroke(ctx, OUTLINE, width + 8)
    path()
    draw.stroke(ctx, c, width)
    path()
    ctx.set_dash([4, 14])
    draw.stroke(ctx, draw.lighter(c, 0.4), width * 0.5)
    ctx.set_dash([])


# ---------------------------------------------------------------- long tools

def stick_brush(ctx, e, w, h, lw):
    # Scrub box B is 140 below the centre: the brush head at the bottom.
    stick(ctx, w / 2, 10, w / 2, h - 60, 14, lw=lw)
    draw.rounded_rect(ctx, w * 0.1, h - 62, w * 0.8, 28, 10)
    draw.fill_stroke(ctx, "#1e88e5", lw)
    bristles(ctx, w * 0.14, h - 36, w * 0.72, 30, "#ffca28")
    draw.circle(ctx, w / 2, 12, 9)
    draw.fill_stroke(ctx, "#e53935", lw * 0.8)


def mop(ctx, e, w, h, lw):
    # Scrub box A is 170 below the centre: mop head at the bottom.
    stick(ctx, w / 2, 8, w / 2, h - 76, 14, "#ef5350", lw)
    draw.rounded_rect(ctx, w * 0.22, h - 84, w * 0.56, 20, 8)
    draw.fill_stroke(ctx, "#78909c", lw)
    r = draw.rng(e.name)
    for i in range(9):
        x = w * 0.16 + i * w * 0.085
        ctx.move_to(x + w * 0.04, h - 66)
        ctx.curve_to(x, h - 40, x + r.uniform(-8, 8), h - 24, x + r.uniform(-6, 6), h - 8)
    draw.stroke(ctx, OUTLINE, 13)
    for i in range(9):
        x = w * 0.16 + i * w * 0.085
        ctx.move_to(x + w * 0.04, h - 66)
        ctx.curve_to(x, h - 40, x + r.uniform(-8, 8), h - 24, x + r.uniform(-6, 6), h - 8)
    draw.stroke(ctx, "#eceff1", 8)


def floor_brush(ctx, e, w, h, lw):
    stick(ctx, w / 2, 10, w / 2, h - 62, 14, "#8d6e63", lw)
    draw.rounded_rect(ctx, w * 0.06, h - 64, w * 0.88, 26, 8)
    draw.fill_stroke(ctx, "#43a047", lw)
    bristles(ctx, w * 0.1, h - 40, w * 0.8, 34, "#ff7043")


def lint_roller(ctx, e, w, h, lw):
    stick(ctx, w / 2, 10, w / 2, h - 70, 14, "#7e57c2", lw)
    ctx.move_to(w / 2, h - 74)
    ctx.line_to(w * 0.15, h - 74)
    ctx.line_to(w * 0.15, h - 44)
    draw.stroke(ctx, OUTLINE, 6)
    draw.rounded_rect(ctx, w * 0.12, h - 58, w * 0.76, 52, 16)
    draw.fill_stroke(ctx, "#fff59d", lw)
    for x in (0.3, 0.5, 0.7):
        ctx.move_to(w * x, h - 56)
        ctx.line_to(w * x, h - 8)
    draw.stroke(ctx, "#fbc02d", 2)


def long_duster(ctx, e, w, h, lw):
    # The rubbing box is 180 above the centre: feathers at the top.
    stick(ctx, w / 2, 70, w / 2, h - 10, 12, "#8d6e63", lw)
    _feathers(ctx, w / 2, 44, w * 0.42, 44, lw)


def _feathers(ctx, cx, cy, rx, ry, lw):
    """A feather duster's head: long pointed feathers, each with its quill, fanned
    upwards from a collar on the stick (round blobs read as a lollipop)."""
    cols = ["#ff8a65", "#f06292", "#ba68c8", "#4fc3f7", "#fff176", "#81c784", "#ffb74d"]
    bx, by = cx, cy + ry * 0.85
    n = 9
    for k in sorted(range(n), key=lambda i: -abs(i - (n - 1) / 2)):  # the middle ones on top
        t = k / (n - 1)
        a = math.radians(-160 + 140 * t)
        length = ry * (1.25 + 0.45 * math.sin(math.pi * t))
        width = length * 0.3
        ctx.save()
        ctx.translate(bx, by)
        ctx.rotate(a)
        ctx.move_to(0, 0)
        ctx.curve_to(length * 0.3, -width, length * 0.8, -width * 0.8, length, 0)
        ctx.curve_to(length * 0.8, width * 0.8, length * 0.3, width, 0, 0)
        ctx.close_path()
        draw.fill_stroke(ctx, cols[k % len(cols)], lw * 0.6)
        ctx.move_to(length * 0.05, 0)
        ctx.line_to(length * 0.92, 0)
        for f in (0.45, 0.65):  # a few barbs either side of the quill
            for side in (-1, 1):
                ctx.move_to(length * f, 0)
                ctx.line_to(length * (f + 0.12), side * width * 0.55)
        draw.stroke(ctx, draw.darker(cols[k % len(cols)], 0.35), lw * 0.35)
        ctx.restore()
    draw.rounded_rect(ctx, bx - rx * 0.24, by - 4, rx * 0.48, 16, 5)
    draw.fill_stroke(ctx, "#ffca28", lw * 0.7)


def stick_sponge(ctx, e, w, h, lw):
    # The rubbing box is 170 above the centre: the sponge at the top.
    stick(ctx, w / 2, 60, w / 2, h - 10, 12, "#26a69a", lw)
    draw.rounded_rect(ctx, w * 0.06, 4, w * 0.88, 60, 16)
    draw.fill_stroke(ctx, "#ffd54f", lw)
    draw.rounded_rect(ctx, w * 0.06, 40, w * 0.88, 24, 10)
    draw.fill_stroke(ctx, "#66bb6a", lw)
    for x, y in ((0.3, 18), (0.55, 26), (0.75, 16)):
        draw.circle(ctx, w * x, y, 4)
        draw.fill(ctx, "#f9a825")


def duster(ctx, e, w, h, lw):
    # The whole picture is the rubbing area: the feathers fill its top two thirds.
    stick(ctx, w / 2, h * 0.6, w / 2, h - 10, 14, "#8d6e63", lw)
    _feathers(ctx, w / 2, h * 0.36, w * 0.46, h * 0.3, lw)


def sponge(ctx, e, w, h, lw):
    c = e.params.get("color", "#ffd54f")
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-0.12)
    draw.rounded_rect(ctx, -w * 0.42, -h * 0.36, w * 0.84, h * 0.5, 16)
    draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, -w * 0.42, h * 0.06, w * 0.84, h * 0.26, 10)
    draw.fill_stroke(ctx, "#43a047", lw)
    r = draw.rng(e.name)
    for _ in range(7):
        draw.circle(ctx, r.uniform(-w * 0.34, w * 0.34), r.uniform(-h * 0.28, -h * 0.02), r.uniform(3, 6))
        draw.fill(ctx, draw.darker(c, 0.15))
    ctx.restore()
    draw.fill(ctx, draw.WHITE, 0)
    for i in range(3):
        draw.circle(ctx, w * (0.2 + i * 0.25), h * 0.12, 7 - i)
        draw.fill_stroke(ctx, draw.WHITE, 2, outline="#81d4fa", alpha=0.9)


def cloth(ctx, e, w, h, lw):
    c = e.params.get("color", "#ef5350")
    draw.polygon(ctx, [(w * 0.08, h * 0.3), (w * 0.8, h * 0.12), (w * 0.94, h * 0.62), (w * 0.2, h * 0.88)])
    draw.fill_stroke(ctx, c, lw)
    draw.polygon(ctx, [(w * 0.08, h * 0.3), (w * 0.44, h * 0.2), (w * 0.56, h * 0.76), (w * 0.2, h * 0.88)])
    draw.fill_stroke(ctx, draw.lighter(c, 0.3), lw)
    for k in (0.35, 0.55):
        ctx.move_to(w * 0.12, h * (0.3 + k * 0.6))
        ctx.line_to(w * 0.5, h * (0.2 + k * 0.6))
    draw.stroke(ctx, draw.WHITE, 3, 0.8)


def roller(ctx, e, w, h, lw):
    # A pitch roller: handle up, heavy drum down.
    ctx.move_to(w * 0.2, h * 0.58)
    ctx.line_to(w * 0.5, h * 0.1)
    ctx.line_to(w * 0.8, h * 0.58)
    draw.stroke(ctx, OUTLINE, 12)
    ctx.move_to(w * 0.2, h * 0.58)
    ctx.line_to(w * 0.5, h * 0.1)
    ctx.line_to(w * 0.8, h * 0.58)
    draw.stroke(ctx, "#ef6c00", 6)
    draw.rounded_rect(ctx, w * 0.28, h * 0.04, w * 0.44, h * 0.1, 8)
    draw.fill_stroke(ctx, "#8d6e63", lw)
    draw.rounded_rect(ctx, w * 0.06, h * 0.56, w * 0.88, h * 0.38, h * 0.16)
    draw.fill_stroke(ctx, "#78909c", lw)
    draw.ellipse(ctx, w * 0.16, h * 0.75, w * 0.07, h * 0.17)
    draw.fill_stroke(ctx, "#b0bec5", lw)
    draw.shine(ctx, w * 0.5, h * 0.64, w * 0.3, h * 0.04, 0.5)


# ---------------------------------------------------------------- sprays and bottles

def spray(ctx, e, w, h, lw):
    """Trigger spray bottle; the nozzle points left from the top left."""
    c = e.params.get("color", "#3fa9f5")
    draw.rounded_rect(ctx, w * 0.22, h * 0.38, w * 0.66, h * 0.58, 18)
    draw.fill_stroke(ctx, c, lw, alpha=0.95)
    ctx.rectangle(w * 0.3, h * 0.56, w * 0.5, h * 0.2)
    draw.fill_stroke(ctx, draw.WHITE, lw * 0.6)
    draw.polygon(ctx, [(w * 0.36, h * 0.38), (w * 0.74, h * 0.38), (w * 0.7, h * 0.26), (w * 0.4, h * 0.26)])
    draw.fill_stroke(ctx, "#eeeeee", lw)
    # head and nozzle
    draw.rounded_rect(ctx, w * 0.14, h * 0.1, w * 0.7, h * 0.17, 8)
    draw.fill_stroke(ctx, "#ffffff", lw)
    draw.rounded_rect(ctx, w * 0.02, h * 0.12, w * 0.16, h * 0.09, 4)
    draw.fill_stroke(ctx, "#e53935", lw * 0.8)
    # trigger
    ctx.move_to(w * 0.3, h * 0.26)
    ctx.curve_to(w * 0.2, h * 0.32, w * 0.2, h * 0.38, w * 0.26, h * 0.42)
    draw.stroke(ctx, OUTLINE, 9)
    draw.shine(ctx, w * 0.34, h * 0.5, w * 0.05, h * 0.06, 0.5)


def bottle(ctx, e, w, h, lw):
    """Squeeze bottle with a bent neck (toilet cleaner style)."""
    c = e.params.get("color", "#7cb342")
    draw.rounded_rect(ctx, w * 0.16, h * 0.3, w * 0.68, h * 0.66, 20)
    draw.fill_stroke(ctx, c, lw)
    ctx.rectangle(w * 0.22, h * 0.52, w * 0.56, h * 0.22)
    draw.fill_stroke(ctx, draw.WHITE, lw * 0.6)
    draw.star(ctx, w * 0.5, h * 0.63, w * 0.11, w * 0.05)
    draw.fill(ctx, c)
    ctx.move_to(w * 0.4, h * 0.3)
    ctx.line_to(w * 0.4, h * 0.16)
    ctx.line_to(w * 0.14, h * 0.06)
    ctx.line_to(w * 0.2, h * 0.02)
    ctx.line_to(w * 0.62, h * 0.14)
    ctx.line_to(w * 0.62, h * 0.3)
    ctx.close_path()
    draw.fill_stroke(ctx, "#fafafa", lw)
    draw.shine(ctx, w * 0.3, h * 0.42, w * 0.05, h * 0.08, 0.5)


def toilet_brush(ctx, e, w, h, lw):
    # Its scrub point is 20 left of and 30 above the centre: the brush head there.
    stick(ctx, w * 0.45, h * 0.42, w * 0.72, h - 12, 12, "#42a5f5", lw)
    draw.circle(ctx, w * 0.72, h - 14, 10)
    draw.fill_stroke(ctx, "#1e88e5", lw * 0.8)

    def bristles():
        # The same bristles each time (drawn from the brush's own seed).
        r = draw.rng(e.name)
        for _ in range(26):
            a = r.uniform(0, 2 * math.pi)
            rr = r.uniform(10, 34)
            ctx.move_to(w * 0.38, h * 0.37)
            ctx.line_to(w * 0.38 + math.cos(a) * rr, h * 0.37 + math.sin(a) * rr * 0.9)

    # Outlined first, then drawn in their colour over the outline.
    bristles()
    draw.stroke(ctx, OUTLINE, 6)
    bristles()
    draw.stroke(ctx, "#e3f2fd", 3)


def scrub_brush(ctx, e, w, h, lw):
    # A short-handled tub brush held at the handle, the wide head scrubbing below it.
    stick(ctx, w / 2, 14, w / 2, h * 0.62, 16, "#ef5350", lw)
    draw.circle(ctx, w / 2, 16, 12)
    draw.fill_stroke(ctx, "#c62828", lw * 0.8)
    draw.rounded_rect(ctx, w * 0.06, h * 0.6, w * 0.88, h * 0.16, 14)
    draw.fill_stroke(ctx, "#ffb74d", lw)
    for x in (0.25, 0.5, 0.75):
        draw.circle(ctx, w * x, h * 0.68, 4)
        draw.fill(ctx, draw.darker("#ffb74d", 0.3))
    bristles(ctx, w * 0.1, h * 0.76, w * 0.8, h * 0.2, "#4fc3f7")


# ---------------------------------------------------------------- machines

def shower(ctx, e, w, h, lw):
    """Shower head in the top-left corner (at the finger), hose off to the bottom right."""
    hose(ctx, [(70, 40), (300, 10), (420, 300), (640, 380), (860, 460), (980, 640), (w, h - 30)], 22, "#90a4ae")
    draw.rounded_rect(ctx, 40, 24, 110, 30, 12)  # handle
    draw.fill_stroke(ctx, "#cfd8dc", lw)
    draw.circle(ctx, 32, 36, 30)
    draw.fill_stroke(ctx, "#eceff1", lw)
    draw.circle(ctx, 32, 36, 20)
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.6)
    for dx, dy in ((-8, -6), (6, -8), (10, 6), (-4, 10), (0, 0)):
        draw.circle(ctx, 32 + dx, 36 + dy, 2.5)
        draw.fill(ctx, "#455a64")


def hairdryer(ctx, e, w, h, lw):
    """The barrel points up-left, where the blowing area is."""
    ctx.save()
    ctx.translate(w * 0.55, h * 0.55)
    ctx.rotate(-math.pi * 0.75)
    # barrel pointing along +x, towards the top left after the turn
    draw.rounded_rect(ctx, -20, -34, 140, 68, 30)
    draw.fill_stroke(ctx, "#ec407a", lw)
    draw.rounded_rect(ctx, 110, -28, 30, 56, 8)
    draw.fill_stroke(ctx, "#ad1457", lw)
    draw.circle(ctx, 0, 0, 44)
    draw.fill_stroke(ctx, "#f06292", lw)
    draw.circle(ctx, 0, 0, 24)
    draw.fill_stroke(ctx, "#fce4ec", lw * 0.7)
    ctx.restore()
    # handle towards the bottom right
    ctx.save()
    ctx.translate(w * 0.66, h * 0.72)
    ctx.rotate(-0.6)
    draw.rounded_rect(ctx, -18, -10, 36, 90, 14)
    draw.fill_stroke(ctx, "#ad1457", lw)
    draw.circle(ctx, 0, 20, 6)
    draw.fill(ctx, "#fff176")
    ctx.restore()


def grinder(ctx, e, w, h, lw):
    """Sparks leave 100 above and 20 left of the centre: the grinding disc there."""
    draw.rounded_rect(ctx, w * 0.3, h * 0.2, w * 0.44, h * 0.74, 20)
    draw.fill_stroke(ctx, "#ffa000", lw)
    ctx.rectangle(w * 0.3, h * 0.55, w * 0.44, h * 0.12)
    draw.fill_stroke(ctx, "#424242", lw * 0.6)
    draw.circle(ctx, w * 0.36, 34, 32)
    draw.fill_stroke(ctx, "#9e9e9e", lw)
    draw.circle(ctx, w * 0.36, 34, 10)
    draw.fill_stroke(ctx, "#616161", lw * 0.6)
    draw.shine(ctx, w * 0.28, 24, 10, 6, 0.5)


def vacuum(ctx, e, w, h, lw):
    # The finger holds it at its middle; the cleaner keeps to the left 70 % so that at
    # the rack (962, 384) it ends inside the screen.
    w = w * 0.7
    draw.ellipse(ctx, w * 0.52, h * 0.52, w * 0.42, h * 0.36)
    draw.fill_stroke(ctx, "#e53935", lw)
    draw.rounded_rect(ctx, w * 0.36, h * 0.14, w * 0.36, h * 0.16, 10)  # carry handle
    draw.fill_stroke(ctx, "#424242", lw)
    draw.circle(ctx, w * 0.08, h * 0.55, 14)  # hose socket on the left
    draw.fill_stroke(ctx, "#616161", lw)
    for x in (0.3, 0.76):
        draw.circle(ctx, w * x, h * 0.86, 16)
        draw.fill_stroke(ctx, "#263238", lw)
        draw.circle(ctx, w * x, h * 0.86, 5)
        draw.fill(ctx, "#b0bec5")
    draw.circle(ctx, w * 0.62, h * 0.5, 18)
    draw.fill_stroke(ctx, "#ffcdd2", lw * 0.6)
    draw.shine(ctx, w * 0.36, h * 0.36, w * 0.12, h * 0.06, 0.45)


def vacuum_pipe(ctx, e, w, h, lw):
    """Hose from the cleaner (right edge) and a wand down to the floor nozzle, whose
    centre is 70 left of and 140 below the picture's centre."""
    hose(ctx, [(w, h * 0.47), (w - 60, h * 0.47), (w - 60, h * 0.2), (w - 110, h * 0.2)], 16, "#607d8b")
    stick(ctx, w - 110, h * 0.2, 62, h - 30, 14, "#b0bec5", lw)
    draw.rounded_rect(ctx, 6, h - 36, 90, 30, 10)
    draw.fill_stroke(ctx, "#424242", lw)
    bristles(ctx, 12, h - 10, 78, 8, "#9e9e9e")


def pressure_washer(ctx, e, w, h, lw):
    """The nozzle tip is at (190, 20) from the top left, where the game puts the water
    jet (on the finger); the gun is behind it and the hose runs off to the right."""
    hose(ctx, [(470, 150), (700, 210), (900, 110), (1150, 170), (1400, 230), (1650, 120), (w, 160)], 18,
         "#ffb300")
    draw.rounded_rect(ctx, 200, 10, 156, 22, 8)  # lance
    draw.fill_stroke(ctx, "#90a4ae", lw)
    # The tip bends down to the left: the jet leaves it down onto the car.
    draw.polygon(ctx, [(206, 6), (206, 36), (196, 44), (176, 30), (186, 10)])
    draw.fill_stroke(ctx, "#ff7043", lw)
    draw.rounded_rect(ctx, 340, 0, 150, 60, 20)  # gun body
    draw.fill_stroke(ctx, "#fdd835", lw)
    draw.rounded_rect(ctx, 430, 40, 46, 120, 16)  # grip
    draw.fill_stroke(ctx, "#424242", lw)
    ctx.move_to(404, 58)
    ctx.curve_to(396, 90, 410, 110, 430, 110)
    draw.stroke(ctx, OUTLINE, 8)


def air_blower(ctx, e, w, h, lw):
    """Nozzle at (30, 40) from the top left (the emitter, on the finger)."""
    hose(ctx, [(560, 120), (800, 230), (1000, 60), (1250, 160), (1450, 240), (1600, 120), (w, 180)], 22,
         "#78909c")
    draw.rounded_rect(ctx, 22, 20, 300, 40, 16)  # barrel
    draw.fill_stroke(ctx, "#4fc3f7", lw)
    draw.rounded_rect(ctx, 14, 14, 30, 52, 8)  # nozzle ring
    draw.fill_stroke(ctx, "#0288d1", lw)
    draw.rounded_rect(ctx, 300, 4, 240, 120, 40)  # motor body
    draw.fill_stroke(ctx, "#29b6f6", lw)
    draw.circle(ctx, 420, 64, 36)
    draw.fill_stroke(ctx, "#e1f5fe", lw * 0.7)
    for k in range(6):
        a = k * math.pi / 3
        ctx.move_to(420, 64)
        ctx.line_to(420 + math.cos(a) * 30, 64 + math.sin(a) * 30)
    draw.stroke(ctx, "#0288d1", 4)
    draw.rounded_rect(ctx, 470, 110, 50, 110, 18)  # handle
    draw.fill_stroke(ctx, "#37474f", lw)


def shine_sprayer(ctx, e, w, h, lw):
    """Nozzle at (54, 30) from the top left (the emitter, on the finger)."""
    hose(ctx, [(560, 100), (800, 150), (1000, 40), (1200, 110), (1350, 150), (1500, 60), (w, 100)], 16,
         "#ab47bc")
    draw.rounded_rect(ctx, 50, 20, 320, 22, 9)
    draw.fill_stroke(ctx, "#ce93d8", lw)
    draw.rounded_rect(ctx, 44, 14, 24, 34, 6)
    draw.fill_stroke(ctx, "#fdd835", lw)
    draw.rounded_rect(ctx, 360, 6, 200, 80, 28)
    draw.fill_stroke(ctx, "#8e24aa", lw)
    draw.star(ctx, 460, 46, 26, 11)
    draw.fill_stroke(ctx, "#fff176", lw * 0.6)
    draw.rounded_rect(ctx, 480, 76, 44, 80, 14)
    draw.fill_stroke(ctx, "#4a148c", lw)


def polisher(ctx, e, w, h, lw):
    cx, cy = w / 2, h / 2
    draw.circle(ctx, cx, cy, w * 0.46)
    draw.fill_stroke(ctx, "#fafafa", lw)
    r = draw.rng(e.name)
    for _ in range(30):  # fluffy pad
        a, d = r.uniform(0, 2 * math.pi), r.uniform(0.25, 0.42)
        draw.circle(ctx, cx + math.cos(a) * w * d, cy + math.sin(a) * w * d, 5)
        draw.fill(ctx, "#e0e0e0")
    draw.circle(ctx, cx, cy, w * 0.24)
    draw.fill_stroke(ctx, "#7e57c2", lw)
    draw.rounded_rect(ctx, cx - w * 0.32, cy - 9, w * 0.64, 18, 9)
    draw.fill_stroke(ctx, "#512da8", lw)
    draw.sparkle(ctx, cx + w * 0.3, cy - w * 0.3, 12, "#fff176")


def car_brush(ctx, e, w, h, lw):
    draw.rounded_rect(ctx, w * 0.12, h * 0.3, w * 0.76, h * 0.3, 16)
    draw.fill_stroke(ctx, "#1e88e5", lw)
    draw.rounded_rect(ctx, w * 0.3, h * 0.06, w * 0.4, h * 0.28, 14)
    draw.fill_stroke(ctx, "#64b5f6", lw)
    ctx.rectangle(w * 0.4, h * 0.12, w * 0.2, h * 0.14)
    draw.fill(ctx, "#0d47a1")
    bristles(ctx, w * 0.14, h * 0.6, w * 0.72, h * 0.32, "#ffca28")


# ---------------------------------------------------------------- close-up parts

def faucet_new(ctx, e, w, h, lw):
    _faucet(ctx, w, h, lw, "#b0bec5", shiny=True)


def _faucet(ctx, w, h, lw, c, shiny):
    # Upright: a tap standing on the left, its spout curving over to the middle of the
    # picture, where the sink's drip (10 right of the tap's centre) falls from.
    draw.rounded_rect(ctx, w * 0.08, h * 0.3, w * 0.18, h * 0.64, 10)
    draw.fill_stroke(ctx, c, lw)
    for width, colour in ((26, OUTLINE), (16, c)):
        ctx.move_to(w * 0.17, h * 0.36)
        ctx.curve_to(w * 0.17, h * 0.02, w * 0.55, h * 0.0, w * 0.55, h * 0.36)
        draw.stroke(ctx, colour, width)
    draw.rounded_rect(ctx, w * 0.47, h * 0.34, w * 0.16, h * 0.14, 4)  # the outlet
    draw.fill_stroke(ctx, draw.darker(c, 0.1), lw)
    draw.rounded_rect(ctx, w * 0.0, h * 0.22, w * 0.34, h * 0.12, 6)
    draw.fill_stroke(ctx, "#e53935" if shiny else "#8d6e63", lw)
    if shiny:
        draw.sparkle(ctx, w * 0.38, h * 0.12, 12)
        draw.sparkle(ctx, w * 0.18, h * 0.7, 8)


# Each wire is plugged in centred on its socket (Wire1 (537, 360), Wire4 (511, 340),
# Wire3 (500, 324), Wire2 (487, 310)); its plug is drawn where that puts it on the
# hood's socket strip, prongs at y 374, x 551, 525, 499 and 472, so the four end side
# by side instead of in a pile.
WIRE_PLUGS = {"Wire1.png": (551, 537, 360), "Wire4.png": (525, 511, 340),
              "Wire3.png": (499, 500, 324), "Wire2.png": (472, 487, 310)}


def wire(ctx, e, w, h, lw):
    c = e.params.get("color", "#e53935")
    px, sx, sy = WIRE_PLUGS.get(e.name, (w / 2, w / 2, h / 2))
    x = w / 2 + (px - sx)
    top = h / 2 - (374 - sy)  # the prongs' tips
    head_top, head_h = top + 10, 30
    hose(ctx, [(x, head_top + head_h), (x - 14, head_top + head_h + 30), (w / 2 + 12, h - 30), (w / 2, h - 4)],
         9, c)
    draw.rounded_rect(ctx, x - 13, head_top, 26, head_h, 7)
    draw.fill_stroke(ctx, c, lw * 0.8)
    for dx in (-4, 4):
        draw.rounded_rect(ctx, x + dx - 2, top, 4, 12, 1.5)
        draw.fill_stroke(ctx, "#ffd54f", lw * 0.4)


def tray(ctx, e, w, h, lw):
    # Shown at (810, 512) on the oven's worktop and then in the oven at (577, 274):
    # its bottom near the picture's bottom edge, so it rests on the worktop.
    x0, x1 = w * 0.13, w * 0.87
    draw.rounded_rect(ctx, x0, h * 0.38, x1 - x0, h * 0.56, 12)
    draw.fill_stroke(ctx, "#cfd8dc", lw)
    draw.rounded_rect(ctx, x0 + w * 0.04, h * 0.48, x1 - x0 - w * 0.08, h * 0.32, 8)
    draw.fill_stroke(ctx, "#eceff1", lw * 0.6)
    draw.sparkle(ctx, w * 0.28, h * 0.56, 10)
    draw.sparkle(ctx, w * 0.74, h * 0.66, 8)


def handle(ctx, e, w, h, lw):
    # The steamer's wand, held at its middle: its top end goes into the head (Oven_5,
    # 184 above the finger), the grip and the hose end at the bottom.
    stick(ctx, w / 2, 8, w / 2, h - 40, 18, "#7e57c2", lw)
    draw.rounded_rect(ctx, w * 0.14, h - 70, w * 0.72, 64, 14)
    draw.fill_stroke(ctx, "#4527a0", lw)


def steam_head(ctx, e, w, h, lw):
    # The steamer's head, 184 above the finger; it steams with its box 291 above the
    # finger and 16 left of the head's middle, which starts just above the bristles'
    # tips (30 below the picture's top edge, so that resting at (775, 696) they still
    # show under the screen's top). Without the wand it is a whole brush block on a
    # flat foot.
    bristles(ctx, w * 0.1, 30, w * 0.8, 36, "#fff176")
    draw.rounded_rect(ctx, w * 0.08, 62, w * 0.84, h * 0.36, 22)
    draw.fill_stroke(ctx, "#9575cd", lw)
    for k in range(3):  # steam holes under the bristles
        draw.circle(ctx, w * (0.3 + 0.2 * k), 76, 5)
        draw.fill(ctx, "#4527a0")
    draw.circle(ctx, w / 2, 62 + h * 0.2, 16)
    draw.fill_stroke(ctx, "#ede7f6", lw * 0.6)
    draw.rounded_rect(ctx, w * 0.32, h * 0.66, w * 0.36, h * 0.22, 8)  # the collar the wand goes into
    draw.fill_stroke(ctx, "#7e57c2", lw)
    draw.rounded_rect(ctx, w * 0.2, h * 0.86, w * 0.6, h * 0.1, 6)  # its foot
    draw.fill_stroke(ctx, "#4527a0", lw)
    for k in range(3):  # a puff of steam between the bristles
        draw.circle(ctx, w * (0.3 + 0.2 * k), 14 + 4 * (k % 2), 9 - k)
        draw.fill(ctx, draw.WHITE, 0.8)


LOOKS = {
    "stick-brush": stick_brush, "mop": mop, "floor-brush": floor_brush, "lint-roller": lint_roller,
    "long-duster": long_duster, "stick-sponge": stick_sponge, "duster": duster, "sponge": sponge,
    "cloth": cloth, "roller": roller, "spray": spray, "bottle": bottle, "toilet-brush": toilet_brush,
    "scrub-brush": scrub_brush, "shower": shower, "hairdryer": hairdryer, "grinder": grinder, "vacuum": vacuum,
    "vacuum-pipe": vacuum_pipe, "pressure-washer": pressure_washer, "air-blower": air_blower,
    "shine-sprayer": shine_sprayer, "polisher": polisher, "car-brush": car_brush,
    "faucet-new": faucet_new, "wire": wire, "tray": tray, "handle": handle, "steam-head": steam_head,
}


def paint(entry, ctx, w, h):
    fn = next((LOOKS[x] for x in entry.words if x in LOOKS), None)
    if fn is None:
        raise ValueError(f"look must name one tool of {sorted(LOOKS)}")
    fn(ctx, entry, w, h, draw.line_width(w, h))


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
