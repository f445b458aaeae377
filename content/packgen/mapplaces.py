"""The seventeen pictures of the town map: little buildings and grounds seen slightly
from above, each one what a child would point at - a plane, a court with a hoop, a
club house with a flag, a pitch, a farmhouse, a goal, a garden, a garage, a house, a
pool, a playground with a slide - and trees, a fountain, a flower bed and a pond."""

import math

from . import draw
from .draw import OUTLINE, WHITE


def _base(ctx, w, h, c="#9ccc65"):
    draw.ellipse(ctx, w / 2, h * 0.8, w * 0.46, h * 0.17)
    draw.fill_stroke(ctx, c, 3.5)


def _house(ctx, x, y, w, h, wall, roof, lw=4):
    ctx.rectangle(x, y, w, h)
    draw.fill_stroke(ctx, wall, lw)
    draw.polygon(ctx, [(x - w * 0.1, y + 4), (x + w / 2, y - h * 0.6), (x + w * 1.1, y + 4)])
    draw.fill_stroke(ctx, roof, lw)
    draw.rounded_rect(ctx, x + w * 0.4, y + h * 0.45, w * 0.2, h * 0.55, 3)
    draw.fill_stroke(ctx, "#8d6e63", lw * 0.7)
    for dx in (0.12, 0.7):
        ctx.rectangle(x + w * dx, y + h * 0.2, w * 0.18, h * 0.22)
        draw.fill_stroke(ctx, "#b3e5fc", lw * 0.6)


def airoplane(ctx, w, h):
    from . import plane
    _base(ctx, w, h, "#b0bec5")
    ctx.save()
    ctx.translate(w * 0.06, h * 0.04)
    ctx.scale(w * 0.88 / 900, h * 0.7 / 440)
    plane.plane(ctx, 900, 440, 10)
    ctx.restore()


def basketball(ctx, w, h):
    draw.rounded_rect(ctx, 6, h * 0.3, w - 12, h * 0.62, 12)
    draw.fill_stroke(ctx, "#ff8a50", 4)
    ctx.move_to(w / 2, h * 0.3)
    ctx.line_to(w / 2, h * 0.92)
    draw.stroke(ctx, WHITE, 3)
    draw.circle(ctx, w / 2, h * 0.61, h * 0.12)
    draw.stroke(ctx, WHITE, 3)
    ctx.rectangle(w * 0.12 - 3, h * 0.08, 6, h * 0.4)
    draw.fill_stroke(ctx, "#546e7a", 2)
    draw.rounded_rect(ctx, w * 0.04, h * 0.04, w * 0.2, h * 0.16, 3)
    draw.fill_stroke(ctx, WHITE, 3)
    draw.circle(ctx, w * 0.8, h * 0.5, h * 0.12)
    draw.fill_stroke(ctx, "#ff6d00", 3)


def clubhouse(ctx, w, h):
    _base(ctx, w, h)
    _house(ctx, w * 0.14, h * 0.4, w * 0.72, h * 0.42, "#ce93d8", "#6a1b9a")
    ctx.move_to(w * 0.5, h * 0.16)
    ctx.line_to(w * 0.5, h * 0.0 + 4)
    draw.stroke(ctx, OUTLINE, 3)
    draw.polygon(ctx, [(w * 0.5, 4), (w * 0.68, h * 0.06), (w * 0.5, h * 0.12)])
    draw.fill_stroke(ctx, "#ffca28", 2.5)
    draw.star(ctx, w * 0.5, h * 0.3, 10, 4)
    draw.fill(ctx, "#fff59d")


def cricket(ctx, w, h):
    draw.ellipse(ctx, w / 2, h * 0.55, w * 0.47, h * 0.42)
    draw.fill_stroke(ctx, "#7cb342", 4)
    draw.rounded_rect(ctx, w * 0.42, h * 0.22, w * 0.16, h * 0.66, 5)
    draw.fill_stroke(ctx, "#d7b679", 3)
    for y in (0.28, 0.82):
        for dx in (-5, 0, 5):
            ctx.move_to(w / 2 + dx, h * y)
            ctx.line_to(w / 2 + dx, h * y - 12)
        draw.stroke(ctx, WHITE, 2.5)
    ctx.save()
    ctx.translate(w * 0.2, h * 0.5)
    ctx.rotate(-0.6)
    draw.rounded_rect(ctx, -6, -24, 12, 40, 4)
    draw.fill_stroke(ctx, "#ffe0b2", 2.5)
    ctx.restore()


