#!/usr/bin/python3
"""Renders every picture of a built content folder onto labelled contact sheets.

    /usr/bin/python3 content/contact_sheet.py BUILD/content OUT_DIR [--only GLOB] [--cell 160]

Each picture is fitted into a cell over a checkerboard (so transparency shows), with
its name and pixel size under it. Sheets are written as OUT_DIR/sheet-NN.png.
"""

import argparse
import fnmatch
import math
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)


def _load(path):
    if path.lower().endswith(".png"):
        return cairo.ImageSurface.create_from_png(path)
    from PIL import Image
    img = Image.open(path).convert("RGBA")
    w, h = img.size
    data = bytearray(img.tobytes("raw", "BGRA"))
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, w, h, w * 4)


def main(argv=None):
    ap = argparse.ArgumentParser()
    ap.add_argument("content")
    ap.add_argument("out")
    ap.add_argument("--only", default="*")
    ap.add_argument("--cell", type=int, default=160)
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--rows", type=int, default=6)
    args = ap.parse_args(argv)

    names = sorted(n for n in os.listdir(args.content)
                   if n.lower().endswith((".png", ".jpg")) and fnmatch.fnmatchcase(n, args.only))
    os.makedirs(args.out, exist_ok=True)
    cell, label = args.cell, 30
    per = args.cols * args.rows
    sheets = math.ceil(len(names) / per)
    for s in range(sheets):
        chunk = names[s * per:(s + 1) * per]
        rows = math.ceil(len(chunk) / args.cols)
        W, H = args.cols * cell, rows * (cell + label)
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24, W, H)
        ctx = cairo.Context(surface)
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
        for i, name in enumerate(chunk):
            x0, y0 = (i % args.cols) * cell, (i // args.cols) * (cell + label)
            for yy in range(0, cell, 10):  # checkerboard
                for xx in range(0, cell, 10):
                    g = 0.85 if (xx // 10 + yy // 10) % 2 else 0.95
                    ctx.set_source_rgb(g, g, g)
                    ctx.rectangle(x0 + xx, y0 + yy, 10, 10)
                    ctx.fill()
            img = _load(os.path.join(args.content, name))
            w, h = img.get_width(), img.get_height()
            k = min((cell - 8) / w, (cell - 8) / h, 1.0 if max(w, h) < cell / 2 else 99)
            ctx.save()
            ctx.translate(x0 + (cell - w * k) / 2, y0 + (cell - h * k) / 2)
            ctx.scale(k, k)
            ctx.set_source_surface(img, 0, 0)
            ctx.get_source().set_filter(cairo.FILTER_GOOD)
            ctx.paint()
            ctx.restore()
            ctx.set_source_rgb(0, 0, 0)
            ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
            ctx.set_font_size(11)
            ctx.move_to(x0 + 3, y0 + cell + 12)
            ctx.show_text(name[:26])
            ctx.move_to(x0 + 3, y0 + cell + 25)
            ctx.set_source_rgb(0.4, 0.4, 0.4)
            ctx.show_text(f"{w} x {h}")
        path = os.path.join(args.out, f"sheet-{s + 1:02d}.png")
        surface.write_to_png(path)
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
