"""Shared drawing helpers: cairo canvases, the cartoon outline style, simple shapes and
the PNG/JPEG writers. Every family module paints through these, so the whole pack has
one look: bright flat colours, thick dark outlines, rounded shapes.

Coordinates are cairo's: origin at the top left, y down.
"""

import hashlib
import math
import os
import random

import cairo

OUTLINE = (0.17, 0.13, 0.24)
WHITE = (1, 1, 1)


# ---------------------------------------------------------------- colours

def rgb(value):
    """'#rrggbb' or an (r, g, b) tuple in 0..1 -> (r, g, b)."""
    if isinstance(value, tuple):
        return value
    v = value.lstrip("#")
    return tuple(int(v[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, (0, 0, 0), t)


PALETTE = {
    "red": "#e53935", "orange": "#fb8c00", "yellow": "#fdd835", "green": "#43a047",
    "lime": "#9ccc65", "teal": "#26a69a", "sky": "#4fc3f7", "blue": "#1e88e5",
    "purple": "#8e24aa", "pink": "#ec407a", "brown": "#8d6e63", "grey": "#9e9e9e",
    "cream": "#fff3e0", "wood": "#c68642", "mud": "#7b5230", "grass": "#7cc242",
}


def colour(name_or_hex):
    return rgb(PALETTE.get(name_or_hex, name_or_hex))


# ---------------------------------------------------------------- randomness

def rng(*keys):
    """A random generator seeded from the given keys: the same file always gets the
    same wobble, whatever order the pack is built in."""
    h = hashlib.sha256("|".join(str(k) for k in keys).encode()).digest()
    return random.Random(int.from_bytes(h[:8], "big"))


# ---------------------------------------------------------------- canvas

def canvas(w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def line_width(w, h, factor=1.0):
    """Outline thickness for a picture of this size: thick on small icons, not
    overwhelming on big pictures."""
    return max(2.5, min(7.0, min(w, h) / 20.0)) * factor


def turned(surface, degrees):
    """The picture stored for a sprite the game turns `degrees` clockwise: the upright
    drawing turned back counter-clockwise."""
    degrees %= 360
    if degrees == 0:
        return surface
    w, h = surface.get_width(), surface.get_height()
    if degrees in (90, 270):
        out = cairo.ImageSurface(cairo.FORMAT_ARGB32, h, w)
    elif degrees == 180:
        out = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    else:
        raise ValueError("only quarter turns are supported")
    ctx = cairo.Context(out)
    if degrees == 90:
        ctx.translate(0, w)
        ctx.rotate(-math.pi / 2)
    elif degrees == 180:
        ctx.translate(w, h)
        ctx.rotate(math.pi)
    else:
        ctx.translate(h, 0)
        ctx.rotate(math.pi / 2)
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint()
    return out


def save_png(surface, path):
    surface.flush()
    surface.write_to_png(path)


def save_jpg(surface, path, quality=90):
    from PIL import Image
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    data = bytes(surface.get_data())
    stride = surface.get_stride()
    img = Image.frombuffer("RGBA", (w, h), data, "raw", "BGRA", stride, 1).convert("RGB")
    img.save(path, "JPEG", quality=quality, optimize=False, progressive=False)


def render(entry, out_dir, paint):
    """Paints one picture of the manifest and writes it under its name."""
    turn = int(entry.params.get("turn", "0"))
    w, h = entry.width, entry.height
    if turn % 180 == 90:
        w, h = h, w
    surface, ctx = canvas(w, h)
    if "within" in entry.params:
        # Drawn inside a part of its box only (fractions x0,y0,x1,y1 of the upright
        # picture, from the top left): where the game lays it over something that
        # must stay in front of it, or beside a picture it must keep step with.
        x0, y0, x1, y1 = (float(v) for v in entry.params["within"].split(","))
        ctx.translate(x0 * w, y0 * h)
        paint(entry, ctx, (x1 - x0) * w, (y1 - y0) * h)
    else:
        paint(entry, ctx, w, h)
    surface = turned(surface, turn)
    path = os.path.join(out_dir, entry.name)
    if entry.kind == "jpg":
        save_jpg(surface, path)
    else:
        save_png(surface, path)


# ---------------------------------------------------------------- paths

def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star(ctx, cx, cy, r_out, r_in, n=5, start=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = start + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)


def smooth_closed(ctx, pts):
    """A smooth closed curve through the points (Catmull-Rom as Bezier segments)."""
    n = len(pts)
    ctx.move_to(*pts[0])
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    ctx.close_path()


def blob_points(r, cx, cy, rx, ry, n=10, jitter=0.25, phase=None):
    phase = r.uniform(0, math.pi * 2) if phase is None else phase
    pts = []
    for i in range(n):
        a = phase + i * 2 * math.pi / n
        k = 1 + r.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def blob(ctx, r, cx, cy, rx, ry, n=10, jitter=0.25):
    smooth_closed(ctx, blob_points(r, cx, cy, rx, ry, n, jitter))


def cloud_shape(ctx, cx, cy, w, h, bumps=5):
    """A cartoon cloud: a row of overlapping circles over a flat-ish base."""
    r = h / 2.2
    for i in range(bumps):
        t = i / (bumps - 1) if bumps > 1 else 0.5
        x = cx - w / 2 + r + t * (w - 2 * r)
        lift = math.sin(t * math.pi) * h * 0.28
        circle(ctx, x, cy - lift, r * (0.8 + 0.4 * math.sin(t * math.pi)))


# ---------------------------------------------------------------- paint

def set_colour(ctx, c, alpha=1.0):
    c = rgb(c)
    ctx.set_source_rgba(c[0], c[1], c[2], alpha)


def fill_stroke(ctx, fill, lw, outline=OUTLINE, alpha=1.0, outline_alpha=None):
    """Fills the current path and outlines it, cartoon style."""
    set_colour(ctx, fill, alpha)
    ctx.fill_preserve()
    if lw > 0:
        set_colour(ctx, outline, alpha if outline_alpha is None else outline_alpha)
        ctx.set_line_width(lw)
        ctx.stroke()
    else:
        ctx.new_path()


def fill(ctx, c, alpha=1.0):
    set_colour(ctx, c, alpha)
    ctx.fill()


def stroke(ctx, c, lw, alpha=1.0):
    set_colour(ctx, c, alpha)
    ctx.set_line_width(lw)
    ctx.stroke()


def vgradient(ctx, y0, y1, c0, c1, alpha0=1.0, alpha1=1.0):
    g = cairo.LinearGradient(0, y0, 0, y1)
    a, b = rgb(c0), rgb(c1)
    g.add_color_stop_rgba(0, a[0], a[1], a[2], alpha0)
    g.add_color_stop_rgba(1, b[0], b[1], b[2], alpha1)
    ctx.set_source(g)


def radial(ctx, cx, cy, r, c0, c1, alpha0=1.0, alpha1=1.0):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    a, b = rgb(c0), rgb(c1)
    g.add_color_stop_rgba(0, a[0], a[1], a[2], alpha0)
    g.add_color_stop_rgba(1, b[0], b[1], b[2], alpha1)
    ctx.set_source(g)


def shine(ctx, cx, cy, rx, ry, alpha=0.45):
    """The white gloss highlight on the top left of a shape."""
    ctx.save()
    ellipse(ctx, cx, cy, rx, ry)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()
    ctx.restore()


def shadow(ctx, cx, cy, rx, ry, alpha=0.25):
    ctx.save()
    ellipse(ctx, cx, cy, rx, ry)
    ctx.set_source_rgba(0, 0, 0, alpha)
    ctx.fill()
    ctx.restore()


def face(ctx, cx, cy, size, smile=True):
    """Two dot eyes and a smile: the little faces on characters and friendly props."""
    e = size * 0.09
    for dx in (-size * 0.2, size * 0.2):
        circle(ctx, cx + dx, cy - size * 0.08, e)
        fill(ctx, OUTLINE)
        circle(ctx, cx + dx + e * 0.35, cy - size * 0.08 - e * 0.35, e * 0.35)
        fill(ctx, WHITE)
    ctx.new_path()
    if smile:
        ctx.arc(cx, cy + size * 0.02, size * 0.22, math.pi * 0.15, math.pi * 0.85)
    else:
        ctx.arc(cx, cy + size * 0.3, size * 0.18, math.pi * 1.2, math.pi * 1.8)
    stroke(ctx, OUTLINE, max(2, size * 0.06))


def sparkle(ctx, cx, cy, r, c=WHITE, alpha=0.95):
    """A four-pointed twinkle."""
    star(ctx, cx, cy, r, r * 0.28, n=4)
    set_colour(ctx, c, alpha)
    ctx.fill()


def tiles(ctx, x, y, w, h, size, c1, c2, grout=None, lw=2):
    """A tiled wall or floor."""
    rows = int(math.ceil(h / size))
    cols = int(math.ceil(w / size))
    for j in range(rows):
        for i in range(cols):
            ctx.rectangle(x + i * size, y + j * size, size, size)
            set_colour(ctx, c1 if (i + j) % 2 == 0 else c2)
            ctx.fill()
    if grout:
        set_colour(ctx, grout)
        ctx.set_line_width(lw)
        for i in range(cols + 1):
            ctx.move_to(x + i * size, y)
            ctx.line_to(x + i * size, y + h)
        for j in range(rows + 1):
            ctx.move_to(x, y + j * size)
            ctx.line_to(x + w, y + j * size)
        ctx.stroke()


def planks(ctx, x, y, w, h, plank_h, c, r):
    """Wooden floor boards."""
    n = int(math.ceil(h / plank_h))
    for j in range(n):
        shade = 0.92 + 0.16 * r.random()
        ctx.rectangle(x, y + j * plank_h, w, plank_h)
        set_colour(ctx, mix(c, (0, 0, 0), 1 - shade) if shade < 1 else mix(c, WHITE, shade - 1))
        ctx.fill()
        off = r.uniform(0, 160)
        xx = x - off
        while xx < x + w:
            ctx.move_to(xx, y + j * plank_h)
            ctx.line_to(xx, y + (j + 1) * plank_h)
            xx += r.uniform(140, 260)
        ctx.move_to(x, y + j * plank_h)
        ctx.line_to(x + w, y + j * plank_h)
        stroke(ctx, darker(c, 0.35), 2, 0.8)


def fit_size(ctx, s, size, max_width, family="Quicksand", bold=True):
    """The largest size up to `size` at which `s`, with the outline text() draws around
    it, is at most `max_width` wide: a word never runs off its picture's edges."""
    ctx.save()
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    width = ctx.text_extents(s).width
    ctx.restore()
    outline = size * 0.16
    if width + outline <= max_width:
        return size
    return size * max_width / (width + outline)


def text(ctx, s, cx, cy, size, fill_c=WHITE, outline_c=OUTLINE, lw=None, family="Quicksand",
         bold=True):
    """Centred outlined text (the title and splash only: the game pictures carry no words)."""
    ctx.save()
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    ctx.move_to(x, y)
    ctx.text_path(s)
    set_colour(ctx, outline_c)
    ctx.set_line_width(lw if lw is not None else size * 0.16)
    ctx.stroke_preserve()
    set_colour(ctx, fill_c)
    ctx.fill()
    ctx.restore()
