"""Dirt: the patches a child rubs away - mud, juice stains, scuffs, dust, leaves, bird
mess, sand, chewing gum, torn turf, water, puddles, cobwebs, cracks, algae, grime,
mirror fog and finger smudges, hair, grease and crumbs. They are semi-transparent where
the real thing is (the game fades them as their opacity falls) and fill most of their
box, so a tool rubbing over the box really touches dirt."""

import math

from . import draw
from .draw import OUTLINE


def _splat(ctx, r, cx, cy, rx, ry, n=12, jitter=0.35):
    draw.blob(ctx, r, cx, cy, rx, ry, n=n, jitter=jitter)


def mud(ctx, r, w, h, big=False):
    base = draw.colour("mud")
    if big:
        _car_film(ctx, r, w, h, base, 0.75, blobs=26)
        return
    _splat(ctx, r, w / 2, h / 2, w * 0.4, h * 0.36, n=13, jitter=0.3)
    draw.fill_stroke(ctx, base, 3, outline=draw.darker(base, 0.4), alpha=0.88)
    for _ in range(6):  # splashes around
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0.42, 0.47)
        draw.circle(ctx, w / 2 + math.cos(a) * w * d, h / 2 + math.sin(a) * h * d, r.uniform(3, 7))
        draw.fill(ctx, base, 0.85)
    for _ in range(4):  # darker lumps
        _splat(ctx, r, w / 2 + r.uniform(-w * 0.2, w * 0.2), h / 2 + r.uniform(-h * 0.15, h * 0.15),
               w * 0.1, h * 0.08, n=7)
        draw.fill(ctx, draw.darker(base, 0.3), 0.9)
    draw.shine(ctx, w * 0.38, h * 0.36, w * 0.08, h * 0.05, 0.3)


def _car_film(ctx, r, w, h, c, alpha, blobs):
    """Dirt spread over the car body (the big dirt layers of the car wash)."""
    ctx.save()
    draw.rounded_rect(ctx, w * 0.03, h * 0.25, w * 0.94, h * 0.55, h * 0.2)
    draw.rounded_rect(ctx, w * 0.2, h * 0.04, w * 0.56, h * 0.4, h * 0.16)
    ctx.clip()
    for _ in range(blobs):
        _splat(ctx, r, r.uniform(0, w), r.uniform(0, h), r.uniform(30, 80), r.uniform(20, 50), n=9)
        draw.fill(ctx, c, alpha * r.uniform(0.6, 1.0))
    ctx.restore()


def stain(ctx, r, w, h, colour=None):
    """A spilt-juice splat with droplets thrown around it. No drips: most stains lie on
    floors, lawns and water, where a drip running down would look painted on a wall."""
    c = draw.colour(colour or r.choice(["#8e24aa", "#d81b60", "#ef6c00", "#6d4c41", "#c62828"]))
    _splat(ctx, r, w / 2, h / 2, w * 0.36, h * 0.33, n=14, jitter=0.4)
    draw.fill_stroke(ctx, c, 2.5, outline=draw.darker(c, 0.3), alpha=0.75)
    _splat(ctx, r, w * 0.45, h * 0.45, w * 0.16, h * 0.13, n=9)  # the wetter middle
    draw.fill(ctx, draw.darker(c, 0.2), 0.45)
    for _ in range(8):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0.38, 0.46)
        draw.circle(ctx, w / 2 + math.cos(a) * w * d, h / 2 + math.sin(a) * h * d, r.uniform(2.5, 5.5))
        draw.fill(ctx, c, 0.7)


def scuff(ctx, r, w, h, colour=None):
    # Shoe streaks: dark rubber on light floors; a dark floor gets pale dusty ones.
    streak = colour or "#37474f"
    for _ in range(5):
        x0, y0 = r.uniform(w * 0.1, w * 0.4), r.uniform(h * 0.2, h * 0.8)
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 + w * 0.2, y0 - h * 0.2, x0 + w * 0.35, y0 + h * 0.1, x0 + r.uniform(w * 0.4, w * 0.55),
                     y0 + r.uniform(-h * 0.15, h * 0.15))
        draw.stroke(ctx, streak, r.uniform(6, 11), 0.7)
    # a muddy footprint
    cx, cy = w * r.uniform(0.4, 0.6), h * 0.5
    draw.ellipse(ctx, cx, cy + h * 0.08, w * 0.1, h * 0.2)
    draw.fill(ctx, "#5d4037", 0.75)
    for i in range(4):
        draw.circle(ctx, cx - w * 0.08 + i * w * 0.055, cy - h * 0.2, w * 0.025)
        draw.fill(ctx, "#5d4037", 0.75)


