"""Fonts: "Marker Felt.ttf" is Quicksand Bold (fonts-quicksand, SIL OFL 1.1) copied
unchanged under the name the game asks for; the litter counter's bitmap font is drawn
from the same font with cairo into one page and described in the AngelCode BMFont text
format. "OFL.txt", the font's copyright notice and licence, goes beside them.

"Quicksand" is a Reserved Font Name: an unmodified copy may carry it, a font made from
it (the bitmap font) may not, so the bitmap font's face has a name of its own."""

import math
import os
import shutil
import subprocess

import cairo

from . import draw

FONT_FILES = {
    "Quicksand-Bold": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
}
FAMILY = "Quicksand"      # the font drawn from, as fontconfig knows it
FACE = "Scrubbleton Counter"  # the bitmap font's own name
# The licence kept in the repository: the distribution's package carries the licence
# inside its copyright file, in no fixed place.
LICENCE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "OFL.txt")
CHARSET = ("0123456789"
           "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
           "abcdefghijklmnopqrstuvwxyz"
           " .,:;!?-+/%()'\"#&*=x")
PAGE = "game_level_text.png"
PAD = 4          # room for the outline around each glyph
SPACING = 2      # empty pixels between glyphs on the page
OUTLINE_W = 6.0  # dark outline; the white fill takes the game's blue tint


def _check_font():
    """Cairo finds the font through fontconfig by family name; make sure it really is
    Quicksand, so the page never silently comes out in a fallback font."""
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}", f"{FAMILY}:bold"],
                               capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        raise RuntimeError(f"fc-match failed: {e}")
    if "quicksand" not in found.lower():
        raise RuntimeError(f"font {FAMILY} not installed (fontconfig gave {found!r}); "
                           "install fonts-quicksand")


def _font_ctx(size):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4)
    ctx = cairo.Context(surface)
    ctx.select_font_face(FAMILY, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    return ctx


def layout(size, page_w, page_h):
    """Places every glyph on the page (shelf packing, charset order). Returns the line
    metrics and one record per character."""
    _check_font()
    ctx = _font_ctx(size)
    ascent, descent, _, _, _ = ctx.font_extents()
    base = int(math.ceil(ascent)) + PAD
    line_height = int(math.ceil(ascent + descent)) + 2 * PAD
    chars = []
    x, y, shelf = SPACING, SPACING, 0
    for ch in CHARSET:
        ext = ctx.text_extents(ch)
        advance = int(round(ext.x_advance)) + 2  # the outline needs a little room
        if ch == " ":
            chars.append(dict(ch=ch, x=0, y=0, w=0, h=0, xoff=0, yoff=0, adv=advance))
            continue
        ox = int(math.floor(ext.x_bearing - PAD))
        oy = int(math.floor(ext.y_bearing - PAD))
        gw = int(math.ceil(ext.x_bearing + ext.width + PAD)) - ox
        gh = int(math.ceil(ext.y_bearing + ext.height + PAD)) - oy
        if x + gw + SPACING > page_w:
            x, y, shelf = SPACING, y + shelf + SPACING, 0
        if y + gh + SPACING > page_h:
            raise ValueError(f"glyphs do not fit a {page_w}x{page_h} page at size {size}")
        chars.append(dict(ch=ch, x=x, y=y, w=gw, h=gh, xoff=ox, yoff=base + oy, adv=advance,
                          ox=ox, oy=oy))
        x += gw + SPACING
        shelf = max(shelf, gh)
    return dict(size=size, base=base, line_height=line_height, chars=chars)


def fnt_text(info, page_w, page_h):
    lines = [
        f'info face="{FACE}" size={info["size"]} bold=1 italic=0 charset="" unicode=1 '
        f'stretchH=100 smooth=1 aa=1 padding={PAD},{PAD},{PAD},{PAD} spacing={SPACING},{SPACING} '
        f'outline=0',
        f'common lineHeight={info["line_height"]} base={info["base"]} scaleW={page_w} '
        f'scaleH={page_h} pages=1 packed=0',
        f'page id=0 file="{PAGE}"',
        f'chars count={len(info["chars"])}',
    ]
    for c in info["chars"]:
        lines.append(f'char id={ord(c["ch"])} x={c["x"]} y={c["y"]} width={c["w"]} height={c["h"]} '
                     f'xoffset={c["xoff"]} yoffset={c["yoff"]} xadvance={c["adv"]} page=0 chnl=15')
    return "\n".join(lines) + "\n"


def page_surface(info, page_w, page_h):
    surface, ctx = draw.canvas(page_w, page_h)
    ctx.select_font_face(FAMILY, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(info["size"])
    for c in info["chars"]:
        if not c["w"]:
            continue
        ctx.move_to(c["x"] - c["ox"], c["y"] - c["oy"])
        ctx.text_path(c["ch"])
        draw.set_colour(ctx, draw.OUTLINE)
        ctx.set_line_width(OUTLINE_W)
        ctx.stroke_preserve()
        draw.set_colour(ctx, draw.WHITE)
        ctx.fill()
    return surface


def _page_size():
    from . import manifest
    for e in manifest.load():
        if e.name == PAGE:
            return e.width, e.height
    raise ValueError(f"{PAGE} is not in the manifest")


def make(entry, out_dir):
    path = os.path.join(out_dir, entry.name)
    if entry.kind == "ttf":
        src = FONT_FILES.get(entry.words[0] if entry.words else "")
        if not src or not os.path.exists(src):
            raise RuntimeError(f"font file for {entry.words} not found; install fonts-quicksand")
        shutil.copyfile(src, path)
    elif entry.kind == "txt":
        shutil.copyfile(LICENCE, path)
    elif entry.kind == "fnt":
        size = int(entry.params.get("size", "48"))
        pw, ph = _page_size()
        with open(path, "w", encoding="utf-8") as f:
            f.write(fnt_text(layout(size, pw, ph), pw, ph))
    elif entry.has("page"):
        from . import manifest
        fnt = next(e for e in manifest.load() if e.kind == "fnt")
        info = layout(int(fnt.params.get("size", "48")), entry.width, entry.height)
        draw.save_png(page_surface(info, entry.width, entry.height), path)
    else:
        raise ValueError(f"fonts family cannot make {entry.name}")
