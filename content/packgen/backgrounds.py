"""Backgrounds: one 1024 x 768 picture per place - the title screen, the town map, the
hub hallway, every venue and every close-up. The game draws its sprites over them, so
the middle of each picture stays calm and the things that make a place recognisable
(a barn, a slide, a stage curtain, a runway) sit around the edges.

Design points in comments are y-up; cairo draws y-down: y_cairo = 768 - y_design."""

import math

from . import draw
from .draw import OUTLINE, WHITE

W, H = 1024, 768


# ---------------------------------------------------------------- outdoor pieces

def sky(ctx, horizon, top="#4fc3f7", bottom="#e1f5fe"):
    # The sky fills the whole picture (its last colour below the horizon): hills and
    # ground are drawn over it, and wherever their edge dips there is sky, not the
    # empty canvas (which a JPEG shows black).
    draw.vgradient(ctx, 0, horizon, top, bottom)
    ctx.rectangle(0, 0, W, H)
    ctx.fill()


def sun(ctx, x, y, r=50):
    for k in range(12):
        a = k * math.pi / 6
        ctx.move_to(x + math.cos(a) * r * 1.2, y + math.sin(a) * r * 1.2)
        ctx.line_to(x + math.cos(a) * r * 1.6, y + math.sin(a) * r * 1.6)
    draw.stroke(ctx, "#ffca28", 8)
    draw.circle(ctx, x, y, r)
    draw.fill_stroke(ctx, "#ffeb3b", 5, outline="#f9a825")


def clouds(ctx, r, n, y0, y1):
    for _ in range(n):
        x, y = r.uniform(40, W - 40), r.uniform(y0, y1)
        s = r.uniform(0.7, 1.3)
        draw.cloud_shape(ctx, x, y, 150 * s, 50 * s)
        draw.fill(ctx, WHITE, 0.92)


def hills(ctx, r, y, colour, amp=40):
    ctx.move_to(0, H)
    ctx.line_to(0, y)
    x = 0
    while x < W:
        nx = x + r.uniform(180, 320)
        ctx.curve_to(x + (nx - x) * 0.3, y - amp * r.uniform(0.5, 1.2), x + (nx - x) * 0.7,
                     y - amp * r.uniform(0.5, 1.2), nx, y)
        x = nx
    ctx.line_to(W, H)
    ctx.close_path()
    draw.fill_stroke(ctx, colour, 4, outline=draw.darker(colour, 0.3))


def ground(ctx, y, colour, edge=True):
    ctx.rectangle(0, y, W, H - y)
    draw.fill(ctx, colour)
    if edge:
        ctx.move_to(0, y)
        ctx.line_to(W, y)
        draw.stroke(ctx, draw.darker(colour, 0.3), 4)


def tree(ctx, x, y, s=1.0, c="#43a047"):
    draw.rounded_rect(ctx, x - 10 * s, y - 60 * s, 20 * s, 62 * s, 6 * s)
    draw.fill_stroke(ctx, "#8d6e63", 4)
    for dx, dy, rr in ((0, -110, 48), (-34, -84, 34), (34, -84, 34)):
        draw.circle(ctx, x + dx * s, y + dy * s, rr * s)
        draw.fill_stroke(ctx, c, 4, outline=draw.darker(c, 0.35))
    draw.shine(ctx, x - 14 * s, y - 126 * s, 14 * s, 8 * s, 0.3)


def bush(ctx, x, y, s=1.0, c="#66bb6a"):
    for dx, rr in ((-24, 22), (0, 30), (24, 22)):
        draw.circle(ctx, x + dx * s, y - rr * s * 0.7, rr * s)
        draw.fill_stroke(ctx, c, 4, outline=draw.darker(c, 0.35))


def flowers(ctx, r, n, y0, y1, x0=0, x1=W):
    for _ in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        c = r.choice(["#ef5350", "#fdd835", "#ec407a", "#ab47bc", "#ffffff"])
        for k in range(5):
            a = k * 2 * math.pi / 5
            draw.circle(ctx, x + math.cos(a) * 6, y + math.sin(a) * 6, 5)
        draw.fill(ctx, c)
        draw.circle(ctx, x, y, 3.5)
        draw.fill(ctx, "#ff8f00")


def fence(ctx, y, x0=0, x1=W, c="#ffffff", h=70):
    ctx.rectangle(x0, y - h * 0.7, x1 - x0, 12)
    ctx.rectangle(x0, y - h * 0.3, x1 - x0, 12)
    draw.fill_stroke(ctx, c, 3)
    x = x0 + 10
    while x < x1:
        draw.polygon(ctx, [(x, y), (x, y - h), (x + 11, y - h - 12), (x + 22, y - h), (x + 22, y)])
        draw.fill_stroke(ctx, c, 3)
        x += 40


def stands(ctx, y, colour_rows=("#ef5350", "#42a5f5", "#ffca28", "#66bb6a")):
    for i, c in enumerate(colour_rows):
        ctx.rectangle(0, y + i * 26, W, 26)
        draw.fill_stroke(ctx, c, 3)
    r = draw.rng("stands", y)
    for i in range(len(colour_rows)):
        for x in range(12, W, 28):
            draw.circle(ctx, x + r.uniform(-4, 4), y + i * 26 + 8, 7)
            draw.fill(ctx, r.choice(["#ffcc99", "#8d5524", "#f1c27d", "#c68642"]))


# ---------------------------------------------------------------- indoor pieces

def wall(ctx, y, c, stripes=None):
    ctx.rectangle(0, 0, W, y)
    draw.fill(ctx, c)
    if stripes:
        for x in range(0, W, 64):
            ctx.rectangle(x, 0, 32, y)
        draw.fill(ctx, stripes, 0.5)


