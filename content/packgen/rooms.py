"""The hubs' room pictures: the house's three room buttons and their room views
(pictures on the hall's wall), and the club house's two room views (which are its
buttons)."""

import math

from . import draw
from .draw import OUTLINE, WHITE

ROOM_COLOUR = {"bedroom": "#f48fb1", "kitchen": "#ffb74d", "bathroom": "#4fc3f7",
               "gym": "#81c784", "theater": "#ba68c8"}


def room_icon(ctx, room, cx, cy, s, lw):
    """A big simple picture of the room's main thing: bed, pot, bathtub, dumbbell, mask."""
    if room == "bedroom":
        draw.rounded_rect(ctx, cx - s, cy - s * 0.1, s * 2, s * 0.6, s * 0.15)
        draw.fill_stroke(ctx, "#7986cb", lw)
        draw.rounded_rect(ctx, cx - s * 1.05, cy - s * 0.6, s * 0.2, s * 1.25, s * 0.08)
        draw.fill_stroke(ctx, "#8d6e63", lw)
        draw.rounded_rect(ctx, cx - s * 0.8, cy - s * 0.35, s * 0.6, s * 0.3, s * 0.14)
        draw.fill_stroke(ctx, WHITE, lw)
    elif room == "kitchen":
        draw.rounded_rect(ctx, cx - s * 0.8, cy - s * 0.4, s * 1.6, s * 0.9, s * 0.25)
        draw.fill_stroke(ctx, "#e53935", lw)
        draw.rounded_rect(ctx, cx - s * 1.1, cy - s * 0.3, s * 0.3, s * 0.16, 4)
        draw.fill_stroke(ctx, "#424242", lw)
        draw.rounded_rect(ctx, cx + s * 0.8, cy - s * 0.3, s * 0.3, s * 0.16, 4)
        draw.fill_stroke(ctx, "#424242", lw)
        for dx in (-0.3, 0.1, 0.4):
            ctx.move_to(cx + dx * s, cy - s * 0.55)
            ctx.curve_to(cx + dx * s - 8, cy - s * 0.75, cx + dx * s + 8, cy - s * 0.85, cx + dx * s, cy - s)
        draw.stroke(ctx, "#b0bec5", lw)
    elif room == "bathroom":
        draw.rounded_rect(ctx, cx - s, cy - s * 0.2, s * 2, s * 0.7, s * 0.3)
        draw.fill_stroke(ctx, WHITE, lw)
        for k in range(5):
            draw.circle(ctx, cx - s * 0.6 + k * s * 0.3, cy - s * 0.25, s * 0.16)
            draw.fill_stroke(ctx, "#e1f5fe", lw * 0.5, outline="#4fc3f7")
        from .closeups import duck
        duck(ctx, cx + s * 0.3, cy - s * 0.45, s * 0.5, lw * 0.8)
    elif room == "gym":
        ctx.rectangle(cx - s * 0.8, cy - s * 0.08, s * 1.6, s * 0.16)
        draw.fill_stroke(ctx, "#90a4ae", lw)
        for dx in (-1, 1):
            draw.rounded_rect(ctx, cx + dx * s * 0.8 - s * 0.15, cy - s * 0.45, s * 0.3, s * 0.9, s * 0.1)
            draw.fill_stroke(ctx, "#e53935", lw)
    elif room == "theater":
        for dx, c, smile in ((-0.35, "#fdd835", True), (0.35, "#4fc3f7", False)):
            draw.ellipse(ctx, cx + dx * s, cy, s * 0.45, s * 0.55)
            draw.fill_stroke(ctx, c, lw)
            draw.face(ctx, cx + dx * s, cy, s * 0.8, smile)


def door(ctx, w, h, room):
    """The house's room button: a raised, glossy key with the room's thing on it and a
    round "go" badge, the same play triangle as the title screen's button, so that it
    reads as something to press (the room views beside it are pictures on the wall)."""
    lw = draw.line_width(w, h)
    c = ROOM_COLOUR[room]
    depth = 10
    draw.rounded_rect(ctx, lw, lw + depth, w - 2 * lw, h - 2 * lw - depth, 30)
    draw.fill_stroke(ctx, draw.darker(c, 0.4), lw)
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw - depth, 30)
    draw.fill_stroke(ctx, c, lw)
    draw.rounded_rect(ctx, lw * 3.5, lw * 3, w * 0.62, h - 6 * lw - depth, 18)
    draw.fill(ctx, WHITE, 0.9)
    draw.shine(ctx, w * 0.3, h * 0.16, w * 0.2, h * 0.05, 0.5)
    room_icon(ctx, room, lw * 3.5 + w * 0.31, (h - depth) * 0.52, min(w, h) * 0.26, lw)
    bx, by, br = w * 0.83, (h - depth) * 0.5, min(w, h) * 0.17
    draw.circle(ctx, bx, by, br)
    draw.fill_stroke(ctx, "#66bb6a", lw, outline=OUTLINE)
    draw.polygon(ctx, [(bx - br * 0.35, by - br * 0.5), (bx + br * 0.55, by), (bx - br * 0.35, by + br * 0.5)])
    draw.fill_stroke(ctx, WHITE, lw * 0.6)