def fountain(ctx, w, h):
    _base(ctx, w, h, "#cfd8dc")
    draw.ellipse(ctx, w / 2, h * 0.7, w * 0.4, h * 0.14)
    draw.fill_stroke(ctx, "#4fc3f7", 3.5)
    draw.rounded_rect(ctx, w * 0.44, h * 0.3, w * 0.12, h * 0.4, 4)
    draw.fill_stroke(ctx, "#eceff1", 3)
    for s in (-1, 1):
        ctx.move_to(w / 2, h * 0.3)
        ctx.curve_to(w / 2 + s * w * 0.2, h * 0.05, w / 2 + s * w * 0.32, h * 0.3, w / 2 + s * w * 0.32, h * 0.6)
        draw.stroke(ctx, "#81d4fa", 5)


def farmhouse(ctx, w, h):
    _base(ctx, w, h)
    draw.polygon(ctx, [(w * 0.2, h * 0.4), (w * 0.5, h * 0.12), (w * 0.8, h * 0.4), (w * 0.8, h * 0.8),
                       (w * 0.2, h * 0.8)])
    draw.fill_stroke(ctx, "#e53935", 4)
    ctx.rectangle(w * 0.4, h * 0.52, w * 0.2, h * 0.28)
    draw.fill_stroke(ctx, WHITE, 3)
    ctx.move_to(w * 0.4, h * 0.52)
    ctx.line_to(w * 0.6, h * 0.8)
    ctx.move_to(w * 0.6, h * 0.52)
    ctx.line_to(w * 0.4, h * 0.8)
    draw.stroke(ctx, WHITE, 3)
    draw.rounded_rect(ctx, w * 0.04, h * 0.6, w * 0.14, h * 0.18, 5)
    draw.fill_stroke(ctx, "#ffd54f", 3)


def football(ctx, w, h):
    draw.rounded_rect(ctx, 6, h * 0.2, w - 12, h * 0.72, 10)
    draw.fill_stroke(ctx, "#43a047", 4)
    ctx.move_to(w / 2, h * 0.2)
    ctx.line_to(w / 2, h * 0.92)
    draw.stroke(ctx, WHITE, 3)
    draw.circle(ctx, w / 2, h * 0.56, h * 0.14)
    draw.stroke(ctx, WHITE, 3)
    for x in (8, w - 26):
        ctx.rectangle(x, h * 0.42, 18, h * 0.28)
        draw.stroke(ctx, WHITE, 3)
    draw.circle(ctx, w * 0.66, h * 0.4, h * 0.1)
    draw.fill_stroke(ctx, WHITE, 3)
    draw.circle(ctx, w * 0.66, h * 0.4, h * 0.035)
    draw.fill(ctx, OUTLINE)


def garden(ctx, w, h):
    _base(ctx, w, h, "#aed581")
    r = draw.rng("mapgarden")
    for k in range(4):
        draw.ellipse(ctx, w * (0.2 + 0.2 * k), h * (0.62 + 0.08 * (k % 2)), w * 0.1, h * 0.08)
        draw.fill_stroke(ctx, "#8d6e63", 2.5)
    from .backgrounds import flowers
    flowers(ctx, r, 14, h * 0.45, h * 0.8, w * 0.1, w * 0.9)
    for x in (0.18, 0.82):
        draw.circle(ctx, w * x, h * 0.35, h * 0.2)
        draw.fill_stroke(ctx, "#43a047", 3.5)


def garage(ctx, w, h):
    _base(ctx, w, h, "#b0bec5")
    ctx.rectangle(w * 0.12, h * 0.3, w * 0.76, h * 0.5)
    draw.fill_stroke(ctx, "#90caf9", 4)
    draw.polygon(ctx, [(w * 0.06, h * 0.32), (w * 0.5, h * 0.08), (w * 0.94, h * 0.32)])
    draw.fill_stroke(ctx, "#1565c0", 4)
    ctx.rectangle(w * 0.24, h * 0.44, w * 0.52, h * 0.36)
    draw.fill_stroke(ctx, "#eceff1", 3)
    for y in (0.52, 0.6, 0.68):
        ctx.move_to(w * 0.26, h * y)
        ctx.line_to(w * 0.74, h * y)
    draw.stroke(ctx, "#b0bec5", 2.5)
    for k in range(3):
        draw.circle(ctx, w * (0.3 + k * 0.2), h * 0.2, 5)
        draw.stroke(ctx, WHITE, 2)


def house(ctx, w, h):
    _base(ctx, w, h)
    _house(ctx, w * 0.18, h * 0.42, w * 0.64, h * 0.4, "#fff59d", "#e53935")
    ctx.rectangle(w * 0.62, h * 0.12, w * 0.08, h * 0.16)
    draw.fill_stroke(ctx, "#8d6e63", 3)


