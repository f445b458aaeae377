"""Room fixtures: the bathroom's shower, cabinet, bathtub, toilet, mirror, sink, mat
and window, and the kitchen's wall oven with its knobs and clock. Each drawing takes a
colour and a style so that the bathroom decoration can offer variants of the same
fitting (decor.py)."""

import math

from . import draw
from .draw import OUTLINE, WHITE

STYLE_COLOURS = ["#ffffff", "#4fc3f7", "#f48fb1", "#ffd54f", "#81c784"]


def shower_curtain(ctx, w, h, lw, c="#4fc3f7", style=1):
    ctx.move_to(w * 0.06, h * 0.08)
    ctx.line_to(w * 0.94, h * 0.08)
    draw.stroke(ctx, "#90a4ae", lw * 1.6)
    folds = 5
    ctx.move_to(w * 0.08, h * 0.1)
    for k in range(folds):
        x0 = w * 0.08 + k * w * 0.84 / folds
        ctx.curve_to(x0 + w * 0.05, h * 0.1, x0 + w * 0.12, h * 0.1, x0 + w * 0.168, h * 0.1)
    ctx.line_to(w * 0.92, h * 0.96)
    for k in range(folds):
        x0 = w * 0.92 - k * w * 0.84 / folds
        ctx.curve_to(x0 - w * 0.04, h * 0.99, x0 - w * 0.12, h * 0.93, x0 - w * 0.168, h * 0.96)
    ctx.close_path()
    draw.fill_stroke(ctx, c, lw, alpha=0.95)
    for k in range(1, folds):
        x = w * 0.08 + k * w * 0.84 / folds
        ctx.move_to(x, h * 0.12)
        ctx.line_to(x + (k % 2) * 4, h * 0.94)
    draw.stroke(ctx, draw.darker(c, 0.2), lw * 0.6)
    r = draw.rng("curtain", style)
    for _ in range(6 + style):
        x, y = r.uniform(w * 0.15, w * 0.85), r.uniform(h * 0.15, h * 0.9)
        if style % 2:
            draw.circle(ctx, x, y, 8)
            draw.fill(ctx, WHITE, 0.7)
        else:
            draw.star(ctx, x, y, 10, 4)
            draw.fill(ctx, WHITE, 0.8)
    for k in range(6):
        draw.circle(ctx, w * (0.1 + k * 0.16), h * 0.08, 5)
        draw.fill_stroke(ctx, "#eceff1", 2)


def shower_head(ctx, w, h, lw, c="#b0bec5", style=1):
    ctx.move_to(w * 0.7, h * 0.98)
    ctx.line_to(w * 0.7, h * 0.12)
    ctx.curve_to(w * 0.7, h * 0.04, w * 0.4, h * 0.04, w * 0.4, h * 0.12)
    draw.stroke(ctx, OUTLINE, 14 + 2 * lw)
    ctx.move_to(w * 0.7, h * 0.98)
    ctx.line_to(w * 0.7, h * 0.12)
    ctx.curve_to(w * 0.7, h * 0.04, w * 0.4, h * 0.04, w * 0.4, h * 0.12)
    draw.stroke(ctx, c, 14)
    draw.polygon(ctx, [(w * 0.2, h * 0.2), (w * 0.6, h * 0.2), (w * 0.52, h * 0.12), (w * 0.28, h * 0.12)])
    draw.fill_stroke(ctx, draw.lighter(c, 0.2), lw)
    for k in range(4):
        x = w * (0.25 + k * 0.1)
        ctx.move_to(x, h * 0.23)
        ctx.line_to(x - 4, h * 0.3)
    draw.stroke(ctx, "#81d4fa", 4)
    draw.rounded_rect(ctx, w * 0.55, h * 0.55, w * 0.3, h * 0.06, 6)
    draw.fill_stroke(ctx, "#e53935", lw * 0.8)