def wall_picture(ctx, w, h, room, standing):
    """A room view as part of the hall: a painting of the room in a wooden frame, hung
    on a nail (or, on the floor, standing against the wall) - no button's colours,
    bevel or badge, so that nobody takes it for one."""
    lw = draw.line_width(w, h)
    if standing:
        x0, y0, x1, y1 = lw, lw, w - lw, h - 14
        draw.ellipse(ctx, w / 2, h - 9, w * 0.46, 7)  # its shadow on the floor
        draw.fill(ctx, OUTLINE, 0.25)
    else:
        x0, y0, x1, y1 = lw, 34, w - lw, h - lw
        ctx.move_to(w * 0.3, y0 + 6)
        ctx.line_to(w / 2, 10)
        ctx.line_to(w * 0.7, y0 + 6)
        draw.stroke(ctx, "#6d4c41", 3)
        draw.circle(ctx, w / 2, 9, 5)  # the nail
        draw.fill_stroke(ctx, "#9e9e9e", 2)
    frame = 14
    ctx.rectangle(x0, y0, x1 - x0, y1 - y0)
    draw.fill_stroke(ctx, "#a1683a", lw)
    ctx.rectangle(x0 + frame - 4, y0 + frame - 4, x1 - x0 - 2 * frame + 8, y1 - y0 - 2 * frame + 8)
    draw.stroke(ctx, "#d7a86e", 3)
    ix, iy, iw, ih = x0 + frame, y0 + frame, x1 - x0 - 2 * frame, y1 - y0 - 2 * frame
    ctx.save()
    ctx.rectangle(ix, iy, iw, ih)
    ctx.clip()
    c = ROOM_COLOUR[room]
    ctx.rectangle(ix, iy, iw, ih * 0.64)
    draw.fill(ctx, draw.lighter(c, 0.6))
    ctx.rectangle(ix, iy + ih * 0.64, iw, ih * 0.36)
    draw.fill(ctx, "#d7b48c" if room == "bedroom" else "#eceff1")
    room_icon(ctx, room, ix + iw / 2, iy + ih * 0.56, min(iw, ih) * 0.34, lw * 0.8)
    ctx.restore()
    ctx.rectangle(ix, iy, iw, ih)
    draw.stroke(ctx, OUTLINE, 2)


def view(ctx, w, h, room):
    """A little window onto the room: wall, floor and its furniture."""
    lw = draw.line_width(w, h)
    c = ROOM_COLOUR[room]
    ctx.save()
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 24)
    ctx.clip()
    ctx.rectangle(0, 0, w, h * 0.66)
    draw.fill(ctx, draw.lighter(c, 0.55))
    ctx.rectangle(0, h * 0.66, w, h * 0.34)
    draw.fill(ctx, "#d7b48c" if room in ("bedroom", "gym", "theater") else "#eceff1")
    if room == "theater":
        for side in (0, 1):
            x0 = 0 if side == 0 else w
            s = 1 if side == 0 else -1
            ctx.move_to(x0, 0)
            ctx.line_to(x0 + s * w * 0.2, 0)
            ctx.curve_to(x0 + s * w * 0.14, h * 0.4, x0 + s * w * 0.1, h * 0.6, x0 + s * w * 0.14, h)
            ctx.line_to(x0, h)
            ctx.close_path()
            draw.fill_stroke(ctx, "#c62828", lw)
    elif room == "gym":
        for x in (0.1, 0.82):
            ctx.rectangle(w * x, h * 0.12, w * 0.08, h * 0.54)
            draw.stroke(ctx, "#8d6e63", lw)
            for y in range(int(h * 0.16), int(h * 0.66), 14):
                ctx.move_to(w * x, y)
                ctx.line_to(w * (x + 0.08), y)
            draw.stroke(ctx, "#8d6e63", 3)
    room_icon(ctx, room, w / 2, h * 0.55, min(w, h) * 0.3, lw)
    ctx.restore()
    draw.rounded_rect(ctx, lw, lw, w - 2 * lw, h - 2 * lw, 24)
    draw.stroke(ctx, OUTLINE, lw * 1.6)
    draw.rounded_rect(ctx, lw * 2.2, lw * 2.2, w - 4.4 * lw, h - 4.4 * lw, 20)
    draw.stroke(ctx, c, lw)


def paint(entry, ctx, w, h):
    room = next(x for x in entry.words if x in ROOM_COLOUR)
    if entry.has("door"):
        door(ctx, w, h, room)
    elif entry.has("hanging") or entry.has("standing"):
        wall_picture(ctx, w, h, room, entry.has("standing"))
    else:
        view(ctx, w, h, room)


def make(entry, out_dir):
    draw.render(entry, out_dir, paint)
