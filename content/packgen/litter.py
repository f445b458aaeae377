"""Litter: rubbish a four-year-old knows at a glance - drink cans, paper balls, banana
peels, bottles, apple cores, crisp packets, juice boxes, sweet wrappers, newspapers -
and for the bedroom toys and clothes, for the bathroom bathroom rubbish. Every piece
is drawn in a 100 x 100 box, tilted a little, and the series number picks the kind, so
neighbouring pieces of a venue differ."""

import math

from . import draw
from .draw import OUTLINE

LW = 5


def can(ctx, r):
    c = draw.colour(r.choice(["red", "blue", "green", "orange", "purple"]))
    draw.rounded_rect(ctx, 30, 18, 40, 64, 8)
    draw.fill_stroke(ctx, c, LW)
    draw.rounded_rect(ctx, 30, 18, 40, 10, 4)
    draw.fill_stroke(ctx, "#cfd8dc", LW)
    draw.rounded_rect(ctx, 30, 72, 40, 10, 4)
    draw.fill_stroke(ctx, "#cfd8dc", LW)
    ctx.rectangle(36, 40, 28, 16)
    draw.fill(ctx, draw.WHITE, 0.85)
    # a dent
    ctx.move_to(30, 50)
    ctx.curve_to(40, 46, 40, 56, 30, 58)
    draw.stroke(ctx, OUTLINE, 3)
    draw.shine(ctx, 38, 34, 3, 8)


def paper_ball(ctx, r):
    pts = draw.blob_points(r, 50, 52, 30, 28, n=11, jitter=0.18)
    draw.smooth_closed(ctx, pts)
    draw.fill_stroke(ctx, "#fafafa", LW)
    for _ in range(5):  # crumple lines
        a = r.uniform(0, math.pi * 2)
        x, y = 50 + math.cos(a) * 8, 52 + math.sin(a) * 8
        ctx.move_to(x, y)
        ctx.line_to(x + r.uniform(-18, 18), y + r.uniform(-16, 16))
        ctx.line_to(x + r.uniform(-20, 20), y + r.uniform(-18, 18))
    draw.stroke(ctx, "#90a4ae", 2.5)


def banana(ctx, r):
    # Three floppy peel flaps around a brown stalk.
    for ang, ln in ((-0.9, 34), (0.0, 38), (0.9, 34)):
        ctx.save()
        ctx.translate(50, 40)
        ctx.rotate(ang)
        ctx.move_to(-8, 0)
        ctx.curve_to(-16, 18, -12, ln, -2, ln + 6)
        ctx.curve_to(6, ln, 12, 18, 8, 0)
        ctx.close_path()
        draw.fill_stroke(ctx, "#ffd740", LW)
        ctx.move_to(0, 6)
        ctx.line_to(-1, ln - 2)
        draw.stroke(ctx, "#f9a825", 3)
        ctx.restore()
    draw.rounded_rect(ctx, 43, 20, 14, 24, 5)
    draw.fill_stroke(ctx, "#fff59d", LW)
    draw.rounded_rect(ctx, 46, 12, 8, 12, 3)
    draw.fill_stroke(ctx, "#6d4c41", LW - 1)


def bottle(ctx, r):
    c = draw.colour(r.choice(["sky", "green", "teal"]))
    ctx.save()
    ctx.translate(50, 50)
    ctx.rotate(math.pi / 2 * r.choice([1, -1]) * 0.8)
    ctx.move_to(-12, -40)
    ctx.line_to(12, -40)
    ctx.line_to(12, -28)
    ctx.curve_to(24, -20, 24, -14, 24, -4)
    ctx.line_to(24, 36)
    ctx.curve_to(24, 42, 20, 44, 14, 44)
    ctx.line_to(-14, 44)
    ctx.curve_to(-20, 44, -24, 42, -24, 36)
    ctx.line_to(-24, -4)
    ctx.curve_to(-24, -14, -24, -20, -12, -28)
    ctx.close_path()
    draw.fill_stroke(ctx, c, LW, alpha=0.85)
    ctx.rectangle(-24, 0, 48, 20)
    draw.fill_stroke(ctx, "#fff176", 3)
    draw.rounded_rect(ctx, -13, -48, 26, 12, 3)
    draw.fill_stroke(ctx, draw.colour("red"), LW)
    draw.shine(ctx, -14, -6, 4, 12, 0.6)
    ctx.restore()