def cabinet(ctx, w, h, lw, c="#ffcc80", style=1):
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 10)
    draw.fill_stroke(ctx, c, lw)
    ctx.move_to(w / 2, lw * 2)
    ctx.line_to(w / 2, h - lw * 2)
    draw.stroke(ctx, OUTLINE, lw * 0.7)
    for x in (0.4, 0.6):
        draw.circle(ctx, w * x, h * 0.5, 5)
        draw.fill_stroke(ctx, "#fff59d", 2)
    draw.rounded_rect(ctx, w * 0.1, h * 0.06, w * 0.8, h * 0.14, 5)
    draw.fill_stroke(ctx, "#a5d6a7", lw * 0.7)


def bathtub(ctx, w, h, lw, c="#ffffff", style=1, span=0.72):
    # In the room the tub keeps to the left 72 % of its box (x 680..910), clear of the
    # tools resting at the rack (962, 384); a thumbnail draws it across its whole box.
    w = w * span
    legs = style != 3
    if legs:
        for x in (0.16, 0.84):
            draw.circle(ctx, w * x, h * 0.9, h * 0.07)
            draw.fill_stroke(ctx, "#ffca28", lw)
    ctx.move_to(w * 0.04, h * 0.36)
    ctx.line_to(w * 0.96, h * 0.36)
    ctx.curve_to(w * 0.96, h * 0.8, w * 0.8, h * 0.86, w * 0.7, h * 0.86)
    ctx.line_to(w * 0.3, h * 0.86)
    ctx.curve_to(w * 0.2, h * 0.86, w * 0.04, h * 0.8, w * 0.04, h * 0.36)
    ctx.close_path()
    draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, w * 0.02, h * 0.3, w * 0.96, h * 0.1, h * 0.05)
    draw.fill_stroke(ctx, draw.lighter(c, 0.4) if c != "#ffffff" else "#eceff1", lw)
    for k in range(6):  # bubbles
        draw.circle(ctx, w * (0.2 + k * 0.12), h * (0.26 - (k % 2) * 0.06), h * 0.07)
        draw.fill_stroke(ctx, "#e1f5fe", lw * 0.5, outline="#4fc3f7")
    # tap
    ctx.move_to(w * 0.9, h * 0.3)
    ctx.line_to(w * 0.9, h * 0.1)
    ctx.line_to(w * 0.8, h * 0.1)
    draw.stroke(ctx, OUTLINE, 10 + lw)
    ctx.move_to(w * 0.9, h * 0.3)
    ctx.line_to(w * 0.9, h * 0.1)
    ctx.line_to(w * 0.8, h * 0.1)
    draw.stroke(ctx, "#b0bec5", 10)
    if style >= 4:
        for k in range(4):
            draw.star(ctx, w * (0.25 + k * 0.17), h * 0.6, h * 0.07, h * 0.03)
        draw.fill(ctx, "#fff59d" if style == 4 else "#e1f5fe")
    draw.shine(ctx, w * 0.2, h * 0.5, w * 0.06, h * 0.08, 0.45)


def toilet(ctx, w, h, lw, c="#ffffff", style=1):
    # tank
    draw.rounded_rect(ctx, w * 0.14, h * 0.04, w * 0.72, h * 0.34, 12)
    draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, w * 0.1, h * 0.02, w * 0.8, h * 0.07, 6)
    draw.fill_stroke(ctx, draw.lighter(c, 0.4) if c != "#ffffff" else "#eceff1", lw)
    draw.circle(ctx, w * 0.24, h * 0.16, w * 0.05)
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.6)
    # seat and bowl
    draw.ellipse(ctx, w / 2, h * 0.5, w * 0.44, h * 0.12)
    draw.fill_stroke(ctx, c, lw)
    draw.ellipse(ctx, w / 2, h * 0.5, w * 0.3, h * 0.07)
    draw.fill_stroke(ctx, "#b3e5fc", lw * 0.7)
    ctx.move_to(w * 0.1, h * 0.54)
    ctx.curve_to(w * 0.12, h * 0.8, w * 0.3, h * 0.84, w * 0.34, h * 0.96)
    ctx.line_to(w * 0.66, h * 0.96)
    ctx.curve_to(w * 0.7, h * 0.84, w * 0.88, h * 0.8, w * 0.9, h * 0.54)
    ctx.close_path()
    draw.fill_stroke(ctx, c, lw)
    if style >= 3:
        draw.star(ctx, w / 2, h * 0.74, w * 0.12, w * 0.05)
        draw.fill(ctx, "#ffca28" if style == 3 else WHITE)
    draw.shine(ctx, w * 0.3, h * 0.14, w * 0.08, h * 0.04, 0.5)


