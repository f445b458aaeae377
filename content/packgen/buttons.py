"""Buttons: the round settings-panel and frame buttons (gear, menu, sound on/off, more,
share, rate-us star, home, back arrow), the play button, the tool buttons of the
aeroplane panel and the car wash, the close-ups' small buttons, and the car
decoration's toggles and list swatches."""

import math

import cairo

from . import draw
from .draw import OUTLINE, WHITE

FACE = {"gear": "#7e57c2", "menu": "#26a69a", "sound-on": "#43a047", "sound-off": "#e53935",
        "more": "#fb8c00", "share": "#1e88e5", "rate": "#fdd835", "home": "#ec407a",
        "back": "#29b6f6"}


def round_face(ctx, w, h, c, lw):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - lw
    draw.circle(ctx, cx, cy + lw * 0.6, r)
    draw.fill(ctx, draw.darker(c, 0.35))
    draw.circle(ctx, cx, cy, r)
    draw.fill_stroke(ctx, c, lw)
    draw.circle(ctx, cx, cy, r * 0.82)
    draw.stroke(ctx, draw.lighter(c, 0.35), lw * 0.6)
    draw.shine(ctx, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.18, 0.4)
    return cx, cy, r


def icon_fill(ctx, lw, c=WHITE):
    draw.fill_stroke(ctx, c, lw * 0.7)


def gear(ctx, cx, cy, r, lw):
    teeth = 8
    pts = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        rr = r * (0.62 if i % 2 == 0 else 0.46)
        pts.append((cx + math.cos(a - 0.15) * rr, cy + math.sin(a - 0.15) * rr))
        pts.append((cx + math.cos(a + 0.15) * rr, cy + math.sin(a + 0.15) * rr))
    draw.polygon(ctx, pts)
    icon_fill(ctx, lw)
    draw.circle(ctx, cx, cy, r * 0.2)
    draw.fill_stroke(ctx, FACE["gear"], lw * 0.6)


def menu(ctx, cx, cy, r, lw):
    for dy in (-0.3, 0, 0.3):
        draw.rounded_rect(ctx, cx - r * 0.45, cy + dy * r - r * 0.09, r * 0.9, r * 0.18, r * 0.09)
        icon_fill(ctx, lw)


def speaker(ctx, cx, cy, r, lw, on):
    draw.polygon(ctx, [(cx - r * 0.5, cy - r * 0.18), (cx - r * 0.28, cy - r * 0.18), (cx, cy - r * 0.45),
                       (cx, cy + r * 0.45), (cx - r * 0.28, cy + r * 0.18), (cx - r * 0.5, cy + r * 0.18)])
    icon_fill(ctx, lw)
    if on:
        for k in (0.25, 0.45):
            ctx.new_sub_path()
            ctx.arc(cx + r * 0.05, cy, r * k, -0.8, 0.8)
            draw.stroke(ctx, OUTLINE, r * 0.14)
            ctx.new_sub_path()
            ctx.arc(cx + r * 0.05, cy, r * k, -0.8, 0.8)
            draw.stroke(ctx, WHITE, r * 0.08)
    else:
        for s in (1, -1):
            ctx.move_to(cx + r * 0.15, cy - r * 0.22 * s)
            ctx.line_to(cx + r * 0.55, cy + r * 0.22 * s)
        draw.stroke(ctx, OUTLINE, r * 0.16)
        for s in (1, -1):
            ctx.move_to(cx + r * 0.15, cy - r * 0.22 * s)
            ctx.line_to(cx + r * 0.55, cy + r * 0.22 * s)
        draw.stroke(ctx, WHITE, r * 0.09)


def more(ctx, cx, cy, r, lw):
    for dx in (-0.32, 0.32):
        for dy in (-0.32, 0.32):
            draw.rounded_rect(ctx, cx + dx * r - r * 0.22, cy + dy * r - r * 0.22, r * 0.44, r * 0.44, r * 0.1)
            icon_fill(ctx, lw)


