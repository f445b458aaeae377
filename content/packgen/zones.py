"""Invisible zones: drop zones, scrub boxes and tap areas. The game shows them at
opacity 0, so only their size matters; they are drawn as a plain translucent rectangle
with a dashed edge so that they can be seen when debugging. The dimming picture of the
completion overlay is a soft vignette (the game sets its opacity)."""

import math

from . import draw


def paint(entry, ctx, w, h):
    if entry.has("dim"):
        dim(ctx, w, h)
        return
    ctx.rectangle(0, 0, w, h)
    draw.fill(ctx, "#ff4081", 0.35)
    ctx.rectangle(1.5, 1.5, w - 3, h - 3)
    ctx.set_dash([6, 4])
    draw.stroke(ctx, "#c2185b", 3, 0.9)
    ctx.set_dash([])


# The dimming picture's darkest shade (the game shows it at opacity 150 of 255).
DIM_COLOUR = (0.07, 0.05, 0.16)
DIM_MOST = 0.8


def dim(ctx, w, h):
    """A soft vignette for the celebration. The game centres the picture on the
    screen's bottom-left corner at twice its size, so its top-right quarter is what is
    seen: the screen's point (X, Y) shows the picture's (w/2 + X/2, h/2 - Y/2). The
    middle of the screen stays light, so the balloons rising through it read bright;
    the dim deepens towards the sides and the bottom and fades out towards the
    picture's top edge, so the live strip above it meets no band. Mirrored into the
    other quarters, which lie off screen."""
    surface = ctx.get_target()
    surface.flush()
    stride = surface.get_stride()
    data = surface.get_data()
    cr, cg, cb = (int(round(c * 255)) for c in DIM_COLOUR)
    screen_w, screen_h = w, h  # the quarter seen covers w x h design points
    for py in range(h):
        Y = abs(h / 2 - py) * 2
        top_fade = min(1.0, max(0.0, (screen_h - Y) / (screen_h * 0.35)))
        top_fade = top_fade * top_fade * (3 - 2 * top_fade)
        row = bytearray(stride)
        for px in range(w):
            X = abs(px - w / 2) * 2
            # distance from the screen's middle, 1 at the sides' middles
            dx = (X - screen_w / 2) / (screen_w / 2)
            dy = (Y - screen_h * 0.55) / (screen_h * 0.55)
            d = math.sqrt(dx * dx + dy * dy)
            t = min(1.0, max(0.0, (d - 0.3) / 0.9))
            a = DIM_MOST * t * t * (3 - 2 * t) * top_fade
            alpha = int(round(a * 255))
            # cairo's ARGB32 is premultiplied, little-endian B, G, R, A
            o = px * 4
            row[o] = cb * alpha // 255
            row[o + 1] = cg * alpha // 255
            row[o + 2] = cr * alpha // 255
            row[o + 3] = alpha
        data[py * stride:(py + 1) * stride] = row
    surface.mark_dirty()


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