def skirting(ctx, y, c="#ffffff"):
    ctx.rectangle(0, y - 16, W, 20)
    draw.fill_stroke(ctx, c, 4)


def window(ctx, x, y, w, h, outside="#81d4fa"):
    draw.rounded_rect(ctx, x, y, w, h, 10)
    draw.fill_stroke(ctx, outside, 6, outline="#795548")
    draw.cloud_shape(ctx, x + w * 0.4, y + h * 0.3, w * 0.4, h * 0.14)
    draw.fill(ctx, WHITE, 0.9)
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.move_to(x, y + h / 2)
    ctx.line_to(x + w, y + h / 2)
    draw.stroke(ctx, "#795548", 8)
    draw.rounded_rect(ctx, x, y, w, h, 10)
    draw.stroke(ctx, "#795548", 10)


def rug(ctx, cx, cy, rx, ry, c):
    draw.ellipse(ctx, cx, cy, rx, ry)
    draw.fill_stroke(ctx, c, 5)
    draw.ellipse(ctx, cx, cy, rx * 0.75, ry * 0.7)
    draw.stroke(ctx, draw.lighter(c, 0.4), 6)


# ---------------------------------------------------------------- places

def main(ctx, r):
    sky(ctx, 500, "#29b6f6", "#b3e5fc")
    # The title covers the top right (542..982 x 34..234) and the play button sits at
    # 497..727 x 469..599: the sun shines above the rainbow and the houses stand right
    # of the button, where neither hides them.
    sun(ctx, 410, 68, 40)
    for k, c in enumerate(["#ef5350", "#ffa726", "#ffee58", "#66bb6a", "#42a5f5", "#7e57c2"]):
        ctx.new_sub_path()
        ctx.arc(300, 560, 420 - k * 22, math.pi, 2 * math.pi)
        draw.stroke(ctx, c, 22, 0.8)
    clouds(ctx, r, 5, 60, 260)
    hills(ctx, r, 520, "#9ccc65", 60)
    hills(ctx, r, 600, "#7cb342", 40)
    for x in (762, 850, 938):  # a row of tidy little houses
        draw.rounded_rect(ctx, x, 490, 72, 72, 7)
        draw.fill_stroke(ctx, r.choice(["#fff59d", "#ffccbc", "#b3e5fc"]), 4)
        draw.polygon(ctx, [(x - 8, 495), (x + 36, 450), (x + 80, 495)])
        draw.fill_stroke(ctx, "#e53935", 4)
        ctx.rectangle(x + 27, 522, 18, 40)
        draw.fill_stroke(ctx, "#8d6e63", 3)
    flowers(ctx, r, 40, 620, 760)


def map_(ctx, r):
    ctx.rectangle(0, 0, W, H)
    draw.fill(ctx, "#8bc34a")
    for _ in range(30):
        draw.blob(ctx, r, r.uniform(0, W), r.uniform(0, H), r.uniform(40, 110), r.uniform(30, 70))
        draw.fill(ctx, r.choice(["#9ccc65", "#7cb342"]), 0.6)
    # a river along the top and roads joining the places
    ctx.move_to(-20, 60)
    ctx.curve_to(250, 20, 500, 140, 760, 70)
    ctx.curve_to(900, 40, 980, 80, 1050, 50)
    draw.stroke(ctx, OUTLINE, 54)
    ctx.move_to(-20, 60)
    ctx.curve_to(250, 20, 500, 140, 760, 70)
    ctx.curve_to(900, 40, 980, 80, 1050, 50)
    draw.stroke(ctx, "#4fc3f7", 44)
    # The two roads across run clear of the trees' trunks (tree 1 stands on the
    # grass at y 578, tree 2 at y 378) and of the pond's bank (y 593).
    roads = [[(0, 600), (300, 610), (650, 650), (1024, 590)],
             [(160, 768), (220, 560), (200, 400), (160, 240)],
             [(520, 768), (560, 560), (600, 420), (640, 200)],
             [(900, 768), (880, 560), (900, 400), (840, 160)],
             [(160, 420), (420, 380), (650, 430), (1024, 405)]]
    for rd in roads:
        for width, c in ((50, OUTLINE), (42, "#ffe0b2")):
            ctx.move_to(*rd[0])
            ctx.curve_to(*rd[1], *rd[2], *rd[3])
            draw.stroke(ctx, c, width)
        ctx.move_to(*rd[0])
        ctx.curve_to(*rd[1], *rd[2], *rd[3])
        ctx.set_dash([18, 18])
        draw.stroke(ctx, WHITE, 4)
        ctx.set_dash([])
    flowers(ctx, r, 60, 0, H)
    for _ in range(10):
        bush(ctx, r.uniform(20, W - 20), r.uniform(100, H - 10), 0.6)


def hub(ctx, r):
    wall(ctx, 560, "#ffe0b2", "#ffcc80")
    # The room pictures fill the left two thirds (the house's reach x 642, the club
    # house's 492) and the guide stands right from y 204 down: the window goes above
    # the guide, clear of the house's top-right frame buttons (x 915 on).
    window(ctx, 662, 40, 216, 140)
    ctx.rectangle(0, 560, W, 208)
    draw.fill(ctx, "#a1887f")
    draw.planks(ctx, 0, 560, W, 208, 40, "#bc8f6a", r)
    skirting(ctx, 566)
    rug(ctx, 512, 680, 360, 60, "#7986cb")
    # Potted plants on the floor: the left one low, under the house's kitchen picture
    # (its bottom edge at y 474), so the picture on the wall does not hide the plant
    # that stands in front of the wall.
    for x, top, s in ((80, 512, 0.7), (940, 480, 0.9)):
        draw.rounded_rect(ctx, x - 30 * s / 0.9, top, 60 * s / 0.9, 550 - top, 10)
        draw.fill_stroke(ctx, "#ff7043", 4)
        bush(ctx, x, top + 6, s)