def share(ctx, cx, cy, r, lw):
    pts = [(cx + r * 0.32, cy - r * 0.35), (cx - r * 0.32, cy), (cx + r * 0.32, cy + r * 0.35)]
    ctx.move_to(*pts[0])
    ctx.line_to(*pts[1])
    ctx.line_to(*pts[2])
    draw.stroke(ctx, OUTLINE, r * 0.2)
    ctx.move_to(*pts[0])
    ctx.line_to(*pts[1])
    ctx.line_to(*pts[2])
    draw.stroke(ctx, WHITE, r * 0.1)
    for p in pts:
        draw.circle(ctx, p[0], p[1], r * 0.17)
        icon_fill(ctx, lw)


def rate(ctx, cx, cy, r, lw):
    draw.star(ctx, cx, cy + r * 0.04, r * 0.6, r * 0.27)
    draw.fill_stroke(ctx, "#ff7043", lw * 0.7)
    draw.shine(ctx, cx - r * 0.12, cy - r * 0.12, r * 0.1, r * 0.06, 0.6)


def home(ctx, cx, cy, r, lw):
    draw.polygon(ctx, [(cx, cy - r * 0.5), (cx + r * 0.52, cy - r * 0.02), (cx + r * 0.36, cy - r * 0.02),
                       (cx + r * 0.36, cy + r * 0.45), (cx - r * 0.36, cy + r * 0.45),
                       (cx - r * 0.36, cy - r * 0.02), (cx - r * 0.52, cy - r * 0.02)])
    icon_fill(ctx, lw)
    draw.rounded_rect(ctx, cx - r * 0.1, cy + r * 0.12, r * 0.2, r * 0.33, r * 0.05)
    draw.fill_stroke(ctx, FACE["home"], lw * 0.5)


def back(ctx, cx, cy, r, lw):
    draw.polygon(ctx, [(cx - r * 0.52, cy), (cx, cy - r * 0.45), (cx, cy - r * 0.18), (cx + r * 0.48, cy - r * 0.18),
                       (cx + r * 0.48, cy + r * 0.18), (cx, cy + r * 0.18), (cx, cy + r * 0.45)])
    icon_fill(ctx, lw)


def play(ctx, w, h, lw):
    draw.rounded_rect(ctx, lw, lw + 4, w - 2 * lw, h - 2 * lw - 4, (h - 2 * lw) / 2)
    draw.fill(ctx, "#2e7d32")
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw - 6, (h - 2 * lw) / 2)
    draw.fill_stroke(ctx, "#66bb6a", lw)
    draw.shine(ctx, w * 0.35, h * 0.28, w * 0.22, h * 0.1, 0.45)
    cx, cy = w / 2, h / 2 - 3
    draw.polygon(ctx, [(cx - h * 0.2, cy - h * 0.28), (cx + h * 0.3, cy), (cx - h * 0.2, cy + h * 0.28)])
    draw.fill_stroke(ctx, WHITE, lw)


