"""The car of the car wash and its decoration variants: five bodies and five wheels.
In a 760 x 400 body picture the wheel arches are centred at (168, 335) and (603, 335)
(y down), where the game puts the separate wheel sprites."""

import math

from . import draw
from .draw import OUTLINE, WHITE

BODY_COLOURS = ["#1e88e5", "#e53935", "#fdd835", "#43a047", "#8e24aa"]
WHEEL_RIMS = ["#cfd8dc", "#ffca28", "#e53935", "#29b6f6", "#ab47bc"]
ARCHES = ((168, 335), (603, 335))


def body(ctx, w, h, c, style, lw):
    kx, ky = w / 760.0, h / 400.0
    ctx.save()
    ctx.scale(kx, ky)
    c = draw.rgb(c)
    roof = {1: (200, 560), 2: (210, 540), 3: (250, 520), 4: (190, 600), 5: (200, 560)}[style]
    # cabin
    ctx.move_to(roof[0] - 60, 170)
    ctx.curve_to(roof[0] - 20, 70, roof[0] + 10, 50, roof[0] + 60, 50)
    ctx.line_to(roof[1] - 60, 50)
    ctx.curve_to(roof[1] - 10, 50, roof[1] + 30, 90, roof[1] + 80, 170)
    ctx.close_path()
    draw.fill_stroke(ctx, c, lw)
    # windows
    ctx.move_to(roof[0] - 28, 165)
    ctx.curve_to(roof[0] - 4, 96, roof[0] + 20, 80, roof[0] + 64, 80)
    ctx.line_to((roof[0] + roof[1]) / 2 - 10, 80)
    ctx.line_to((roof[0] + roof[1]) / 2 - 10, 165)
    ctx.close_path()
    draw.fill_stroke(ctx, "#b3e5fc", lw * 0.8)
    ctx.move_to((roof[0] + roof[1]) / 2 + 10, 80)
    ctx.line_to(roof[1] - 60, 80)
    ctx.curve_to(roof[1] - 20, 80, roof[1] + 10, 110, roof[1] + 46, 165)
    ctx.line_to((roof[0] + roof[1]) / 2 + 10, 165)
    ctx.close_path()
    draw.fill_stroke(ctx, "#b3e5fc", lw * 0.8)
    draw.shine(ctx, roof[0] + 40, 110, 14, 24, 0.6)
    # lower body with wheel arches
    ctx.move_to(30, 180)
    ctx.curve_to(40, 160, 80, 160, 120, 160)
    ctx.line_to(680, 160)
    ctx.curve_to(720, 160, 745, 190, 745, 240)
    ctx.line_to(745, 300)
    ctx.curve_to(745, 330, 730, 335, 690, 335)
    ctx.line_to(690, 335)
    ctx.arc_negative(ARCHES[1][0], ARCHES[1][1], 78, 0, math.pi)
    ctx.line_to(246, 335)
    ctx.arc_negative(ARCHES[0][0], ARCHES[0][1], 78, 0, math.pi)
    ctx.line_to(50, 335)
    ctx.curve_to(25, 335, 18, 320, 18, 290)
    ctx.line_to(18, 220)
    ctx.curve_to(18, 200, 22, 188, 30, 180)
    ctx.close_path()
    draw.fill_stroke(ctx, c, lw)
    # details: door line, handle, lights, bumper
    ctx.move_to((roof[0] + roof[1]) / 2, 165)
    ctx.line_to((roof[0] + roof[1]) / 2, 320)
    draw.stroke(ctx, draw.darker(c, 0.35), lw * 0.6)
    for x in ((roof[0] + roof[1]) / 2 - 70, (roof[0] + roof[1]) / 2 + 30):
        draw.rounded_rect(ctx, x, 200, 40, 12, 6)
        draw.fill_stroke(ctx, draw.lighter(c, 0.5), lw * 0.5)
    draw.rounded_rect(ctx, 700, 190, 40, 30, 10)
    draw.fill_stroke(ctx, "#fff59d", lw * 0.7)
    draw.rounded_rect(ctx, 20, 200, 26, 30, 8)
    draw.fill_stroke(ctx, "#ef5350", lw * 0.7)
    draw.rounded_rect(ctx, 690, 272, 60, 22, 10)
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.7)
    draw.rounded_rect(ctx, 12, 272, 50, 22, 10)
    draw.fill_stroke(ctx, "#b0bec5", lw * 0.7)
    draw.shine(ctx, 380, 184, 250, 8, 0.35)
    # style extras
    if style == 2:
        for y in (240, 262):
            ctx.move_to(60, y)
            ctx.line_to(700, y)
        draw.stroke(ctx, WHITE, 10)
    elif style == 3:
        draw.polygon(ctx, [(40, 160), (30, 120), (110, 120), (120, 160)])  # spoiler
        draw.fill_stroke(ctx, draw.darker(c, 0.3), lw)
        draw.circle(ctx, 400, 250, 40)
        draw.fill_stroke(ctx, WHITE, lw * 0.6)
        draw.star(ctx, 400, 250, 28, 12)
        draw.fill(ctx, "#e53935")
    elif style == 4:
        for k in range(4):  # flames
            x = 470 + k * 60
            ctx.move_to(x, 300)
            ctx.curve_to(x - 10, 260, x + 30, 240, x + 10, 200)
            ctx.curve_to(x + 50, 240, x + 50, 280, x + 40, 300)
            ctx.close_path()
            draw.fill_stroke(ctx, "#ff7043", lw * 0.5)
    elif style == 5:
        for k in range(5):
            draw.star(ctx, 80 + k * 130 + (k % 2) * 20, 245 + (k % 2) * 25, 20, 9)
            draw.fill_stroke(ctx, "#fff176", lw * 0.4)
    ctx.restore()


def wheel(ctx, cx, cy, r, style, lw):
    draw.circle(ctx, cx, cy, r)
    draw.fill_stroke(ctx, "#263238", lw)
    draw.circle(ctx, cx, cy, r * 0.8)
    draw.stroke(ctx, "#455a64", lw * 0.6)
    rim = WHEEL_RIMS[(style - 1) % len(WHEEL_RIMS)]
    draw.circle(ctx, cx, cy, r * 0.55)
    draw.fill_stroke(ctx, rim, lw * 0.8)
    spokes = [5, 6, 3, 8, 4][(style - 1) % 5]
    for k in range(spokes):
        a = k * 2 * math.pi / spokes
        ctx.move_to(cx + math.cos(a) * r * 0.16, cy + math.sin(a) * r * 0.16)
        ctx.line_to(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5)
    draw.stroke(ctx, draw.darker(rim, 0.4), max(2, r * 0.1))
    if style == 4:
        draw.star(ctx, cx, cy, r * 0.4, r * 0.18)
        draw.fill(ctx, "#fff176")
    draw.circle(ctx, cx, cy, r * 0.15)
    draw.fill_stroke(ctx, "#eceff1", lw * 0.5)
    draw.shine(ctx, cx - r * 0.25, cy - r * 0.3, r * 0.15, r * 0.08, 0.5)


def paint(entry, ctx, w, h):
    lw = draw.line_width(w, h)
    if entry.has("body"):
        n = entry.number or 0
        c = entry.params.get("color") or BODY_COLOURS[(n - 1) % 5]
        body(ctx, w, h, c, n if n else 1, lw)
    elif entry.has("wheel"):
        style = int(entry.params.get("style", entry.number or 1))
        wheel(ctx, w / 2, h / 2, min(w, h) / 2 - lw, style, lw)
    else:
        raise ValueError("car look must be body or wheel")


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