def gym(ctx, r):
    wall(ctx, 470, "#b3e5fc")
    for x in (40, 900):  # wall bars
        for k in range(2):
            ctx.rectangle(x + k * 70, 90, 14, 380)
        draw.fill_stroke(ctx, "#a1887f", 4)
        for y in range(110, 470, 40):
            ctx.rectangle(x, y, 84, 10)
        draw.fill_stroke(ctx, "#d7ccc8", 3)
    window(ctx, 380, 50, 260, 140)
    ctx.rectangle(0, 470, W, H - 470)
    draw.fill(ctx, "#d7a86e")
    draw.planks(ctx, 0, 470, W, H - 470, 42, "#deb887", r)
    # faint court lines: the dirt on the floor must stand out more than they do
    ctx.new_sub_path()
    ctx.arc(512, 700, 170, math.pi, 2 * math.pi)
    draw.stroke(ctx, "#e57373", 5, 0.45)
    ctx.move_to(0, 600)
    ctx.line_to(W, 600)
    draw.stroke(ctx, "#64b5f6", 5, 0.45)
    # a dumbbell rack and a bench, standing on the floor
    for x in (712, 856):
        ctx.rectangle(x, 410, 12, 78)
    draw.fill_stroke(ctx, "#546e7a", 3)
    draw.rounded_rect(ctx, 700, 400, 180, 20, 6)
    draw.fill_stroke(ctx, "#546e7a", 4)
    for x in (720, 780, 840):
        draw.rounded_rect(ctx, x, 384, 40, 12, 4)
        draw.fill_stroke(ctx, "#90a4ae", 3)
        for dx in (0, 32):
            draw.rounded_rect(ctx, x + dx - 4, 374, 12, 30, 4)
            draw.fill_stroke(ctx, "#e53935", 3)
    for x in (176, 330):
        ctx.rectangle(x, 440, 14, 52)
    draw.fill_stroke(ctx, "#78909c", 3)
    draw.rounded_rect(ctx, 160, 420, 200, 30, 10)
    draw.fill_stroke(ctx, "#42a5f5", 4)


def farm(ctx, r):
    sky(ctx, 400)
    sun(ctx, 640, 80, 44)  # clear of the frame's buttons and of the panel opened along the top
    clouds(ctx, r, 4, 50, 200)
    hills(ctx, r, 400, "#aed581", 50)
    # the red barn
    draw.polygon(ctx, [(640, 260), (760, 180), (880, 260), (880, 430), (640, 430)])
    draw.fill_stroke(ctx, "#e53935", 5)
    draw.polygon(ctx, [(620, 266), (760, 160), (900, 266), (880, 276), (760, 186), (640, 276)])
    draw.fill_stroke(ctx, WHITE, 4)
    ctx.rectangle(720, 330, 80, 100)
    draw.fill_stroke(ctx, WHITE, 4)
    ctx.move_to(720, 330)
    ctx.line_to(800, 430)
    ctx.move_to(800, 330)
    ctx.line_to(720, 430)
    draw.stroke(ctx, WHITE, 6)
    draw.circle(ctx, 760, 240, 18)
    draw.fill_stroke(ctx, "#fff59d", 4)
    # A big tree behind the fence: the leaf pile left at (312, 471) lies in its crown.
    tree(ctx, 312, 470, 1.6, "#7cb342")
    ground(ctx, 430, "#9ccc65")
    fence(ctx, 460, 0, 600, "#fff8e1")
    # Tall hay bales standing on the grass in front of the fence: the litter left at
    # (120..240, 360..410) lies on their tops instead of hanging over the fence.
    for x in (110, 220):
        draw.rounded_rect(ctx, x, 372, 104, 100, 20)
        draw.fill_stroke(ctx, "#ffd54f", 4)
        for y in (405, 440):
            ctx.move_to(x + 12, y)
            ctx.line_to(x + 92, y)
        draw.stroke(ctx, "#f9a825", 3)
    tree(ctx, 960, 430, 1.2)
    flowers(ctx, r, 30, 560, 760)


def playground(ctx, r):
    sky(ctx, 380)
    sun(ctx, 600, 70, 42)  # the frame's buttons sit top right, the opened panel top left
    clouds(ctx, r, 4, 40, 180)
    tree(ctx, 60, 400, 1.3)
    tree(ctx, 980, 400, 1.1, "#66bb6a")
    ground(ctx, 380, "#8bc34a")
    # swing set
    for x in (160, 360):
        ctx.move_to(x, 380)
        ctx.line_to(x + 40, 200)
        ctx.line_to(x + 80, 380)
    draw.stroke(ctx, "#e53935", 10)
    ctx.move_to(180, 200)
    ctx.line_to(420, 200)
    draw.stroke(ctx, "#e53935", 12)
    for x in (240, 330):
        ctx.move_to(x, 200)
        ctx.line_to(x, 320)
        ctx.move_to(x + 40, 200)
        ctx.line_to(x + 40, 320)
        draw.stroke(ctx, "#455a64", 3)
        draw.rounded_rect(ctx, x - 6, 316, 52, 12, 4)
        draw.fill_stroke(ctx, "#ffca28", 3)
    # slide
    ctx.rectangle(640, 200, 20, 180)
    ctx.rectangle(700, 200, 20, 180)
    draw.fill_stroke(ctx, "#1e88e5", 3)
    for y in range(220, 380, 30):
        ctx.rectangle(640, y, 80, 8)
    draw.fill_stroke(ctx, "#90caf9", 2)
    ctx.move_to(710, 200)
    ctx.curve_to(780, 210, 800, 340, 880, 376)
    draw.stroke(ctx, OUTLINE, 34)
    ctx.move_to(710, 200)
    ctx.curve_to(780, 210, 800, 340, 880, 376)
    draw.stroke(ctx, "#fdd835", 26)
    draw.rounded_rect(ctx, 630, 186, 100, 20, 6)
    draw.fill_stroke(ctx, "#e53935", 4)
    # sandpit
    draw.ellipse(ctx, 512, 640, 300, 90)
    draw.fill_stroke(ctx, "#ffe082", 5, outline="#a1887f")
    flowers(ctx, r, 20, 400, 560)


