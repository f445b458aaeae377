"""The game's name: the splash picture, the title art of the main screen and the
desktop window's icon. The first two are the only pictures with words, drawn in the
pack's font with bubbles around them."""

from . import draw
from .draw import OUTLINE, WHITE


def icon(ctx, w, h):
    """A yellow sponge in a ring of bubbles on a sky tile: reads at 32 pixels too."""
    lw = max(3.0, w / 28)
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, w * 0.2)
    draw.vgradient(ctx, 0, h, "#4fc3f7", "#0288d1")
    ctx.fill_preserve()
    draw.stroke(ctx, OUTLINE, lw)
    ctx.save()
    ctx.translate(w / 2, h * 0.56)
    ctx.rotate(-0.25)
    sw, sh = w * 0.56, h * 0.36
    draw.rounded_rect(ctx, -sw / 2, -sh / 2, sw, sh, sh * 0.28)
    draw.fill_stroke(ctx, "#ffca28", lw)
    draw.rounded_rect(ctx, -sw / 2, sh * 0.12, sw, sh * 0.38, sh * 0.2)
    draw.fill_stroke(ctx, "#43a047", lw)
    for dx, dy, rr in ((-0.3, -0.22, 0.05), (0.05, -0.28, 0.04), (0.28, -0.12, 0.05), (-0.08, -0.05, 0.035)):
        draw.circle(ctx, dx * sw, dy * sh * 1.6, rr * w)
        draw.fill(ctx, "#f9a825")
    ctx.restore()
    for cx, cy, rr in ((0.24, 0.24, 0.1), (0.5, 0.17, 0.07), (0.76, 0.27, 0.09), (0.82, 0.74, 0.06)):
        draw.circle(ctx, cx * w, cy * h, rr * w)
        draw.fill_stroke(ctx, WHITE, lw * 0.6, outline="#01579b", alpha=0.9)
        draw.shine(ctx, (cx - rr * 0.3) * w, (cy - rr * 0.3) * h, rr * w * 0.3, rr * w * 0.22, 0.9)
    draw.sparkle(ctx, w * 0.2, h * 0.78, w * 0.08)


def paint(entry, ctx, w, h):
    r = draw.rng(entry.name)
    if entry.has("icon"):
        icon(ctx, w, h)
        return
    if entry.has("splash"):
        draw.rounded_rect(ctx, 10, 10, w - 20, h - 20, 40)
        draw.fill_stroke(ctx, "#e1f5fe", 6)
        from .characters import kid
        ctx.save()
        ctx.translate(16, 40)
        kid(ctx, 160, 220, "sponge")
        ctx.restore()
        size = draw.fit_size(ctx, "bleton", 70, w * 0.62)
        draw.text(ctx, "Scrub", w * 0.64, h * 0.38, size, "#29b6f6")
        draw.text(ctx, "bleton", w * 0.64, h * 0.66, size, "#ffca28")
    else:
        size = draw.fit_size(ctx, "Scrubbleton", 84, w - 28)
        draw.text(ctx, "Scrubbleton", w / 2, h * 0.52, size, "#ffca28", lw=14)
        draw.text(ctx, "Scrubbleton", w / 2, h * 0.52, size, "#ffca28", outline_c="#ffffff", lw=4)
    for _ in range(9):
        x, y = r.uniform(20, w - 20), r.uniform(16, h - 16)
        rr = r.uniform(7, 15)
        draw.circle(ctx, x, y, rr)
        draw.fill_stroke(ctx, WHITE, 2.5, outline="#4fc3f7", alpha=0.8)
        draw.shine(ctx, x - rr * 0.3, y - rr * 0.3, rr * 0.25, rr * 0.18, 0.9)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
