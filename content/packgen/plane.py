"""The aeroplane of its cleaning venue (also the map's little plane): a chubby white
airliner with a friendly face, seen from the side, nose to the left."""

from . import draw
from .draw import OUTLINE, WHITE


def plane(ctx, w, h, lw):
    # A tall, chubby body: every wet patch, dust layer, crack and net of the venue
    # lies on it (they reach from 30 to 420 below the picture's top edge), so the
    # fuselage fills the picture from just under the fin to the wheels.
    kx, ky = w / 900.0, h / 440.0
    ctx.save()
    ctx.scale(kx, ky)
    # tail fin, on the top right corner of the body
    draw.polygon(ctx, [(690, 60), (770, 4), (870, 4), (860, 90)])
    draw.fill_stroke(ctx, "#e53935", lw)
    # fuselage
    ctx.move_to(3, 230)
    ctx.curve_to(3, 70, 90, 30, 240, 30)
    ctx.line_to(760, 30)
    ctx.curve_to(850, 30, 892, 70, 892, 150)
    ctx.curve_to(892, 290, 820, 350, 700, 352)
    ctx.line_to(200, 356)
    ctx.curve_to(60, 356, 3, 330, 3, 230)
    ctx.close_path()
    draw.fill_stroke(ctx, "#fafafa", lw)
    ctx.move_to(20, 262)
    ctx.curve_to(300, 290, 600, 280, 890, 220)
    draw.stroke(ctx, "#42a5f5", lw * 2.4)
    # cockpit window and passenger windows
    ctx.move_to(50, 170)
    ctx.curve_to(70, 110, 120, 80, 170, 80)
    ctx.line_to(170, 170)
    ctx.close_path()
    draw.fill_stroke(ctx, "#4fc3f7", lw)
    for x in range(250, 760, 64):
        draw.rounded_rect(ctx, x, 120, 36, 46, 15)
        draw.fill_stroke(ctx, "#b3e5fc", lw * 0.7)
    # the door behind the cockpit
    draw.rounded_rect(ctx, 190, 96, 40, 120, 14)
    draw.stroke(ctx, "#b0bec5", lw)
    # near wing and engine
    draw.polygon(ctx, [(340, 250), (560, 250), (530, 436), (370, 436)])
    draw.fill_stroke(ctx, "#cfd8dc", lw)
    draw.rounded_rect(ctx, 390, 316, 140, 60, 28)
    draw.fill_stroke(ctx, "#90a4ae", lw)
    draw.ellipse(ctx, 394, 346, 12, 26)
    draw.fill_stroke(ctx, "#546e7a", lw * 0.7)
    # tail plane
    draw.polygon(ctx, [(740, 150), (880, 120), (896, 146), (756, 178)])
    draw.fill_stroke(ctx, "#e53935", lw)
    # landing gear
    for x in (200, 660):
        ctx.move_to(x, 352)
        ctx.line_to(x, 396)
        draw.stroke(ctx, OUTLINE, lw * 1.5)
        draw.circle(ctx, x, 408, 26)
        draw.fill_stroke(ctx, "#37474f", lw)
    # a smile under the cockpit
    ctx.new_sub_path()
    ctx.arc(100, 220, 34, 0.5, 2.4)
    draw.stroke(ctx, OUTLINE, lw)
    draw.shine(ctx, 460, 52, 260, 12, 0.6)
    ctx.restore()


def paint(entry, ctx, w, h):
    plane(ctx, w, h, draw.line_width(w, h) * 0.9)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