def theater(ctx, r):
    ctx.rectangle(0, 0, W, H)
    draw.fill(ctx, "#4a148c")
    draw.rounded_rect(ctx, 120, 60, 784, 420, 20)  # the stage opening
    draw.fill(ctx, "#311b92")
    # The stage floor reaches far back (from y 250): the litter lies on the boards, not
    # in front of the dark backdrop where it would seem to hang in the air.
    draw.polygon(ctx, [(150, 250), (874, 250), (924, 440), (100, 440)])
    draw.fill_stroke(ctx, "#a1887f", 5)
    for k in range(1, 6):  # boards running towards the back
        t = k / 6
        ctx.move_to(150 + 724 * t, 250)
        ctx.line_to(100 + 824 * t, 440)
    for y in (300, 362):
        ctx.move_to(150 - (y - 250) * 50 / 190, y)
        ctx.line_to(874 + (y - 250) * 50 / 190, y)
    draw.stroke(ctx, "#8d6e63", 3)
    for k in range(3):  # spotlights and their pools of light on the boards
        x = 260 + k * 250
        draw.polygon(ctx, [(x - 20, 60), (x + 20, 60), (x + 100, 380), (x - 100, 380)])
        draw.fill(ctx, "#fff59d", 0.14)
        draw.ellipse(ctx, x, 380, 100, 28)
        draw.fill(ctx, "#fff59d", 0.22)
    ctx.rectangle(100, 440, 824, 60)  # stage front
    draw.fill_stroke(ctx, "#6d4c41", 5)
    ctx.rectangle(0, 500, W, H - 500)
    draw.fill(ctx, "#6a1b9a")
    for side in (0, 1):  # red curtains
        x0 = 0 if side == 0 else W
        s = 1 if side == 0 else -1
        ctx.move_to(x0, 0)
        ctx.line_to(x0 + s * 220, 0)
        ctx.curve_to(x0 + s * 170, 200, x0 + s * 120, 300, x0 + s * 160, 500)
        ctx.line_to(x0, 500)
        ctx.close_path()
        draw.fill_stroke(ctx, "#c62828", 5)
        for k in range(1, 4):
            ctx.move_to(x0 + s * k * 50, 0)
            ctx.curve_to(x0 + s * k * 42, 200, x0 + s * k * 30, 300, x0 + s * k * 36, 500)
        draw.stroke(ctx, "#8e0000", 4)
    draw.rounded_rect(ctx, 0, 0, W, 60, 0)  # valance
    draw.fill_stroke(ctx, "#b71c1c", 5)
    for x in range(0, W, 64):
        draw.circle(ctx, x + 32, 60, 14)
        draw.fill(ctx, "#ffd54f")
    for row in range(3):  # seats
        y = 580 + row * 64
        for x in range(40 + (row % 2) * 30, W, 90):
            draw.rounded_rect(ctx, x, y, 70, 56, 18)
            draw.fill_stroke(ctx, "#e53935", 4)


def cricket(ctx, r):
    sky(ctx, 230)
    clouds(ctx, r, 3, 30, 80)
    # Five rows of the crowd up to y 664: the dust left on the stands (up to y 660)
    # lies on them, not on the sky above.
    stands(ctx, 104, ("#ab47bc", "#ef5350", "#42a5f5", "#ffca28", "#66bb6a"))
    ground(ctx, 234, "#7cb342")
    for k in range(0, 9):  # mowing stripes
        ctx.rectangle(0, 234 + k * 60, W, 30)
        draw.fill(ctx, "#8bc34a", 0.6)
    draw.ellipse(ctx, 512, 520, 560, 300)
    draw.stroke(ctx, WHITE, 5, 0.8)
    draw.rounded_rect(ctx, 432, 300, 160, 440, 14)  # the pitch strip
    draw.fill_stroke(ctx, "#d7b679", 5, outline="#a1887f")
    for y in (340, 700):
        ctx.move_to(440, y)
        ctx.line_to(584, y)
        draw.stroke(ctx, WHITE, 5)
        for dx in (-12, 0, 12):  # stumps
            draw.rounded_rect(ctx, 512 + dx - 3, y - 44, 6, 44, 2)
            draw.fill_stroke(ctx, "#fff3e0", 2)


def airport(ctx, r):
    sky(ctx, 420, "#4fc3f7", "#e1f5fe")
    clouds(ctx, r, 5, 40, 260)
    # control tower
    ctx.rectangle(880, 170, 50, 260)
    draw.fill_stroke(ctx, "#eceff1", 4)
    draw.rounded_rect(ctx, 850, 120, 110, 60, 10)
    draw.fill_stroke(ctx, "#4dd0e1", 4)
    ground(ctx, 420, "#8bc34a")
    ctx.rectangle(0, 520, W, 200)  # runway
    draw.fill_stroke(ctx, "#607d8b", 4)
    ctx.set_dash([60, 40])
    ctx.move_to(0, 620)
    ctx.line_to(W, 620)
    draw.stroke(ctx, WHITE, 10)
    ctx.set_dash([])
    for x in range(20, W, 80):
        draw.circle(ctx, x, 526, 5)
        draw.circle(ctx, x, 714, 5)
    draw.fill(ctx, "#ffeb3b")