def mirror(ctx, w, h, lw, c="#ffca28", style=1):
    if style in (2, 5):
        draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, w * 0.2)
        draw.fill_stroke(ctx, c, lw)
        draw.rounded_rect(ctx, w * 0.12, h * 0.1, w * 0.76, h * 0.8, w * 0.14)
    else:
        draw.ellipse(ctx, w / 2, h / 2, w / 2 - lw, h / 2 - lw)
        draw.fill_stroke(ctx, c, lw)
        draw.ellipse(ctx, w / 2, h / 2, w * 0.38, h * 0.4)
    draw.vgradient(ctx, 0, h, "#e1f5fe", "#81d4fa")
    ctx.fill_preserve()
    draw.set_colour(ctx, OUTLINE)
    ctx.set_line_width(lw * 0.8)
    ctx.stroke()
    for dx in (0, 18):
        ctx.move_to(w * 0.3 + dx, h * 0.36)
        ctx.line_to(w * 0.5 + dx, h * 0.2)
    draw.stroke(ctx, WHITE, 6, 0.8)
    if style in (3, 4):
        for k in range(5):
            a = math.pi * (1.1 + 0.2 * k)
            draw.star(ctx, w / 2 + math.cos(a) * w * 0.44, h / 2 + math.sin(a) * h * 0.44, 9, 4)
            draw.fill(ctx, WHITE)


def sink(ctx, w, h, lw, c="#ffffff", style=1):
    # pedestal
    draw.polygon(ctx, [(w * 0.38, h * 0.5), (w * 0.62, h * 0.5), (w * 0.58, h * 0.96), (w * 0.42, h * 0.96)])
    draw.fill_stroke(ctx, c, lw)
    # basin
    ctx.move_to(w * 0.04, h * 0.34)
    ctx.line_to(w * 0.96, h * 0.34)
    ctx.curve_to(w * 0.96, h * 0.56, w * 0.7, h * 0.62, w * 0.5, h * 0.62)
    ctx.curve_to(w * 0.3, h * 0.62, w * 0.04, h * 0.56, w * 0.04, h * 0.34)
    ctx.close_path()
    draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, w * 0.02, h * 0.3, w * 0.96, h * 0.07, 6)
    draw.fill_stroke(ctx, draw.lighter(c, 0.4) if c != "#ffffff" else "#eceff1", lw)
    # tap
    ctx.move_to(w * 0.5, h * 0.3)
    ctx.line_to(w * 0.5, h * 0.12)
    ctx.line_to(w * 0.34, h * 0.12)
    draw.stroke(ctx, OUTLINE, 10 + lw)
    ctx.move_to(w * 0.5, h * 0.3)
    ctx.line_to(w * 0.5, h * 0.12)
    ctx.line_to(w * 0.34, h * 0.12)
    draw.stroke(ctx, "#b0bec5", 10)
    for x in (0.64, 0.76):
        draw.circle(ctx, w * x, h * 0.22, 6)
        draw.fill_stroke(ctx, "#ef5350" if x < 0.7 else "#42a5f5", 2)
    if style >= 3:
        draw.star(ctx, w / 2, h * 0.46, w * 0.08, w * 0.035)
        draw.fill(ctx, "#ffca28")


def bathmat(ctx, w, h, lw, c="#81c784", style=1):
    if style in (2, 4):
        draw.ellipse(ctx, w / 2, h / 2, w / 2 - lw, h / 2 - lw)
    else:
        draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, h * 0.35)
    draw.fill_stroke(ctx, c, lw)
    for k in range(int(w / 24)):
        x = w * 0.08 + k * 24
        if x > w * 0.92:
            break
        ctx.move_to(x, h * 0.25)
        ctx.line_to(x, h * 0.75)
    draw.stroke(ctx, draw.lighter(c, 0.35), 4)
    if style in (3, 5):
        for k in range(3):
            draw.star(ctx, w * (0.3 + 0.2 * k), h / 2, h * 0.2, h * 0.09)
            draw.fill(ctx, WHITE, 0.9)


