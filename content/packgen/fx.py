"""Particle textures and small effect sprites: soft dots, stars, sparks, drops,
bubbles, puffs, the white balloon (tinted by the game) and the oven's shine."""

import math

import cairo

from . import draw


def _balloon(ctx, w, h):
    cx, cy, rx, ry = w / 2, h * 0.4, w * 0.3, h * 0.34
    ctx.move_to(cx, cy + ry)
    ctx.curve_to(cx - 4, cy + ry + 8, cx + 6, cy + ry + 14, cx, h - 2)
    draw.stroke(ctx, (0.85, 0.85, 0.85), 2)
    draw.ellipse(ctx, cx, cy, rx, ry)
    draw.fill_stroke(ctx, (1, 1, 1), 2.5, outline=(0.55, 0.55, 0.6))
    draw.polygon(ctx, [(cx - 4, cy + ry + 5), (cx + 4, cy + ry + 5), (cx, cy + ry - 1)])
    draw.fill_stroke(ctx, (1, 1, 1), 1.5, outline=(0.55, 0.55, 0.6))
    draw.shine(ctx, cx - rx * 0.4, cy - ry * 0.4, rx * 0.25, ry * 0.3, 0.6)


def paint(entry, ctx, w, h):
    cx, cy = w / 2, h / 2
    if entry.has("balloon"):
        _balloon(ctx, w, h)
    elif entry.has("star"):
        draw.star(ctx, cx, cy, w * 0.46, w * 0.2)
        draw.fill(ctx, (1, 1, 1))
    elif entry.has("dot"):
        draw.radial(ctx, cx, cy, w / 2, (1, 1, 1), (1, 1, 1), 1.0, 0.0)
        ctx.paint()
    elif entry.has("spark"):
        draw.radial(ctx, cx, cy, w / 2, (1, 1, 1), (1, 1, 1), 1.0, 0.0)
        ctx.paint()
        draw.sparkle(ctx, cx, cy, w * 0.48)
    elif entry.has("drop"):
        ctx.move_to(cx, 1)
        ctx.curve_to(cx + w * 0.1, h * 0.3, cx + w * 0.42, h * 0.5, cx + w * 0.42, h * 0.66)
        ctx.arc(cx, h * 0.66, w * 0.42, 0, math.pi)
        ctx.curve_to(cx - w * 0.42, h * 0.5, cx - w * 0.1, h * 0.3, cx, 1)
        ctx.close_path()
        if entry.name.startswith("fx_"):
            draw.fill(ctx, (1, 1, 1), 0.95)
        else:
            draw.fill_stroke(ctx, "#4fc3f7", 2, outline="#0277bd")
            draw.shine(ctx, cx - w * 0.12, h * 0.62, w * 0.09, h * 0.12, 0.7)
    elif entry.has("bubble"):
        draw.circle(ctx, cx, cy, w * 0.44)
        draw.fill(ctx, (1, 1, 1), 0.25)
        draw.circle(ctx, cx, cy, w * 0.44)
        draw.stroke(ctx, (1, 1, 1), 2.5, 0.9)
        draw.shine(ctx, cx - w * 0.16, cy - w * 0.16, w * 0.1, w * 0.07, 0.9)
    elif entry.has("puff"):
        r = draw.rng(entry.name)
        for _ in range(5):
            draw.circle(ctx, cx + r.uniform(-w * 0.15, w * 0.15), cy + r.uniform(-h * 0.15, h * 0.15),
                        w * r.uniform(0.2, 0.3))
            draw.radial(ctx, cx, cy, w / 2, (1, 1, 1), (1, 1, 1), 0.8, 0.0)
            ctx.fill()
    elif entry.has("shine"):
        # A big twinkle that spins away when the oven is clean: a solid glow out to
        # 0.45 of its width, so the grease under it (kept inside that circle) is
        # hidden whatever the turn, then a soft edge.
        draw.circle(ctx, cx, cy, w * 0.5)
        grad = cairo.RadialGradient(cx, cy, 0, cx, cy, w * 0.5)
        grad.add_color_stop_rgba(0, 1, 1, 0.97, 1)
        grad.add_color_stop_rgba(0.9, 1, 0.98, 0.75, 1)
        grad.add_color_stop_rgba(1, 1, 0.96, 0.6, 0)
        ctx.set_source(grad)
        ctx.fill()
        draw.sparkle(ctx, cx, cy, w * 0.48, "#fffde7")
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.pi / 4)
        draw.sparkle(ctx, 0, 0, w * 0.3, "#ffffff")
        ctx.restore()
        r = draw.rng(entry.name)
        for _ in range(6):
            draw.sparkle(ctx, r.uniform(w * 0.15, w * 0.85), r.uniform(h * 0.15, h * 0.85), w * 0.06)
    else:
        raise ValueError(f"no effect picture for look {entry.words}")


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