def basketball(ctx, r):
    wall(ctx, 300, "#90caf9")
    for y in range(20, 300, 40):  # chain fence
        ctx.move_to(0, y)
        ctx.line_to(W, y + 20)
    for x in range(0, W, 40):
        ctx.move_to(x, 0)
        ctx.line_to(x + 30, 300)
    draw.stroke(ctx, "#607d8b", 2, 0.5)
    ctx.rectangle(0, 300, W, H - 300)
    draw.fill(ctx, "#ff8a50")
    draw.planks(ctx, 0, 300, W, H - 300, 50, "#ffab76", r)
    ctx.rectangle(40, 330, W - 80, 420)
    ctx.move_to(512, 330)
    ctx.line_to(512, 750)
    draw.stroke(ctx, WHITE, 6)
    draw.circle(ctx, 512, 540, 80)
    draw.stroke(ctx, WHITE, 6)
    # hoop on a pole at the back
    ctx.rectangle(500, 120, 24, 200)
    draw.fill_stroke(ctx, "#546e7a", 4)
    draw.rounded_rect(ctx, 420, 60, 184, 110, 8)
    draw.fill_stroke(ctx, WHITE, 5)
    ctx.rectangle(480, 100, 64, 44)
    draw.stroke(ctx, "#e53935", 5)
    draw.ellipse(ctx, 512, 170, 36, 8)
    draw.stroke(ctx, "#ff5722", 6)
    for k in range(5):
        ctx.move_to(480 + k * 16, 172)
        ctx.line_to(490 + k * 11, 210)
    draw.stroke(ctx, WHITE, 3)


def football(ctx, r):
    sky(ctx, 190)
    stands(ctx, 100, ("#1e88e5", "#ffffff", "#e53935"))
    ground(ctx, 178, "#43a047")
    for k in range(10):
        ctx.rectangle(k * 110, 178, 55, H)
        draw.fill(ctx, "#66bb6a", 0.5)
    ctx.rectangle(30, 230, W - 60, 510)
    ctx.move_to(512, 230)
    ctx.line_to(512, 740)
    draw.stroke(ctx, WHITE, 6)
    draw.circle(ctx, 512, 485, 90)
    draw.stroke(ctx, WHITE, 6)
    for x0, s in ((30, 1), (W - 30, -1)):  # goals
        ctx.rectangle(min(x0, x0 + s * 120), 380, 120, 210)
        draw.stroke(ctx, WHITE, 6)
        ctx.rectangle(min(x0, x0 - s * 30), 420, 30, 130)
        draw.fill_stroke(ctx, WHITE, 4)
        for y in range(426, 550, 14):
            ctx.move_to(x0 - s * 30, y)
            ctx.line_to(x0, y)
        draw.stroke(ctx, "#b0bec5", 2)


def pool(ctx, r):
    draw.tiles(ctx, 0, 0, W, H, 48, "#fff8e1", "#ffecb3", grout="#ffe0b2", lw=2)
    # The water reaches down to y 60: the algae the net scoops (the lowest at y 82..192)
    # all grow in it, none on the deck.
    draw.rounded_rect(ctx, 110, 200, 804, 508, 30)
    draw.fill_stroke(ctx, "#29b6f6", 8, outline="#0277bd")
    for k in range(1, 4):  # lane ropes
        y = 200 + k * 110
        ctx.move_to(130, y)
        ctx.line_to(894, y)
        ctx.set_dash([16, 12])
        draw.stroke(ctx, "#ef5350", 8)
        ctx.set_dash([])
    for _ in range(14):  # ripples
        x, y = r.uniform(160, 860), r.uniform(230, 680)
        ctx.move_to(x, y)
        ctx.curve_to(x + 12, y - 8, x + 24, y + 8, x + 36, y)
        draw.stroke(ctx, WHITE, 3, 0.7)
    for x in (880, 930):  # ladder
        ctx.move_to(x, 180)
        ctx.line_to(x, 260)
        draw.stroke(ctx, "#b0bec5", 8)
    # a beach umbrella between the pool and the top edge (the settings button has the
    # corner) and a striped swim ring on the deck at the bottom right
    ctx.move_to(300, 190)
    ctx.line_to(300, 70)
    draw.stroke(ctx, "#8d6e63", 6)
    ctx.move_to(220, 84)
    ctx.curve_to(240, 20, 360, 20, 380, 84)
    ctx.close_path()
    draw.fill_stroke(ctx, "#ec407a", 4)
    for x0 in (252, 316):
        ctx.move_to(x0, 84)
        ctx.curve_to(x0 + 4, 50, x0 + 20, 36, x0 + 32, 34)
        ctx.line_to(x0 + 32, 84)
        ctx.close_path()
        draw.fill(ctx, WHITE, 0.85)
    draw.ellipse(ctx, 960, 700, 46, 30)
    draw.ellipse(ctx, 960, 700, 22, 13)
    ctx.set_fill_rule(1)  # even-odd: a ring
    draw.fill(ctx, "#ef5350")
    ctx.set_fill_rule(0)
    for a in (0.6, 2.2, 3.8, 5.4):
        ctx.move_to(960 + math.cos(a) * 22, 700 + math.sin(a) * 13)
        ctx.line_to(960 + math.cos(a) * 46, 700 + math.sin(a) * 30)
    draw.stroke(ctx, WHITE, 12)
    draw.ellipse(ctx, 960, 700, 46, 30)
    draw.stroke(ctx, OUTLINE, 4)
    draw.ellipse(ctx, 960, 700, 22, 13)
    draw.stroke(ctx, OUTLINE, 4)


