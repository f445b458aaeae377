"""Invisible zones: drop zones, scrub boxes and tap areas. The game shows them at
opacity 0, so only their size matters; they are drawn as a plain translucent rectangle
with a dashed edge so that they can be seen when debugging. The dimming picture of the
completion overlay is plain black (the game sets its opacity)."""

from . import draw


def paint(entry, ctx, w, h):
    if entry.has("dim"):
        # Black, fading out over its top 24 rows (48 points at the game's scale 2), so
        # the live strip along the top of the screen meets the dimmed place softly
        # instead of at a hard line across the picture.
        edge = min(24, h)
        ctx.rectangle(0, edge, w, h - edge)
        draw.fill(ctx, (0, 0, 0))
        draw.vgradient(ctx, 0, edge, (0, 0, 0), (0, 0, 0), 0.0, 1.0)
        ctx.rectangle(0, 0, w, edge)
        ctx.fill()
        return
    ctx.rectangle(0, 0, w, h)
    draw.fill(ctx, "#ff4081", 0.35)
    ctx.rectangle(1.5, 1.5, w - 3, h - 3)
    ctx.set_dash([6, 4])
    draw.stroke(ctx, "#c2185b", 3, 0.9)
    ctx.set_dash([])


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