def dust(ctx, r, w, h, big=False):
    if big:
        _car_film(ctx, r, w, h, draw.colour("#a1887f"), 0.55, blobs=30)
        return
    for _ in range(7):
        cx, cy = w / 2 + r.uniform(-w * 0.22, w * 0.22), h / 2 + r.uniform(-h * 0.2, h * 0.2)
        rr = min(w, h) * r.uniform(0.22, 0.34)
        draw.radial(ctx, cx, cy, rr, "#8d8072", "#8d8072", 0.65, 0.0)
        draw.circle(ctx, cx, cy, rr)
        ctx.fill()
    for _ in range(22):  # specks and fluff
        draw.circle(ctx, r.uniform(w * 0.12, w * 0.88), r.uniform(h * 0.12, h * 0.88), r.uniform(1.5, 3.5))
        draw.fill(ctx, "#5d5348", 0.8)
    for _ in range(2):
        x, y = r.uniform(w * 0.25, w * 0.75), r.uniform(h * 0.25, h * 0.75)
        ctx.move_to(x, y)
        for _ in range(6):
            ctx.rel_line_to(r.uniform(-8, 8), r.uniform(-8, 8))
        draw.stroke(ctx, "#6d6257", 2, 0.8)


def leaves(ctx, r, w, h):
    # Only the leaves, no patch of soil under them: leaves are dropped on lawns, water
    # and walls alike, where a grey-brown backing looked like a cloud of smoke.
    for _ in range(6):
        c = draw.colour(r.choice(["#ef6c00", "#f9a825", "#c62828", "#8d6e63", "#7cb342"]))
        ctx.save()
        ctx.translate(r.uniform(w * 0.25, w * 0.75), r.uniform(h * 0.3, h * 0.7))
        ctx.rotate(r.uniform(0, 2 * math.pi))
        s = min(w, h) * r.uniform(0.22, 0.3)
        ctx.move_to(-s, 0)
        ctx.curve_to(-s * 0.4, -s * 0.7, s * 0.5, -s * 0.6, s, 0)
        ctx.curve_to(s * 0.5, s * 0.6, -s * 0.4, s * 0.7, -s, 0)
        ctx.close_path()
        draw.fill_stroke(ctx, c, 2.5)
        ctx.move_to(-s * 1.2, 0)
        ctx.line_to(s * 0.8, 0)
        draw.stroke(ctx, draw.darker(c, 0.4), 2)
        ctx.restore()


def droppings(ctx, r, w, h):
    for _ in range(3):
        cx, cy = r.uniform(w * 0.25, w * 0.75), r.uniform(h * 0.3, h * 0.7)
        _splat(ctx, r, cx, cy, w * 0.16, h * 0.14, n=9, jitter=0.4)
        draw.fill_stroke(ctx, "#f5f5f5", 2.5, outline="#9e9e9e", alpha=0.9)
        draw.circle(ctx, cx + 2, cy + 1, min(w, h) * 0.04)
        draw.fill(ctx, "#616161", 0.8)
    for _ in range(6):
        draw.circle(ctx, r.uniform(w * 0.1, w * 0.9), r.uniform(h * 0.15, h * 0.85), r.uniform(2, 4))
        draw.fill(ctx, "#eeeeee", 0.9)


def sand(ctx, r, w, h):
    """Spilt sand: a thin darker dusting with little heaps and plenty of loose grains. It
    lies over litter and over the sandpit, so it is see-through at its edges and darker
    than the pit's own sand."""
    base = draw.colour("#c8964f")
    _splat(ctx, r, w / 2, h * 0.55, w * 0.42, h * 0.32, n=12, jitter=0.3)
    draw.fill(ctx, base, 0.5)
    for _ in range(3):  # little heaps
        cx, cy = r.uniform(w * 0.3, w * 0.7), r.uniform(h * 0.45, h * 0.7)
        rx, ry = w * r.uniform(0.1, 0.15), h * r.uniform(0.07, 0.1)
        draw.ellipse(ctx, cx + 2, cy + ry * 0.4, rx, ry * 0.8)  # its shadow
        draw.fill(ctx, "#8d5a24", 0.45)
        ctx.move_to(cx - rx, cy + ry * 0.3)
        ctx.curve_to(cx - rx * 0.5, cy - ry * 1.3, cx + rx * 0.5, cy - ry * 1.3, cx + rx, cy + ry * 0.3)
        ctx.close_path()
        draw.fill(ctx, "#d9a95e", 0.9)
    for _ in range(70):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0, 1) ** 0.7
        x, y = w / 2 + math.cos(a) * w * 0.44 * d, h * 0.55 + math.sin(a) * h * 0.36 * d
        draw.circle(ctx, x, y, r.uniform(1, 2.4))
        draw.fill(ctx, r.choice(["#8d5a24", "#b07a3a", "#fff3c4"]), 0.9)


