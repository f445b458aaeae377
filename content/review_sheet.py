#!/usr/bin/python3
"""Plays every place through (and walks the menus and decoration scenes) and lays the moments a child sees onto one labelled sheet each.

    /usr/bin/python3 content/review_sheet.py --plays build/tests/review/review_plays \\
        --content build/content --out /tmp/review [--only Kitchen,Garage]

review_plays (tests/review) plays each place as the play tests do and takes a picture
after every dump that shows the place changed, with the dump beside it. Each place's
pictures become OUT/PLACE.png, in order, each labelled with its time and what came or
went. Then the pictures are checked against the dumps (review_checks.py): a failed
check, a failed play or a missing sheet ends the run with code 1.
"""

import argparse
import os
import shutil
import subprocess
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import review_checks  # noqa: E402

# The places with rules of their own, then the table places, then the scenes with
# nothing to clean (walked, a picture at each stop).
PLACES = ["AiroPlane", "BathRoom", "Kitchen", "Garage", "Gym", "Garden", "PlayGround", "Theater", "Cricket",
          "BasketBall", "FootBall", "Swiming", "Farm", "BedRoom", "Menus", "BathRoomDecoration", "CarDecoration"]
CELL_W, CELL_H, LABEL_H, COLS, TITLE_H = 320, 240, 34, 5, 40


def _play(plays, shots, place):
    return subprocess.Popen([plays, shots, f"--gtest_filter=Every/Review.Play/{place}"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def _read_index(folder):
    rows = []
    with open(os.path.join(folder, "shots.tsv"), encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3:
                rows.append((parts[0], float(parts[1]), parts[2]))
    return rows


def _fit_text(ctx, text, width):
    """The text cut to fit `width` at the current font."""
    while text and ctx.text_extents(text).x_advance > width:
        text = text[:-2] + "…" if len(text) > 2 else ""
    return text


def compose(place, folder, out_path):
    """Lays out one place's pictures; the names of those the game did not write."""
    rows = _read_index(folder)
    if not rows:
        return None
    nrows = (len(rows) + COLS - 1) // COLS
    W, H = COLS * CELL_W, TITLE_H + nrows * (CELL_H + LABEL_H)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, W, H)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(22)
    ctx.set_source_rgb(0, 0, 0)
    ctx.move_to(10, 28)
    ctx.show_text(f"{place}: {len(rows)} moments")
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    missing = []
    for i, (name, time, label) in enumerate(rows):
        x0 = (i % COLS) * CELL_W
        y0 = TITLE_H + (i // COLS) * (CELL_H + LABEL_H)
        path = os.path.join(folder, name)
        if os.path.exists(path):
            img = cairo.ImageSurface.create_from_png(path)
            k = min(CELL_W / img.get_width(), CELL_H / img.get_height())
            ctx.save()
            ctx.translate(x0, y0)
            ctx.scale(k, k)
            ctx.set_source_surface(img, 0, 0)
            ctx.get_source().set_filter(cairo.FILTER_GOOD)
            ctx.paint()
            ctx.restore()
        else:
            missing.append(name)
            ctx.set_source_rgb(0.8, 0, 0)
            ctx.rectangle(x0, y0, CELL_W, CELL_H)
            ctx.fill()
        ctx.set_source_rgb(0, 0, 0)
        ctx.set_font_size(12)
        ctx.move_to(x0 + 4, y0 + CELL_H + 14)
        ctx.show_text(f"{name[:-4]}  {time:.1f} s")
        ctx.set_source_rgb(0.3, 0.3, 0.3)
        ctx.set_font_size(10)
        ctx.move_to(x0 + 4, y0 + CELL_H + 28)
        ctx.show_text(_fit_text(ctx, label, CELL_W - 8))
    surface.write_to_png(out_path)
    return missing


def main(argv=None):
    ap = argparse.ArgumentParser()
    ap.add_argument("--plays", required=True, help="the review_plays program")
    ap.add_argument("--content", required=True, help="the built content pack")
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", default=",".join(PLACES))
    args = ap.parse_args(argv)

    places = [p for p in args.only.split(",") if p]
    unknown = [p for p in places if p not in PLACES]
    if unknown:
        print(f"unknown place: {', '.join(unknown)} (known: {', '.join(PLACES)})", file=sys.stderr)
        return 2
    shots = os.path.join(args.out, "shots")
    for p in places:
        shutil.rmtree(os.path.join(shots, p), ignore_errors=True)
    os.makedirs(shots, exist_ok=True)

    failed = []
    # As many plays at once as there are cores (each is one game and its player).
    waiting, running = list(places), {}
    while waiting or running:
        while waiting and len(running) < max(1, os.cpu_count() or 1):
            p = waiting.pop(0)
            running[p] = _play(args.plays, shots, p)
        p = next(iter(running))
        run = running.pop(p)
        output, _ = run.communicate()
        if run.returncode != 0:
            print(output, end="")
            failed.append(f"{p}: the play failed (exit {run.returncode})")
    for p in places:
        folder = os.path.join(shots, p)
        sheet = os.path.join(args.out, f"{p}.png")
        missing = compose(p, folder, sheet) if os.path.isdir(folder) else None
        if missing is None:
            failed.append(f"{p}: no sheet")
            continue
        if missing:
            failed.append(f"{p}: the game wrote no picture for {', '.join(missing[:3])}")
        print(sheet)
        failed += [f"{p}: {problem}" for problem in review_checks.check_place(p, folder, args.content)]
    for problem in failed:
        print("FAILED " + problem, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