def tool_icon(ctx, cx, cy, r, lw, icon):
    """A small picture of the tool inside its button."""
    from . import tools
    sizes = {"shower": None, "dryer": ("hairdryer", 240, 260), "puddle": ("stick-brush", 130, 320),
             "net": ("duster", 140, 180), "scratch": ("grinder", 140, 260), "brush": ("car-brush", 160, 160),
             "spray": ("spray", 110, 170), "polish": ("polisher", 160, 160)}
    if icon == "shower":
        draw.circle(ctx, cx - r * 0.1, cy - r * 0.15, r * 0.36)
        draw.fill_stroke(ctx, "#eceff1", lw * 0.7)
        ctx.move_to(cx + r * 0.15, cy - r * 0.4)
        ctx.curve_to(cx + r * 0.5, cy - r * 0.6, cx + r * 0.6, cy - r * 0.2, cx + r * 0.55, cy + r * 0.1)
        draw.stroke(ctx, OUTLINE, r * 0.18)
        for dx in (-0.35, -0.1, 0.15):
            ctx.move_to(cx + dx * r, cy + r * 0.3)
            ctx.line_to(cx + dx * r - r * 0.05, cy + r * 0.55)
        draw.stroke(ctx, "#b3e5fc", r * 0.1)
        return
    if icon in CROPPED:
        # A long tool (a gun on a hose) shown by the part a child holds: the picture
        # drawn whole at its own size, cut to that part.
        parts = CROPPED[icon]
        span_w = max(p[7] + p[5] / 2 for p in parts) - min(p[7] - p[5] / 2 for p in parts)
        span_h = max(p[8] + p[6] / 2 for p in parts) - min(p[8] - p[6] / 2 for p in parts)
        k = (r * 1.4) / max(span_w, span_h)
        for look, tw, th, x0, y0, cw, ch, dx, dy in parts:
            ctx.save()
            ctx.translate(cx + (dx - cw / 2) * k, cy + (dy - ch / 2) * k)
            ctx.scale(k, k)
            ctx.rectangle(0, 0, cw, ch)
            ctx.clip()
            ctx.translate(-x0, -y0)
            tools.LOOKS[look](ctx, _Fake(look), tw, th, draw.line_width(tw, th) * 1.3)
            ctx.restore()
        return
    look, tw, th = sizes[icon]
    k = (r * 1.35) / max(tw, th)
    ctx.save()
    ctx.translate(cx - tw * k / 2, cy - th * k / 2)
    ctx.scale(k, k)
    tools.LOOKS[look](ctx, _Fake(look), tw, th, draw.line_width(tw, th) * 1.3)
    ctx.restore()


# The garage's station buttons show the tool each one brings: (tool look, its picture's
# size, the part shown (x, y, w, h), that part's middle from the icon's middle).
CROPPED = {
    "washer": [("pressure-washer", 1900, 220, 168, 0, 330, 170, 0, 0)],
    "blower": [("air-blower", 1780, 260, 150, 0, 400, 136, 0, 0)],
    "polisher": [("shine-sprayer", 1608, 160, 330, 0, 230, 160, 50, 20),
                 ("polisher", 160, 160, 0, 0, 160, 160, -50, -20)],
}


class _Fake:
    """Stands in for a manifest entry when a tool picture is drawn as an icon."""

    def __init__(self, look):
        self.name = "icon-" + look
        self.params = {}
        self.words = [look]


def flush(ctx, w, h, lw):
    cx, cy, r = round_face(ctx, w, h, "#b0bec5", lw)
    draw.circle(ctx, cx, cy, r * 0.5)
    draw.fill_stroke(ctx, "#eceff1", lw * 0.7)
    for dx in (-0.18, 0.18):
        draw.circle(ctx, cx + dx * r, cy, r * 0.12)
        draw.fill(ctx, "#29b6f6")


def tap_handle(ctx, w, h, lw):
    cx, cy, r = round_face(ctx, w, h, "#4fc3f7", lw)
    for a in (0, math.pi / 2):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a + math.pi / 4)
        draw.rounded_rect(ctx, -r * 0.6, -r * 0.14, r * 1.2, r * 0.28, r * 0.14)
        draw.fill_stroke(ctx, "#eceff1", lw * 0.7)
        ctx.restore()
    draw.circle(ctx, cx, cy, r * 0.2)
    draw.fill_stroke(ctx, "#1e88e5", lw * 0.6)


def valve(ctx, w, h, lw):
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - lw
    draw.circle(ctx, cx, cy, r)
    draw.fill_stroke(ctx, "#e53935", lw)
    draw.circle(ctx, cx, cy, r * 0.7)
    draw.fill(ctx, (0, 0, 0), 0)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a) * r * 0.85, cy + math.sin(a) * r * 0.85)
    draw.stroke(ctx, OUTLINE, r * 0.3)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a) * r * 0.85, cy + math.sin(a) * r * 0.85)
    draw.stroke(ctx, "#ef9a9a", r * 0.16)
    draw.circle(ctx, cx, cy, r * 0.22)
    draw.fill_stroke(ctx, "#b71c1c", lw * 0.6)


