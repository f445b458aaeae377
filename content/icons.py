#!/usr/bin/python3
"""Draws the application icon (a smiling sponge in soap bubbles on a sky tile) at every
size the desktop's hicolor theme asks for, in the pack's cartoon style.

    /usr/bin/python3 content/icons.py --out BUILD/icons [--stamp FILE]

writes BUILD/icons/<N>x<N>/apps/scrubbleton.png for each size N. The icon is not part
of the content pack: the game never loads it, the desktop does.
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from packgen import draw  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
NAME = "scrubbleton.png"


def paint(ctx, n):
    """Everything is laid out on a 100-unit square and scaled to n pixels. Small icons
    drop the details that would only blur."""
    k = n / 100.0
    ctx.scale(k, k)
    lw = max(1.2 / k, 3.0)   # never thinner than a pixel and a bit
    detailed = n >= 32

    draw.rounded_rect(ctx, 3, 3, 94, 94, 20)
    draw.vgradient(ctx, 3, 97, "#81d4fa", "#29b6f6")
    ctx.fill_preserve()
    draw.stroke(ctx, draw.OUTLINE, lw)

    # The sponge, tilted as if it were scrubbing.
    ctx.save()
    ctx.translate(46, 60)
    ctx.rotate(-math.pi / 12)
    draw.rounded_rect(ctx, -28, -18, 56, 36, 9)
    draw.fill_stroke(ctx, "#ffca28", lw)
    if detailed:
        for x, y, r in ((-17, -8, 3.2), (12, -10, 2.6), (-4, 9, 2.8), (19, 7, 2.2)):
            draw.circle(ctx, x, y, r)
            draw.fill(ctx, "#f9a825")
        draw.face(ctx, 0, -1, 26)
    ctx.restore()

    # Soap bubbles rising from it.
    bubbles = ((74, 30, 12), (54, 20, 8), (82, 54, 6)) if detailed else ((72, 30, 14),)
    for x, y, r in bubbles:
        draw.circle(ctx, x, y, r)
        draw.fill_stroke(ctx, draw.WHITE, lw * 0.8, outline="#0277bd", alpha=0.9)
        draw.shine(ctx, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.2, 0.95)
    if detailed:
        draw.sparkle(ctx, 22, 24, 9)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="output folder (a hicolor theme tree)")
    ap.add_argument("--stamp", help="file touched when every size is written")
    args = ap.parse_args(argv)
    for n in SIZES:
        folder = os.path.join(args.out, f"{n}x{n}", "apps")
        os.makedirs(folder, exist_ok=True)
        surface, ctx = draw.canvas(n, n)
        paint(ctx, n)
        draw.save_png(surface, os.path.join(folder, NAME))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write(f"{len(SIZES)} sizes\n")
    print(f"icons: {len(SIZES)} sizes -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