def window(ctx, w, h, lw, c="#81d4fa", style=1):
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 12)
    draw.fill_stroke(ctx, c, lw * 1.4, outline="#795548")
    draw.cloud_shape(ctx, w * 0.42, h * 0.32, w * 0.4, h * 0.14)
    draw.fill(ctx, WHITE, 0.9)
    ctx.move_to(w / 2, lw)
    ctx.line_to(w / 2, h - lw)
    ctx.move_to(lw, h / 2)
    ctx.line_to(w - lw, h / 2)
    draw.stroke(ctx, "#795548", lw * 1.4)
    draw.polygon(ctx, [(w * 0.78, h * 0.6), (w * 0.94, h * 0.6), (w * 0.9, h * 0.9), (w * 0.82, h * 0.9)])
    draw.fill_stroke(ctx, "#ff7043", lw * 0.6)
    draw.circle(ctx, w * 0.86, h * 0.56, 8)
    draw.fill_stroke(ctx, "#66bb6a", lw * 0.5)


def oven_front(ctx, w, h, lw, c="#eceff1", style=1):
    # A built-in oven seen from the room: the glass door on the left and, on the
    # right, the control panel that the clock (Kitchen_8) and the nine knobs
    # (Kitchen_7, 9..16) are set into, so none of them lies on the glass.
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 14)
    draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, w * 0.44, h * 0.07, w * 0.52, h * 0.74, 10)  # control panel
    draw.fill_stroke(ctx, "#cfd8dc", lw * 0.7)
    draw.rounded_rect(ctx, w * 0.08, h * 0.07, w * 0.32, h * 0.80, 10)  # door
    draw.fill_stroke(ctx, "#b0bec5", lw)
    draw.rounded_rect(ctx, w * 0.12, h * 0.2, w * 0.22, h * 0.58, 8)  # its glass
    draw.fill_stroke(ctx, "#37474f", lw * 0.7)
    draw.circle(ctx, w * 0.23, h * 0.62, w * 0.04)  # the oven light behind it
    draw.fill(ctx, "#ffb74d", 0.8)
    draw.rounded_rect(ctx, w * 0.355, h * 0.25, w * 0.03, h * 0.44, 3)  # handle
    draw.fill_stroke(ctx, "#78909c", lw * 0.5)
    draw.shine(ctx, w * 0.19, h * 0.35, w * 0.03, h * 0.1, 0.35)
    draw.rounded_rect(ctx, w * 0.08, h * 0.85, w * 0.84, h * 0.08, 5)  # drawer
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.6)


def knob(ctx, w, h, lw, c="#424242", style=1):
    draw.circle(ctx, w / 2, h / 2, w / 2 - 2)
    draw.fill_stroke(ctx, c, 2)
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w / 2, 4)
    draw.stroke(ctx, WHITE, 2.5)


def oven_clock(ctx, w, h, lw, c="#263238", style=1):
    draw.rounded_rect(ctx, 2, 2, w - 4, h - 4, 6)
    draw.fill_stroke(ctx, c, 2)
    for k in range(4):
        draw.rounded_rect(ctx, 8 + k * 13, 6, 9, h - 12, 2)
        draw.fill(ctx, "#76ff03")


LOOKS = {"shower-curtain": shower_curtain, "shower-head": shower_head, "cabinet": cabinet,
         "bathtub": bathtub, "toilet": toilet, "mirror": mirror, "sink": sink, "bathmat": bathmat,
         "window": window, "oven-front": oven_front, "knob": knob, "oven-clock": oven_clock}


def paint(entry, ctx, w, h):
    fn = next((LOOKS[x] for x in entry.words if x in LOOKS), None)
    if fn is None:
        raise ValueError(f"look must name one fixture of {sorted(LOOKS)}")
    kw = {}
    if "color" in entry.params:
        kw["c"] = entry.params["color"]
    fn(ctx, w, h, draw.line_width(w, h), **kw)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