def apple_core(ctx, r):
    ctx.move_to(34, 20)
    ctx.curve_to(58, 14, 72, 18, 66, 28)
    ctx.curve_to(54, 40, 56, 60, 66, 72)
    ctx.curve_to(72, 84, 48, 88, 34, 80)
    ctx.curve_to(42, 64, 44, 40, 34, 20)
    ctx.close_path()
    draw.fill_stroke(ctx, "#fff8e1", LW)
    # red skin at top and bottom
    draw.ellipse(ctx, 50, 22, 20, 8)
    draw.fill_stroke(ctx, draw.colour("red"), LW)
    draw.ellipse(ctx, 50, 80, 20, 8)
    draw.fill_stroke(ctx, draw.colour("red"), LW)
    for y in (44, 56):
        draw.ellipse(ctx, 50, y, 3, 5)
        draw.fill(ctx, "#5d4037")
    ctx.move_to(50, 14)
    ctx.line_to(53, 4)
    draw.stroke(ctx, "#5d4037", 4)


def crisps(ctx, r):
    c = draw.colour(r.choice(["yellow", "red", "blue"]))
    ctx.move_to(26, 22)
    ctx.line_to(74, 18)
    ctx.curve_to(80, 50, 76, 64, 78, 84)
    ctx.line_to(24, 82)
    ctx.curve_to(20, 60, 30, 44, 26, 22)
    ctx.close_path()
    draw.fill_stroke(ctx, c, LW)
    for x in range(30, 74, 6):  # crimped ends
        ctx.move_to(x, 20)
        ctx.line_to(x + 3, 26)
        ctx.move_to(x - 1, 82)
        ctx.line_to(x + 2, 76)
    draw.stroke(ctx, OUTLINE, 2)
    draw.circle(ctx, 51, 50, 12)
    draw.fill_stroke(ctx, "#ffe082", 3)


def juice_box(ctx, r):
    c = draw.colour(r.choice(["orange", "pink", "lime"]))
    draw.polygon(ctx, [(30, 30), (64, 26), (72, 34), (72, 82), (38, 86), (30, 78)])
    draw.fill_stroke(ctx, c, LW)
    draw.polygon(ctx, [(30, 30), (64, 26), (72, 34), (38, 38)])
    draw.fill_stroke(ctx, draw.lighter(c, 0.4), LW)
    ctx.move_to(38, 38)
    ctx.line_to(38, 86)
    draw.stroke(ctx, OUTLINE, 3)
    ctx.move_to(58, 30)
    ctx.line_to(64, 10)
    ctx.line_to(72, 12)
    draw.stroke(ctx, "#f5f5f5", 6)
    draw.circle(ctx, 55, 60, 9)
    draw.fill_stroke(ctx, draw.colour("yellow"), 3)


def wrapper(ctx, r):
    c = draw.colour(r.choice(["pink", "purple", "teal", "red"]))
    draw.polygon(ctx, [(14, 34), (34, 44), (34, 58), (14, 68), (20, 51)])
    draw.fill_stroke(ctx, draw.lighter(c), LW)
    draw.polygon(ctx, [(86, 34), (66, 44), (66, 58), (86, 68), (80, 51)])
    draw.fill_stroke(ctx, draw.lighter(c), LW)
    draw.ellipse(ctx, 50, 51, 20, 14)
    draw.fill_stroke(ctx, c, LW)
    draw.shine(ctx, 44, 46, 6, 3, 0.6)