def farmhouse(ctx, x, base):
    """The farmhouse behind the hedge, its tiled roof under the dust left at (239, 610)."""
    draw.rounded_rect(ctx, x - 78, 218, 156, base - 218, 4)
    draw.fill_stroke(ctx, "#fff3e0", 5)
    for wx in (x - 46, x + 18):
        ctx.rectangle(wx, 240, 28, 28)
        draw.fill_stroke(ctx, "#81d4fa", 4)
    ctx.rectangle(x + 44, 150, 22, 44)  # chimney
    draw.fill_stroke(ctx, "#8d6e63", 4)
    draw.polygon(ctx, [(x - 104, 224), (x, 100), (x + 104, 224)])
    draw.fill_stroke(ctx, "#c0653a", 5)
    for k in range(1, 5):  # rows of roof tiles
        y = 100 + k * 25
        half = (y - 100) * 104 / 124
        ctx.move_to(x - half, y)
        ctx.line_to(x + half, y)
    draw.stroke(ctx, "#8e4424", 3)


def garden(ctx, r):
    sky(ctx, 320)
    sun(ctx, 640, 70, 42)  # clear of the frame's buttons and of the panel opened along the top
    clouds(ctx, r, 4, 40, 180)
    ground(ctx, 320, "#9ccc65")
    # A tree behind the hedge on the right: the dust left at (935, 477) lies in its
    # crown and on the hedge, not in the sky.
    tree(ctx, 935, 360, 1.3)
    for x in range(-20, W + 40, 70):  # hedge
        draw.circle(ctx, x, 330, 48)
        draw.fill_stroke(ctx, "#558b2f", 4)
    ctx.rectangle(0, 330, W, 40)
    draw.fill(ctx, "#558b2f")
    farmhouse(ctx, 240, 372)
    ctx.move_to(420, H)
    ctx.curve_to(460, 600, 560, 500, 520, 370)
    ctx.line_to(580, 370)
    ctx.curve_to(620, 500, 560, 600, 620, H)
    ctx.close_path()
    draw.fill_stroke(ctx, "#ffe0b2", 4, outline="#bcaaa4")
    draw.ellipse(ctx, 820, 600, 150, 60)  # pond
    draw.fill_stroke(ctx, "#4fc3f7", 5, outline="#0277bd")
    for x in (780, 860):
        draw.ellipse(ctx, x, 600, 22, 10)
        draw.fill_stroke(ctx, "#66bb6a", 3)
    tree(ctx, 120, 420, 1.2)
    for k in range(6):  # flower beds in bloom: bare soil would look like mud to rub
        bx, by = 120 + k * 150 if k < 3 else 620 + (k - 3) * 130, 420 + (k % 2) * 20
        draw.ellipse(ctx, bx, by, 60, 20)
        draw.fill_stroke(ctx, "#6d8b3a", 3, outline="#33691e")
        for j in range(7):
            fx, fy = bx - 44 + j * 14.5, by - 6 + (j % 2) * 8
            ctx.move_to(fx, fy + 6)
            ctx.line_to(fx, fy - 6)
            draw.stroke(ctx, "#33691e", 3)
            draw.circle(ctx, fx, fy - 8, 6)
            draw.fill_stroke(ctx, ["#ef5350", "#fdd835", "#ec407a", "#ab47bc", "#ffffff"][(j + k) % 5], 1.5)
    flowers(ctx, r, 70, 380, 760)


def bedroom(ctx, r):
    wall(ctx, 520, "#f8bbd0", "#f48fb1")
    window(ctx, 620, 60, 220, 180)
    ctx.rectangle(0, 520, W, H - 520)
    draw.fill(ctx, "#bcaaa4")
    draw.planks(ctx, 0, 520, W, H - 520, 40, "#d7b48c", r)
    skirting(ctx, 526)
    # bed on the left
    draw.rounded_rect(ctx, 40, 320, 360, 200, 20)
    draw.fill_stroke(ctx, "#7986cb", 5)
    draw.rounded_rect(ctx, 30, 240, 40, 300, 14)
    draw.fill_stroke(ctx, "#8d6e63", 5)
    draw.rounded_rect(ctx, 80, 300, 110, 60, 24)
    draw.fill_stroke(ctx, WHITE, 5)
    ctx.rectangle(200, 340, 200, 150)
    draw.fill_stroke(ctx, "#9fa8da", 4)
    for x in range(210, 400, 40):
        draw.star(ctx, x + 14, 400, 10, 4)
    draw.fill(ctx, "#fff59d")
    # A shelf on the wall for the book left at (411, 654).
    draw.rounded_rect(ctx, 330, 150, 170, 14, 4)
    draw.fill_stroke(ctx, "#a1887f", 4)
    for bx in (352, 476):
        draw.polygon(ctx, [(bx - 6, 164), (bx + 6, 164), (bx + 6, 190)])
        draw.fill_stroke(ctx, "#8d6e63", 3)
    # A bedside chest with a lamp: the crumbs left at (912, 310) and (970, 310) lie on
    # its top, above where the lint roller's head rests.
    draw.rounded_rect(ctx, 856, 432, 160, 90, 6)
    draw.fill_stroke(ctx, "#a1887f", 5)
    draw.rounded_rect(ctx, 850, 426, 172, 16, 5)
    draw.fill_stroke(ctx, "#bcaaa4", 4)
    for y in (458, 492):
        draw.rounded_rect(ctx, 872, y, 128, 24, 4)
        draw.stroke(ctx, "#8d6e63", 3)
    ctx.rectangle(928, 372, 8, 56)
    draw.fill_stroke(ctx, "#8d6e63", 3)
    draw.polygon(ctx, [(902, 318), (962, 318), (980, 374), (884, 374)])
    draw.fill_stroke(ctx, "#fff176", 4)
    rug(ctx, 620, 660, 260, 60, "#4db6ac")