def toggle(ctx, w, h, lw, icon, opened):
    c = "#ffb300" if opened else "#90a4ae"
    draw.rounded_rect(ctx, lw, lw + 4, w - 2 * lw, h - 2 * lw - 4, 26)
    draw.fill(ctx, draw.darker(c, 0.35))
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw - 6, 26)
    draw.fill_stroke(ctx, c, lw)
    draw.shine(ctx, w * 0.35, h * 0.25, w * 0.2, h * 0.08, 0.4)
    from . import car
    if icon == "car":
        ctx.save()
        k = (w * 0.62) / 760
        ctx.translate(w * 0.14, h * 0.16)
        ctx.scale(k, k)
        car.body(ctx, 760, 400, "#e53935", 1, draw.line_width(760, 400) * 1.8)
        car.wheel(ctx, 168, 335, 62, 1, 10)
        car.wheel(ctx, 603, 335, 62, 1, 10)
        ctx.restore()
    else:
        car.wheel(ctx, w * 0.42, h * 0.46, h * 0.32, 2, lw)
    # a chevron: down when open (the list is showing), up when closed
    x, y = w * 0.84, h * 0.46
    s = 1 if opened else -1
    ctx.move_to(x - 9, y - 5 * s)
    ctx.line_to(x, y + 5 * s)
    ctx.line_to(x + 9, y - 5 * s)
    draw.stroke(ctx, OUTLINE, 7)
    ctx.move_to(x - 9, y - 5 * s)
    ctx.line_to(x, y + 5 * s)
    ctx.line_to(x + 9, y - 5 * s)
    draw.stroke(ctx, WHITE, 3.5)


def swatch(ctx, entry, w, h, lw):
    """Car decoration list buttons: 1..5 show the bodies, 6..10 the wheels."""
    from . import car
    n = entry.number
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 22)
    draw.fill_stroke(ctx, "#fff8e1", lw)
    if n <= 5:
        k = (w * 0.8) / 760
        ctx.save()
        ctx.translate(w * 0.1, h * 0.22)
        ctx.scale(k, k)
        car.body(ctx, 760, 400, car.BODY_COLOURS[n - 1], n, draw.line_width(760, 400) * 2)
        car.wheel(ctx, 168, 335, 62, 1, 12)
        car.wheel(ctx, 603, 335, 62, 1, 12)
        ctx.restore()
    else:
        car.wheel(ctx, w / 2, h / 2, min(w, h) * 0.36, n - 5, lw)


def paint(entry, ctx, w, h):
    lw = draw.line_width(w, h)
    words = entry.words
    if "play" in words:
        play(ctx, w, h, lw)
    elif "tool" in words:
        c = {"shower": "#4fc3f7", "dryer": "#f06292", "puddle": "#66bb6a", "net": "#ffb74d",
             "scratch": "#9575cd", "brush": "#42a5f5", "spray": "#26c6da", "polish": "#ab47bc",
             "washer": "#26c6da", "blower": "#f06292", "polisher": "#ab47bc"}
        icon = entry.params["icon"]
        cx, cy, r = round_face(ctx, w, h, c[icon], lw)
        draw.circle(ctx, cx, cy, r * 0.74)
        draw.fill(ctx, WHITE, 0.85)
        tool_icon(ctx, cx, cy, r, lw, icon)
    elif "flush" in words:
        flush(ctx, w, h, lw)
    elif "tap-handle" in words:
        tap_handle(ctx, w, h, lw)
    elif "valve" in words:
        valve(ctx, w, h, lw)
    elif "toggle" in words:
        toggle(ctx, w, h, lw, entry.params["icon"], "open" in words)
    elif "swatch" in words:
        swatch(ctx, entry, w, h, lw)
    else:
        kind = next(k for k in words if k in FACE)
        cx, cy, r = round_face(ctx, w, h, FACE[kind], lw)
        if kind == "gear":
            gear(ctx, cx, cy, r, lw)
        elif kind == "menu":
            menu(ctx, cx, cy, r, lw)
        elif kind in ("sound-on", "sound-off"):
            speaker(ctx, cx, cy, r, lw, kind == "sound-on")
        else:
            {"more": more, "share": share, "rate": rate, "home": home, "back": back}[kind](ctx, cx, cy, r, lw)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