def newspaper(ctx, r):
    ctx.save()
    ctx.translate(50, 50)
    ctx.rotate(-0.2)
    draw.polygon(ctx, [(-36, -26), (34, -30), (38, 28), (-32, 32)])
    draw.fill_stroke(ctx, "#eceff1", LW)
    ctx.rectangle(-28, -20, 26, 18)
    draw.fill(ctx, "#90a4ae")
    for y in range(-18, 26, 7):
        ctx.move_to(4, y)
        ctx.line_to(30, y - 1)
    for y in range(6, 26, 7):
        ctx.move_to(-28, y)
        ctx.line_to(0, y)
    draw.stroke(ctx, "#78909c", 2.5)
    ctx.move_to(-34, 0)
    ctx.curve_to(-10, 4, 10, -4, 36, 0)
    draw.stroke(ctx, "#b0bec5", 2)
    ctx.restore()


# ---------------------------------------------------------------- bedroom toys

def sock(ctx, r):
    c = draw.colour(r.choice(["red", "blue", "green", "purple"]))
    ctx.move_to(36, 14)
    ctx.line_to(60, 14)
    ctx.line_to(60, 56)
    ctx.curve_to(60, 60, 84, 62, 84, 74)
    ctx.curve_to(84, 86, 64, 88, 48, 84)
    ctx.curve_to(38, 80, 36, 70, 36, 60)
    ctx.close_path()
    draw.fill_stroke(ctx, c, LW)
    ctx.rectangle(36, 14, 24, 10)
    draw.fill_stroke(ctx, draw.WHITE, 3)
    for y in (36, 46):
        ctx.move_to(36, y)
        ctx.line_to(60, y)
    draw.stroke(ctx, draw.WHITE, 4)


def block(ctx, r):
    c = draw.colour(r.choice(["red", "blue", "yellow", "green"]))
    draw.polygon(ctx, [(22, 38), (58, 30), (80, 42), (44, 52)])
    draw.fill_stroke(ctx, draw.lighter(c, 0.35), LW)
    draw.polygon(ctx, [(22, 38), (44, 52), (44, 86), (22, 72)])
    draw.fill_stroke(ctx, c, LW)
    draw.polygon(ctx, [(44, 52), (80, 42), (80, 76), (44, 86)])
    draw.fill_stroke(ctx, draw.darker(c, 0.15), LW)
    draw.star(ctx, 62, 64, 10, 4.5)
    draw.fill(ctx, draw.WHITE)


def ball(ctx, r):
    draw.circle(ctx, 50, 52, 32)
    draw.fill_stroke(ctx, draw.colour(r.choice(["red", "blue", "orange"])), LW)
    ctx.move_to(22, 44)
    ctx.curve_to(40, 56, 60, 56, 80, 44)
    draw.stroke(ctx, draw.WHITE, 7)
    ctx.move_to(22, 44)
    ctx.curve_to(40, 56, 60, 56, 80, 44)
    draw.stroke(ctx, OUTLINE, 2)
    draw.shine(ctx, 40, 36, 8, 5)


def book(ctx, r):
    c = draw.colour(r.choice(["blue", "red", "green", "purple"]))
    ctx.save()
    ctx.translate(50, 52)
    ctx.rotate(r.uniform(-0.3, 0.3))
    draw.rounded_rect(ctx, -30, -24, 60, 48, 5)
    draw.fill_stroke(ctx, c, LW)
    ctx.rectangle(-30, 14, 60, 10)
    draw.fill_stroke(ctx, "#fffde7", 3)
    draw.star(ctx, 0, -4, 12, 5)
    draw.fill_stroke(ctx, draw.colour("yellow"), 2.5)
    ctx.restore()