def bathroom(ctx, r):
    draw.tiles(ctx, 0, 0, W, 540, 64, "#e1f5fe", "#b3e5fc", grout="#ffffff", lw=3)
    draw.tiles(ctx, 0, 540, W, H - 540, 80, "#eceff1", "#cfd8dc", grout="#ffffff", lw=3)
    ctx.rectangle(0, 530, W, 16)
    draw.fill_stroke(ctx, "#4fc3f7", 3)
    for x in (420, 680):  # towel hooks
        draw.circle(ctx, x, 160, 8)
        draw.fill_stroke(ctx, "#b0bec5", 3)


def _bubbles(ctx, r, n, x0, x1, y0, y1):
    for _ in range(n):
        rad = r.uniform(10, 30)
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        draw.circle(ctx, x, y, rad)
        draw.fill_stroke(ctx, WHITE, 3, outline="#4fc3f7", alpha=0.55, outline_alpha=0.8)
        draw.circle(ctx, x - rad * 0.35, y - rad * 0.35, rad * 0.25)
        draw.fill(ctx, WHITE, 0.9)


def _tile_band(ctx, y, size, colours):
    """A row of bright decor tiles with a white dot in each, across the wall."""
    for i in range(int(math.ceil(W / size))):
        ctx.rectangle(i * size, y, size, size)
        draw.fill(ctx, colours[i % len(colours)])
        draw.circle(ctx, i * size + size / 2, y + size / 2, size * 0.18)
        draw.fill(ctx, WHITE, 0.85)
    ctx.rectangle(0, y, W, size)
    draw.stroke(ctx, WHITE, 4)


def _tool_rack(ctx):
    # The pegboard on the right of a bathroom close-up: every tool of the view waits
    # at (912, 384) and comes back there, so it hangs on the board, not on bare wall.
    draw.rounded_rect(ctx, 836, 768 - 540, 152, 300, 16)
    draw.fill_stroke(ctx, "#d7ccc8", 5)
    for j in range(7):
        for i in range(4):
            draw.circle(ctx, 860 + i * 35, 768 - 515 + j * 42, 4)
            draw.fill(ctx, "#8d6e63")
    for x in (880, 944):  # the hooks along its top
        draw.rounded_rect(ctx, x - 6, 768 - 520, 12, 26, 5)
        draw.fill_stroke(ctx, "#90a4ae", 3)


def closeup_tiles(ctx, r):
    # Close to the wall of the bathroom: big tiles, a band of bright decor tiles above
    # the fitting, the floor along the bottom and bubbles drifting in the top corners.
    # The middle, where the fitting stands, stays plain.
    draw.tiles(ctx, 0, 0, W, 660, 96, "#e1f5fe", "#b3e5fc", grout="#ffffff", lw=5)
    _tile_band(ctx, 96, 48, ["#4fc3f7", "#f48fb1", "#fff176", "#81c784"])
    draw.tiles(ctx, 0, 660, W, H - 660, 120, "#ffe0b2", "#ffcc80", grout="#fff3e0", lw=4)
    ctx.rectangle(0, 648, W, 18)
    draw.fill_stroke(ctx, "#0288d1", 4)
    _bubbles(ctx, r, 6, 20, 200, 200, 420)
    _bubbles(ctx, r, 6, 824, 1004, 200, 420)
    _tool_rack(ctx)


def closeup_vanity(ctx, r):
    # The sink's wall: the close-up tiles with a counter the basin stands on and the
    # toiletries stand on (its top from y 170 at the front to y 290 at the wall).
    closeup_tiles(ctx, r)
    ctx.rectangle(0, 768 - 290, W, 120)
    draw.vgradient(ctx, 768 - 290, 768 - 170, "#fff8e1", "#ffe0b2")
    ctx.fill()
    ctx.move_to(0, 768 - 290)
    ctx.line_to(W, 768 - 290)
    draw.stroke(ctx, "#bcaaa4", 4)
    ctx.rectangle(0, 768 - 172, W, 64)
    draw.fill_stroke(ctx, "#ffb74d", 5)
    for x in range(60, W, 240):  # drawer handles along the front
        draw.rounded_rect(ctx, x, 768 - 148, 90, 14, 7)
        draw.fill_stroke(ctx, "#eceff1", 3)


def closeup_wall(ctx, r):
    # Above the basin: soft striped wallpaper dotted with flowers, a tiled splash-back
    # and the counter's edge along the bottom.
    wall(ctx, 600, "#c8e6c9", "#a5d6a7")
    for j in range(6):
        for i in range(9):
            x, y = 60 + i * 116 + (j % 2) * 58, 50 + j * 96
            for k in range(5):
                a = k * 2 * math.pi / 5
                draw.circle(ctx, x + math.cos(a) * 9, y + math.sin(a) * 9, 7)
            draw.fill(ctx, WHITE, 0.7)
            draw.circle(ctx, x, y, 6)
            draw.fill(ctx, "#fff176")
    draw.tiles(ctx, 0, 520, W, 110, 55, "#e1f5fe", "#b3e5fc", grout="#ffffff", lw=3)
    ctx.rectangle(0, 630, W, H - 630)
    draw.vgradient(ctx, 630, H, "#fff3e0", "#ffe0b2")
    ctx.fill_preserve()
    draw.stroke(ctx, OUTLINE, 5)
    ctx.rectangle(0, 630, W, 22)
    draw.fill_stroke(ctx, "#ffcc80", 5)
    _tool_rack(ctx)