def flowerbed(ctx, w, h):
    _base(ctx, w, h, "#8d6e63")
    r = draw.rng("mapflowerbed")
    from .backgrounds import flowers
    flowers(ctx, r, 12, h * 0.5, h * 0.85, w * 0.12, w * 0.88)
    for x in (0.3, 0.7):
        ctx.move_to(w * x, h * 0.7)
        ctx.line_to(w * x, h * 0.3)
        draw.stroke(ctx, "#388e3c", 4)
        draw.circle(ctx, w * x, h * 0.26, 10)
        draw.fill_stroke(ctx, "#ffca28", 3)


def pond(ctx, w, h):
    draw.ellipse(ctx, w / 2, h / 2, w * 0.46, h * 0.4)
    draw.fill_stroke(ctx, "#4fc3f7", 4, outline="#0277bd")
    draw.ellipse(ctx, w * 0.35, h * 0.5, 14, 7)
    draw.fill_stroke(ctx, "#66bb6a", 2.5)
    ctx.move_to(w * 0.6, h * 0.4)
    ctx.curve_to(w * 0.66, h * 0.34, w * 0.72, h * 0.46, w * 0.78, h * 0.4)
    draw.stroke(ctx, WHITE, 2.5)


def playground(ctx, w, h):
    _base(ctx, w, h)
    ctx.move_to(w * 0.2, h * 0.22)
    ctx.curve_to(w * 0.4, h * 0.3, w * 0.44, h * 0.7, w * 0.6, h * 0.78)
    draw.stroke(ctx, OUTLINE, 16)
    ctx.move_to(w * 0.2, h * 0.22)
    ctx.curve_to(w * 0.4, h * 0.3, w * 0.44, h * 0.7, w * 0.6, h * 0.78)
    draw.stroke(ctx, "#fdd835", 10)
    ctx.rectangle(w * 0.1, h * 0.2, 8, h * 0.58)
    ctx.rectangle(w * 0.24, h * 0.2, 8, h * 0.58)
    draw.fill_stroke(ctx, "#1e88e5", 2.5)
    ctx.move_to(w * 0.66, h * 0.78)
    ctx.line_to(w * 0.76, h * 0.2)
    ctx.line_to(w * 0.86, h * 0.78)
    draw.stroke(ctx, "#e53935", 5)
    ctx.move_to(w * 0.76, h * 0.24)
    ctx.line_to(w * 0.76, h * 0.58)
    draw.stroke(ctx, OUTLINE, 2)
    draw.rounded_rect(ctx, w * 0.72, h * 0.58, w * 0.08, 6, 2)
    draw.fill_stroke(ctx, "#ffca28", 2)


def smallhouse(ctx, w, h):
    _base(ctx, w, h)
    _house(ctx, w * 0.22, h * 0.44, w * 0.56, h * 0.38, "#b3e5fc", "#ff7043")


def pool(ctx, w, h):
    draw.rounded_rect(ctx, 6, h * 0.14, w - 12, h * 0.76, 16)
    draw.fill_stroke(ctx, "#fff8e1", 4)
    draw.rounded_rect(ctx, w * 0.12, h * 0.26, w * 0.76, h * 0.52, 12)
    draw.fill_stroke(ctx, "#29b6f6", 4, outline="#0277bd")
    ctx.move_to(w * 0.14, h * 0.52)
    ctx.line_to(w * 0.86, h * 0.52)
    ctx.set_dash([8, 6])
    draw.stroke(ctx, "#ef5350", 4)
    ctx.set_dash([])
    draw.circle(ctx, w * 0.3, h * 0.4, 10)
    draw.stroke(ctx, "#ff7043", 6)


def tree(ctx, w, h):
    from .backgrounds import tree as big_tree
    ctx.save()
    ctx.translate(w / 2, h * 0.96)
    ctx.scale(w / 150, h / 165)
    big_tree(ctx, 0, 0, 1.0)
    ctx.restore()


LOOKS = {"airoplane": airoplane, "basketball": basketball, "clubhouse": clubhouse, "cricket": cricket,
         "fountain": fountain, "farmhouse": farmhouse, "football": football, "garden": garden,
         "garage": garage, "house": house, "flowerbed": flowerbed, "pond": pond,
         "playground": playground, "smallhouse": smallhouse, "pool": pool, "tree": tree}


def paint(entry, ctx, w, h):
    fn = next((LOOKS[x] for x in entry.words if x in LOOKS), None)
    if fn is None:
        raise ValueError(f"look must name one map place of {sorted(LOOKS)}")
    fn(ctx, w, h)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