def crayon(ctx, r):
    c = draw.colour(r.choice(["red", "green", "blue", "orange", "purple"]))
    ctx.save()
    ctx.translate(50, 50)
    ctx.rotate(-0.7)
    draw.rounded_rect(ctx, -34, -10, 52, 20, 4)
    draw.fill_stroke(ctx, c, LW)
    draw.polygon(ctx, [(18, -10), (36, 0), (18, 10)])
    draw.fill_stroke(ctx, draw.lighter(c, 0.2), LW)
    ctx.rectangle(-20, -10, 18, 20)
    draw.fill_stroke(ctx, draw.WHITE, 3)
    ctx.restore()


def shirt(ctx, r):
    c = draw.colour(r.choice(["sky", "pink", "lime", "yellow"]))
    draw.polygon(ctx, [(34, 18), (44, 24), (56, 24), (66, 18), (88, 34), (78, 48), (70, 42),
                       (70, 84), (30, 84), (30, 42), (22, 48), (12, 34)])
    draw.fill_stroke(ctx, c, LW)
    ctx.arc(50, 22, 7, 0, math.pi)
    draw.stroke(ctx, OUTLINE, 3)
    draw.circle(ctx, 50, 56, 8)
    draw.fill_stroke(ctx, draw.WHITE, 3)


# ---------------------------------------------------------------- bathroom rubbish

def toilet_roll(ctx, r):
    draw.rounded_rect(ctx, 22, 30, 56, 40, 14)
    draw.fill_stroke(ctx, "#fafafa", LW)
    draw.ellipse(ctx, 70, 50, 10, 20)
    draw.fill_stroke(ctx, "#eeeeee", LW)
    draw.ellipse(ctx, 70, 50, 4, 8)
    draw.fill_stroke(ctx, "#a1887f", 3)
    ctx.move_to(24, 62)
    ctx.curve_to(20, 76, 34, 80, 30, 90)
    draw.stroke(ctx, "#bdbdbd", 4)


def tissue(ctx, r):
    pts = draw.blob_points(r, 50, 54, 28, 24, n=9, jitter=0.3)
    draw.smooth_closed(ctx, pts)
    draw.fill_stroke(ctx, "#e1f5fe", LW)
    for _ in range(3):
        x, y = r.uniform(36, 62), r.uniform(42, 64)
        ctx.move_to(x, y)
        ctx.curve_to(x + 6, y - 6, x + 10, y + 4, x + 14, y - 2)
    draw.stroke(ctx, "#81d4fa", 2.5)


def shampoo(ctx, r):
    c = draw.colour(r.choice(["pink", "teal", "purple"]))
    ctx.save()
    ctx.translate(50, 54)
    ctx.rotate(1.2)
    draw.rounded_rect(ctx, -18, -26, 36, 56, 10)
    draw.fill_stroke(ctx, c, LW)
    draw.rounded_rect(ctx, -8, -38, 16, 14, 3)
    draw.fill_stroke(ctx, draw.WHITE, LW - 1)
    draw.circle(ctx, 0, 2, 8)
    draw.fill(ctx, draw.WHITE, 0.8)
    ctx.restore()


KINDS = {
    "general": [can, paper_ball, banana, bottle, apple_core, crisps, juice_box, wrapper, newspaper],
    "toys": [sock, block, ball, book, crayon, shirt, paper_ball],
    "bathroom": [toilet_roll, tissue, shampoo, paper_ball, wrapper],
}


def paint(entry, ctx, w, h):
    kinds = KINDS["toys" if entry.has("toys") else "bathroom" if entry.has("bathroom") else "general"]
    series = entry.name.rsplit("_", 1)[0]
    n = entry.number or 0
    offset = sum(map(ord, series)) % len(kinds)
    kind = kinds[(n + offset) % len(kinds)]
    r = draw.rng(entry.name)
    ctx.scale(w / 100.0, h / 100.0)
    draw.shadow(ctx, 50, 88, 30, 6, 0.18)
    ctx.translate(50, 50)
    ctx.rotate(r.uniform(-0.35, 0.35))
    ctx.scale(0.92, 0.92)
    ctx.translate(-50, -50)
    kind(ctx, r)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
