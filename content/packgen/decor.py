"""The bathroom decoration: five variants of each of the six fittings (bathtub, carpet,
mirror, shower, sink, toilet), their list buttons and the six category buttons. The
variant number picks colour and style; variant 1 matches the room's own fittings."""

from . import draw, fixtures
from .draw import WHITE

FITTING = {
    "bathtub": (fixtures.bathtub, ["#ffffff", "#4fc3f7", "#f48fb1", "#ffd54f", "#81c784"]),
    "carpet": (fixtures.bathmat, ["#81c784", "#ffb74d", "#ba68c8", "#4fc3f7", "#ef5350"]),
    "mirror": (fixtures.mirror, ["#ffca28", "#90a4ae", "#f06292", "#4db6ac", "#7986cb"]),
    "shower": (fixtures.shower_curtain, ["#4fc3f7", "#f48fb1", "#aed581", "#ffd54f", "#ce93d8"]),
    "sink": (fixtures.sink, ["#ffffff", "#80deea", "#f8bbd0", "#fff59d", "#c5e1a5"]),
    "toilet": (fixtures.toilet, ["#ffffff", "#b3e5fc", "#f8bbd0", "#fff59d", "#c5e1a5"]),
}
SIZES = {"bathtub": (320, 180), "carpet": (260, 90), "mirror": (160, 190), "shower": (180, 380),
         "sink": (170, 200), "toilet": (150, 220)}
CATEGORY_ORDER = ["bathtub", "carpet", "mirror", "shower", "sink", "toilet"]  # Bath_Btn_11..16


def fitting(ctx, kind, n, w, h, whole=False):
    fn, colours = FITTING[kind]
    kw = {"span": 1.0} if whole and kind == "bathtub" else {}
    fn(ctx, w, h, draw.line_width(w, h), c=colours[(n - 1) % 5], style=n, **kw)


def tile(ctx, w, h, c):
    lw = draw.line_width(w, h)
    draw.rounded_rect(ctx, lw, lw + 3, w - 2 * lw, h - 2 * lw - 3, 24)
    draw.fill(ctx, draw.darker(c, 0.3))
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw - 5, 24)
    draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, lw * 2.5, lw * 2.5, w - 5 * lw, h - 5 * lw - 5, 18)
    draw.fill(ctx, WHITE, 0.9)


def thumbnail(ctx, kind, n, x, y, bw, bh):
    fw, fh = SIZES[kind]
    k = min(bw / fw, bh / fh)
    ctx.save()
    ctx.translate(x + (bw - fw * k) / 2, y + (bh - fh * k) / 2)
    ctx.scale(k, k)
    fitting(ctx, kind, n, fw, fh, whole=True)
    ctx.restore()


def paint(entry, ctx, w, h):
    kind = next((x for x in entry.words if x in FITTING), None)
    if entry.has("category"):
        kind = CATEGORY_ORDER[entry.number - 11]
        tile(ctx, w, h, "#7e57c2")
        thumbnail(ctx, kind, 1 if kind not in ("bathtub", "sink", "toilet") else 2, w * 0.16, h * 0.16,
                  w * 0.68, h * 0.62)
    elif entry.has("button"):
        tile(ctx, w, h, "#26a69a")
        thumbnail(ctx, kind, entry.number, w * 0.14, h * 0.14, w * 0.72, h * 0.68)
    else:
        fitting(ctx, kind, entry.number, w, h)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