def gum(ctx, r, w, h):
    for _ in range(4):
        c = r.choice(["#f48fb1", "#ce93d8", "#bdbdbd", "#f06292"])
        cx, cy = r.uniform(w * 0.25, w * 0.75), r.uniform(h * 0.3, h * 0.7)
        _splat(ctx, r, cx, cy, w * 0.13, h * 0.12, n=8)
        draw.fill_stroke(ctx, c, 2.5, outline=draw.darker(c, 0.35))
        draw.shine(ctx, cx - 3, cy - 3, w * 0.04, h * 0.025, 0.6)


def turf(ctx, r, w, h):
    _splat(ctx, r, w / 2, h * 0.55, w * 0.42, h * 0.32, n=11, jitter=0.3)
    draw.fill_stroke(ctx, "#795548", 3, outline="#4e342e", alpha=0.92)
    for _ in range(7):  # torn grass tufts
        x, y = r.uniform(w * 0.2, w * 0.8), r.uniform(h * 0.3, h * 0.75)
        for k in range(3):
            ctx.move_to(x + k * 4, y)
            ctx.line_to(x + k * 4 + r.uniform(-6, 6), y - r.uniform(10, 18))
        draw.stroke(ctx, "#558b2f", 3)
    for _ in range(5):
        draw.circle(ctx, r.uniform(w * 0.2, w * 0.8), r.uniform(h * 0.3, h * 0.8), r.uniform(3, 6))
        draw.fill(ctx, "#3e2723", 0.9)


def _water(ctx, r, w, h, alpha):
    _splat(ctx, r, w / 2, h / 2, w * 0.42, h * 0.38, n=12, jitter=0.2)
    draw.fill_stroke(ctx, "#4fc3f7", 3, outline="#0288d1", alpha=alpha, outline_alpha=alpha)
    draw.shine(ctx, w * 0.36, h * 0.38, w * 0.14, h * 0.08, 0.55)
    draw.shine(ctx, w * 0.62, h * 0.6, w * 0.05, h * 0.04, 0.5)
    for _ in range(4):
        draw.circle(ctx, r.uniform(w * 0.1, w * 0.9), r.uniform(h * 0.1, h * 0.9), r.uniform(2.5, 5))
        draw.fill(ctx, "#81d4fa", 0.8)


def wet(ctx, r, w, h):
    _water(ctx, r, w, h, 0.7)


def water(ctx, r, w, h):
    _water(ctx, r, w, h, 0.75)
    draw.ellipse(ctx, w / 2, h / 2, w * 0.2, h * 0.12)
    draw.stroke(ctx, draw.WHITE, 2.5, 0.7)


def puddle(ctx, r, w, h):
    draw.ellipse(ctx, w / 2, h / 2, w * 0.46, h * 0.4)
    draw.fill_stroke(ctx, "#29b6f6", 3, outline="#0277bd", alpha=0.8)
    draw.ellipse(ctx, w * 0.4, h * 0.4, w * 0.2, h * 0.12)
    draw.fill(ctx, draw.WHITE, 0.45)
    draw.ellipse(ctx, w * 0.62, h * 0.58, w * 0.12, h * 0.1)
    draw.stroke(ctx, draw.WHITE, 2, 0.6)


