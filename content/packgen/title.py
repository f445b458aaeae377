"""The game's name: the splash picture and the title art of the main screen. These are
the only pictures with words, drawn in the pack's font with bubbles around them."""

from . import draw
from .draw import OUTLINE, WHITE


def paint(entry, ctx, w, h):
    r = draw.rng(entry.name)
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
