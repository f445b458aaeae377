"""The cloud bank that covers the town map while it zooms out and then drifts away."""

from . import draw


def paint(entry, ctx, w, h):
    r = draw.rng(entry.name)
    draw.rounded_rect(ctx, w * 0.18, h * 0.15, w * 0.64, h * 0.7, 120)
    draw.fill(ctx, (1, 1, 1))
    for _ in range(26):
        rr = r.uniform(90, 160)
        x, y = r.uniform(rr + 4, w - rr - 4), r.uniform(rr + 4, h - rr - 4)
        draw.circle(ctx, x, y, rr)
        draw.fill(ctx, (1, 1, 1))
    for _ in range(14):
        x, y = r.uniform(w * 0.15, w * 0.85), r.uniform(h * 0.1, h * 0.9)
        draw.circle(ctx, x, y, r.uniform(50, 90))
        draw.fill(ctx, "#e3f2fd", 0.7)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