def net(ctx, r, w, h):
    """A cobweb in the corner of its box, with a little friendly spider."""
    cx, cy = w * 0.5, h * 0.5
    R = min(w, h) * 0.47
    spokes = 9
    angles = [i * 2 * math.pi / spokes + r.uniform(-0.1, 0.1) for i in range(spokes)]
    for a in angles:
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a) * R, cy + math.sin(a) * R)
    draw.stroke(ctx, "#eceff1", 3.5, 0.95)
    for k in range(1, 5):
        rr = R * k / 4.5
        pts = [(cx + math.cos(a) * rr, cy + math.sin(a) * rr) for a in angles]
        ctx.move_to(*pts[0])
        for i in range(1, spokes + 1):
            p0, p1 = pts[i - 1], pts[i % spokes]
            mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
            ctx.curve_to(mx * 0.9 + cx * 0.1, my * 0.9 + cy * 0.1, mx * 0.9 + cx * 0.1,
                         my * 0.9 + cy * 0.1, *p1)
        draw.stroke(ctx, "#eceff1", 3, 0.95)
    ctx.set_line_width(1.2)
    for a in angles:
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a) * R, cy + math.sin(a) * R)
    draw.stroke(ctx, "#78909c", 1.2, 0.9)
    sx, sy = cx + R * 0.35, cy + R * 0.3
    for i in range(4):
        for side in (-1, 1):
            ctx.move_to(sx, sy)
            ctx.line_to(sx + side * 10, sy - 6 + i * 4)
            ctx.line_to(sx + side * 14, sy + i * 4)
    draw.stroke(ctx, OUTLINE, 2)
    draw.circle(ctx, sx, sy, 6)
    draw.fill_stroke(ctx, "#424242", 2)
    draw.circle(ctx, sx - 2, sy - 1, 1.5)
    draw.circle(ctx, sx + 2, sy - 1, 1.5)
    draw.fill(ctx, draw.WHITE)


def crack(ctx, r, w, h):
    x, y = w * 0.08, h * r.uniform(0.35, 0.65)
    pts = [(x, y)]
    while x < w * 0.88:
        x += r.uniform(w * 0.08, w * 0.16)
        y = min(h * 0.85, max(h * 0.15, y + r.uniform(-h * 0.22, h * 0.22)))
        pts.append((x, y))
    for lw, c, a in ((11, "#eceff1", 0.5), (6, "#263238", 0.95)):
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        for i in range(1, len(pts) - 1, 2):  # branches
            ctx.move_to(*pts[i])
            ctx.rel_line_to(r.uniform(-10, 14), r.uniform(-h * 0.3, h * 0.3))
        draw.stroke(ctx, c, lw, a)


def algae(ctx, r, w, h):
    _splat(ctx, r, w / 2, h / 2, w * 0.42, h * 0.36, n=14, jitter=0.35)
    draw.fill_stroke(ctx, "#689f38", 3, outline="#33691e", alpha=0.82)
    for _ in range(8):
        draw.circle(ctx, r.uniform(w * 0.2, w * 0.8), r.uniform(h * 0.2, h * 0.8), r.uniform(3, 7))
        draw.fill(ctx, r.choice(["#9ccc65", "#33691e"]), 0.85)


def grime(ctx, r, w, h, ring=False):
    c = draw.colour("#a0782c")
    if ring:
        draw.ellipse(ctx, w / 2, h / 2, w * 0.44, h * 0.4)
        draw.ellipse(ctx, w / 2, h / 2, w * 0.3, h * 0.24)
        ctx.set_fill_rule(1)  # even-odd: a ring
        draw.fill(ctx, c, 0.8)
        ctx.set_fill_rule(0)
    else:
        _splat(ctx, r, w / 2, h / 2, w * 0.42, h * 0.36, n=12, jitter=0.3)
        draw.fill(ctx, c, 0.7)
    for _ in range(int(w * h / 900) + 6):
        draw.circle(ctx, r.uniform(w * 0.1, w * 0.9), r.uniform(h * 0.12, h * 0.88), r.uniform(2, 5))
        draw.fill(ctx, r.choice(["#6d4c41", "#827717", "#5d4037"]), 0.75)


def fog(ctx, r, w, h):
    draw.rounded_rect(ctx, w * 0.04, h * 0.04, w * 0.92, h * 0.92, min(w, h) * 0.3)
    draw.fill(ctx, "#cfd8dc", 0.55)
    for _ in range(10):
        draw.circle(ctx, r.uniform(w * 0.15, w * 0.85), r.uniform(h * 0.15, h * 0.85), min(w, h) * 0.14)
        draw.fill(ctx, draw.WHITE, 0.22)
    for _ in range(6):  # drips running down the fog
        x = r.uniform(w * 0.15, w * 0.85)
        y = r.uniform(h * 0.3, h * 0.6)
        ctx.move_to(x, y)
        ctx.line_to(x, y + r.uniform(h * 0.1, h * 0.25))
        draw.stroke(ctx, "#90a4ae", 5, 0.6)


