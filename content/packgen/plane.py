"""The aeroplane of its cleaning venue (also the map's little plane): a chubby white
airliner with a friendly face, seen from the side, nose to the left."""

from . import draw
from .draw import OUTLINE, WHITE


def plane(ctx, w, h, lw):
    kx, ky = w / 900.0, h / 440.0
    ctx.save()
    ctx.scale(kx, ky)
    # tail fin
    draw.polygon(ctx, [(700, 190), (790, 40), (860, 40), (840, 200)])
    draw.fill_stroke(ctx, "#e53935", lw)
    # far wing
    draw.polygon(ctx, [(420, 220), (560, 120), (610, 120), (540, 230)])
    draw.fill_stroke(ctx, "#b0bec5", lw)
    # fuselage
    ctx.move_to(60, 260)
    ctx.curve_to(60, 170, 160, 150, 260, 150)
    ctx.line_to(720, 150)
    ctx.curve_to(800, 150, 880, 170, 880, 230)
    ctx.curve_to(880, 300, 780, 330, 700, 330)
    ctx.line_to(200, 340)
    ctx.curve_to(110, 340, 60, 310, 60, 260)
    ctx.close_path()
    draw.fill_stroke(ctx, "#fafafa", lw)
    ctx.move_to(70, 280)
    ctx.curve_to(300, 300, 600, 290, 876, 250)
    draw.stroke(ctx, "#42a5f5", lw * 2)
    # cockpit window and passenger windows
    ctx.move_to(90, 220)
    ctx.curve_to(110, 180, 150, 172, 180, 172)
    ctx.line_to(180, 220)
    ctx.close_path()
    draw.fill_stroke(ctx, "#4fc3f7", lw)
    for x in range(260, 700, 60):
        draw.rounded_rect(ctx, x, 190, 34, 40, 14)
        draw.fill_stroke(ctx, "#b3e5fc", lw * 0.7)
    # near wing and engine
    draw.polygon(ctx, [(360, 270), (540, 270), (470, 420), (420, 420)])
    draw.fill_stroke(ctx, "#cfd8dc", lw)
    draw.rounded_rect(ctx, 400, 320, 130, 56, 26)
    draw.fill_stroke(ctx, "#90a4ae", lw)
    draw.ellipse(ctx, 404, 348, 12, 24)
    draw.fill_stroke(ctx, "#546e7a", lw * 0.7)
    # tail plane
    draw.polygon(ctx, [(720, 230), (860, 200), (880, 224), (740, 256)])
    draw.fill_stroke(ctx, "#e53935", lw)
    # landing gear
    for x in (220, 620):
        ctx.move_to(x, 330)
        ctx.line_to(x, 390)
        draw.stroke(ctx, OUTLINE, lw * 1.5)
        draw.circle(ctx, x, 400, 26)
        draw.fill_stroke(ctx, "#37474f", lw)
    # a smile under the cockpit
    ctx.new_sub_path()
    ctx.arc(130, 250, 30, 0.5, 2.4)
    draw.stroke(ctx, OUTLINE, lw)
    draw.shine(ctx, 420, 172, 220, 10, 0.6)
    ctx.restore()


def paint(entry, ctx, w, h):
    plane(ctx, w, h, draw.line_width(w, h) * 0.9)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
