"""The friendly cleaning kid of the title screen (with a broom) and of the hubs (with a
sponge and a bucket)."""

import math

from . import draw
from .draw import OUTLINE


def kid(ctx, w, h, holding):
    lw = draw.line_width(w, h)
    k = min(w / 320.0, h / 440.0)
    ctx.save()
    ctx.translate((w - 320 * k) / 2, (h - 440 * k) / 2)
    ctx.scale(k, k)
    skin, shirt, trousers = "#ffcc99", "#29b6f6", "#3949ab"
    if holding == "broom":
        ctx.move_to(250, 60)
        ctx.line_to(230, 400)
        draw.stroke(ctx, OUTLINE, 16)
        ctx.move_to(250, 60)
        ctx.line_to(230, 400)
        draw.stroke(ctx, "#a1887f", 9)
        draw.polygon(ctx, [(196, 390), (266, 390), (290, 436), (170, 436)])
        draw.fill_stroke(ctx, "#ffca28", lw)
    # legs and shoes
    for x in (120, 180):
        draw.rounded_rect(ctx, x, 320, 40, 90, 14)
        draw.fill_stroke(ctx, trousers, lw)
        draw.rounded_rect(ctx, x - 10, 396, 60, 30, 14)
        draw.fill_stroke(ctx, "#e53935", lw)
    # body
    draw.rounded_rect(ctx, 96, 200, 128, 140, 40)
    draw.fill_stroke(ctx, shirt, lw)
    draw.star(ctx, 160, 262, 26, 11)
    draw.fill_stroke(ctx, "#fff176", lw * 0.6)
    # arms
    ctx.move_to(104, 230)
    ctx.curve_to(70, 260, 64, 300, 80, 320)
    draw.stroke(ctx, OUTLINE, 30)
    ctx.move_to(104, 230)
    ctx.curve_to(70, 260, 64, 300, 80, 320)
    draw.stroke(ctx, shirt, 20)
    draw.circle(ctx, 82, 322, 16)
    draw.fill_stroke(ctx, skin, lw)
    ctx.move_to(216, 230)
    ctx.curve_to(240, 200, 244, 170, 244, 150)
    draw.stroke(ctx, OUTLINE, 30)
    ctx.move_to(216, 230)
    ctx.curve_to(240, 200, 244, 170, 244, 150)
    draw.stroke(ctx, shirt, 20)
    draw.circle(ctx, 246, 146, 17)
    draw.fill_stroke(ctx, skin, lw)
    if holding == "sponge":
        draw.rounded_rect(ctx, 216, 96, 70, 46, 12)
        draw.fill_stroke(ctx, "#ffd54f", lw)
        for x, y in ((232, 110), (262, 124), (250, 106)):
            draw.circle(ctx, x, y, 4)
            draw.fill(ctx, "#f9a825")
        for x, y, rr in ((226, 86, 10), (250, 76, 7), (276, 88, 9)):
            draw.circle(ctx, x, y, rr)
            draw.fill_stroke(ctx, "#e1f5fe", 2, outline="#4fc3f7")
        draw.rounded_rect(ctx, 20, 330, 90, 80, 12)  # bucket
        draw.fill_stroke(ctx, "#ef5350", lw)
        ctx.new_sub_path()
        ctx.arc(65, 334, 40, math.pi, 2 * math.pi)
        draw.stroke(ctx, OUTLINE, 5)
    # head
    draw.circle(ctx, 160, 130, 82)
    draw.fill_stroke(ctx, skin, lw)
    ctx.new_sub_path()
    ctx.arc(160, 118, 84, math.pi * 1.02, math.pi * 1.98)
    ctx.curve_to(230, 70, 200, 90, 160, 80)
    ctx.curve_to(120, 90, 90, 70, 78, 110)
    ctx.close_path()
    draw.fill_stroke(ctx, "#6d4c41", lw)
    # cap
    ctx.new_sub_path()
    ctx.arc(160, 86, 70, math.pi, 2 * math.pi)
    ctx.close_path()
    draw.fill_stroke(ctx, "#e53935", lw)
    draw.rounded_rect(ctx, 150, 72, 110, 22, 11)
    draw.fill_stroke(ctx, "#c62828", lw)
    draw.face(ctx, 160, 150, 110)
    for x in (112, 208):
        draw.circle(ctx, x, 162, 12)
        draw.fill(ctx, "#ff8a80", 0.6)
    ctx.restore()


def paint(entry, ctx, w, h):
    kid(ctx, w, h, "broom" if entry.has("broom") else "sponge")


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