def smudge(ctx, r, w, h):
    for _ in range(4):  # finger prints
        cx, cy = r.uniform(w * 0.2, w * 0.8), r.uniform(h * 0.2, h * 0.8)
        for k in range(4):
            draw.ellipse(ctx, cx, cy, w * 0.05 + k * 5, h * 0.07 + k * 6)
            draw.stroke(ctx, "#607d8b", 2.5, 0.6)
    _splat(ctx, r, w / 2, h / 2, w * 0.35, h * 0.3)
    draw.fill(ctx, "#90a4ae", 0.35)


def hair(ctx, r, w, h):
    grime(ctx, r, w, h)
    for _ in range(7):
        x, y = r.uniform(w * 0.15, w * 0.7), r.uniform(h * 0.2, h * 0.8)
        ctx.move_to(x, y)
        for _ in range(4):
            ctx.rel_curve_to(r.uniform(5, 20), r.uniform(-20, 20), r.uniform(15, 35), r.uniform(-20, 20),
                             r.uniform(20, 45), r.uniform(-10, 10))
        draw.stroke(ctx, "#3e2723", 3, 0.9)


def grease(ctx, r, w, h, reach=None):
    # `reach`: the splat keeps within that radius of the middle (the oven's grease,
    # which the spinning shine must cover whole), else it fills its box.
    c = draw.colour("#c49a3a")
    rx, ry = w * 0.42, h * 0.38
    if reach:
        k = reach / (max(rx, ry) * 1.3)
        rx, ry = rx * min(1, k), ry * min(1, k)
    _splat(ctx, r, w / 2, h / 2, rx, ry, n=11, jitter=0.28)
    draw.fill_stroke(ctx, c, 2.5, outline=draw.darker(c, 0.4), alpha=0.85)
    for _ in range(4):
        draw.circle(ctx, w / 2 + r.uniform(-0.5, 0.5) * rx, h / 2 + r.uniform(-0.5, 0.5) * ry,
                    min(rx, ry) * 0.18)
        draw.fill(ctx, draw.darker(c, 0.35), 0.8)
    draw.shine(ctx, w / 2 - rx * 0.3, h / 2 - ry * 0.35, rx * 0.24, ry * 0.16, 0.55)


def crumbs(ctx, r, w, h, high=False):
    # "high": crumbs left on a piece of furniture keep to the upper half of their box,
    # where the tool resting below them does not hide them.
    y0, y1 = (0.12, 0.55) if high else (0.15, 0.85)
    for _ in range(18):
        ctx.save()
        ctx.translate(r.uniform(w * 0.12, w * 0.88), r.uniform(h * y0, h * y1))
        ctx.rotate(r.uniform(0, math.pi))
        s = r.uniform(4, 9)
        draw.polygon(ctx, [(-s, -s * 0.6), (s * 0.8, -s * 0.8), (s, s * 0.5), (-s * 0.6, s * 0.8)])
        draw.fill_stroke(ctx, r.choice(["#d7a86e", "#c68642", "#e6c08a"]), 1.8, outline="#6d4c41")
        ctx.restore()


LOOKS = {"mud": mud, "stain": stain, "scuff": scuff, "dust": dust, "leaves": leaves,
         "droppings": droppings, "sand": sand, "gum": gum, "turf": turf, "wet": wet,
         "water": water, "puddle": puddle, "net": net, "crack": crack, "algae": algae,
         "grime": grime, "fog": fog, "smudge": smudge, "hair": hair, "grease": grease,
         "crumbs": crumbs}


def paint(entry, ctx, w, h):
    looks = [x for x in entry.words if x in LOOKS]
    if len(looks) != 1:
        raise ValueError(f"look must name one dirt of {sorted(LOOKS)}")
    fn = LOOKS[looks[0]]
    r = draw.rng(entry.name)
    kw = {}
    if entry.has("big"):
        kw["big"] = True
    if entry.has("ring"):
        kw["ring"] = True
    if entry.has("high"):
        kw["high"] = True
    if "color" in entry.params:
        kw["colour"] = entry.params["color"]
    if "reach" in entry.params:
        kw["reach"] = float(entry.params["reach"])
    fn(ctx, r, w, h, **kw)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