def kitchen(ctx, r):
    FLOOR = 490  # pixels from the top
    draw.tiles(ctx, 0, 0, W, FLOOR, 56, "#fffde7", "#fff9c4", grout="#ffe082", lw=2)
    # the chimney hood over the hob (tap zone at (603, 180))
    draw.polygon(ctx, [(540, 40), (666, 40), (700, 220), (506, 220)])
    draw.fill_stroke(ctx, "#b0bec5", 6)
    draw.rounded_rect(ctx, 496, 210, 214, 28, 8)
    draw.fill_stroke(ctx, "#90a4ae", 5)
    # counter and cabinets
    ctx.rectangle(360, 330, W - 360, 24)
    draw.fill_stroke(ctx, "#8d6e63", 5)
    ctx.rectangle(360, 354, W - 360, 136)
    draw.fill_stroke(ctx, "#ffb74d", 5)
    for x in range(380, W, 130):
        draw.rounded_rect(ctx, x, 370, 110, 106, 10)
        draw.fill_stroke(ctx, "#ffcc80", 4)
        draw.rounded_rect(ctx, x + 44, 390, 22, 8, 4)
        draw.fill_stroke(ctx, "#6d4c41", 2)
    # the sink on the counter (tap zone at (455, 339))
    draw.ellipse(ctx, 455, 342, 80, 16)
    draw.fill_stroke(ctx, "#cfd8dc", 4)
    ctx.move_to(455, 330)
    ctx.curve_to(455, 270, 500, 270, 500, 300)
    draw.stroke(ctx, OUTLINE, 14)
    ctx.move_to(455, 330)
    ctx.curve_to(455, 270, 500, 270, 500, 300)
    draw.stroke(ctx, "#b0bec5", 8)
    # hob under the hood
    for x in (560, 646):
        draw.ellipse(ctx, x, 336, 30, 7)
        draw.fill_stroke(ctx, "#424242", 3)
    # the wall oven cabinet behind "Kitchen_6" at (290, 384)
    draw.rounded_rect(ctx, 190, 250, 200, 244, 10)
    draw.fill_stroke(ctx, "#ffb74d", 5)
    # The floor from y 278 down: the brush's four mud patches (y 136..237, the
    # highest reaching 272) all lie on it, none on the cabinets.
    ctx.rectangle(0, FLOOR, W, H - FLOOR)
    draw.fill(ctx, "#a1887f")
    draw.tiles(ctx, 0, FLOOR, W, H - FLOOR, 52, "#d7ccc8", "#bcaaa4")
    ctx.move_to(0, FLOOR)
    ctx.line_to(W, FLOOR)
    draw.stroke(ctx, "#6d4c41", 5)
    window(ctx, 780, 80, 180, 150)


# Where the wall meets the floor: just above the tyres' bottoms (rows 475 to 485 in the
# garage and the car decoration), so the car stands on the floor, not in front of the wall.
CARWASH_FLOOR = 470


def carwash(ctx, r):
    f = CARWASH_FLOOR
    draw.tiles(ctx, 0, 0, W, f, 64, "#e3f2fd", "#bbdefb", grout="#90caf9", lw=2)
    for x in (60, 964):  # big rolling brushes on the sides
        draw.rounded_rect(ctx, x - 40, 80, 80, f - 80, 30)
        draw.fill_stroke(ctx, "#1e88e5", 5)
        for y in range(100, f, 24):
            ctx.move_to(x - 38, y)
            ctx.line_to(x + 38, y + 10)
        draw.stroke(ctx, "#90caf9", 4)
    ctx.rectangle(0, f, W, H - f)
    draw.fill(ctx, "#78909c")
    for x in range(0, W, 120):
        ctx.rectangle(x, f, 60, H - f)
    draw.fill(ctx, "#90a4ae", 0.5)
    ctx.move_to(0, f)
    ctx.line_to(W, f)
    draw.stroke(ctx, "#37474f", 6)
    for _ in range(6):
        draw.ellipse(ctx, r.uniform(100, 924), r.uniform(f + 100, 740), r.uniform(40, 80), 10)
        draw.fill(ctx, "#b3e5fc", 0.7)
    for k in range(7):  # bubbles
        draw.circle(ctx, 150 + k * 120, 60 + (k % 3) * 30, 14 + (k % 2) * 8)
        draw.stroke(ctx, WHITE, 3, 0.8)


def decobath(ctx, r):
    draw.tiles(ctx, 0, 0, W, 540, 64, "#fce4ec", "#f8bbd0", grout="#ffffff", lw=3)
    draw.tiles(ctx, 0, 540, W, H - 540, 80, "#fff3e0", "#ffe0b2", grout="#ffffff", lw=3)
    ctx.rectangle(0, 530, W, 16)
    draw.fill_stroke(ctx, "#f06292", 3)
    for x in range(60, W, 180):
        draw.sparkle(ctx, x, 60, 12, "#ffffff")


LOOKS = {"main": main, "map": map_, "hub": hub, "gym": gym, "farm": farm, "playground": playground,
         "theater": theater, "cricket": cricket, "airport": airport, "basketball": basketball,
         "football": football, "pool": pool, "garden": garden, "bedroom": bedroom,
         "bathroom": bathroom, "closeup-tiles": closeup_tiles,
         "closeup-vanity": closeup_vanity, "closeup-wall": closeup_wall,
         "kitchen": kitchen, "carwash": carwash, "decobath": decobath}


def paint(entry, ctx, w, h):
    fn = next((LOOKS[x] for x in entry.words if x in LOOKS), None)
    if fn is None:
        raise ValueError(f"look must name one place of {sorted(LOOKS)}")
    ctx.save()
    ctx.scale(w / W, h / H)
    fn(ctx, draw.rng(entry.name))
    ctx.restore()


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
