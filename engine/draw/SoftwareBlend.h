#pragma once
// Blending loops for drawing straight into a software target's pixels, where
// SDL's own software renderer takes a slow general path: blended copies in a
// tint or opacity, and turned quads (particles), which SDL draws as textured
// triangles one pixel at a time through its slowest blitter. Sources are
// ARGB8888 with straight alpha; targets are 32-bit xRGB (ARGB8888 or RGB888).
// The results match SDL's blending within rounding: the tint and opacity
// multiply each channel (/255), then src * a + dst * (255 - a) (or, adding
// light, dst + src * a, capped).

#include <cstdint>

#include "engine/math/Affine.h"
#include "engine/math/Geometry.h"

namespace eng::softblend {

// Rows of 32-bit pixels; pitch in bytes.
struct Pixels {
    uint32_t* data = nullptr;
    int pitch = 0, width = 0, height = 0;
    uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(data) + y * pitch); }
};

// An axis-aligned rectangle of whole pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};
PixelBox intersect(PixelBox a, PixelBox b);

enum class Mix { Blend, Add };

// The plain blend goes eight pixels at a time where the processor has AVX2 (found
// when the game starts), else four (SSE2). For tests and benchmarks: false keeps
// to four; returns whether the wider loop is in use.
bool useWideLoops(bool wide);

// Fills a box of the target with one pixel value. Plain stores, kept in the
// cache for what is drawn over them next (SDL's own fill writes around the
// cache, so that every picture drawn after it reads the screen from memory).
void fill(const Pixels& dst, PixelBox box, uint32_t pixel);

// Blends one colour, see-through by its alpha, over a box of the target (a fade
// over the screen), as SDL blends a filled rectangle.
void blendFill(const Pixels& dst, PixelBox box, Color4B colour);

// Tints and fades pixels in place the way SDL's blitters modulate them (each
// channel times its factor, /255), so that they can later be blended plainly.
void applyLook(const Pixels& pixels, Color4B look);

// Copies the w x h pixels of `src` from (sx, sy) onto `dst` at (dx, dy), blended,
// in `look` (tint and opacity). The caller keeps both boxes inside their pixels.
void blendCopy(const Pixels& src, int sx, int sy, const Pixels& dst, int dx, int dy, int w, int h, Color4B look,
               Mix mix);

// The part `from` of `src` stretched onto the box `onto` of `dst` (nearest
// texel, sampled at each target pixel's centre, as SDL stretches), mirrored on
// either axis if asked, and blended in `look`; only the pixels of `onto` that
// are also in `area` are drawn. One pass, for a picture whose size keeps
// changing (a zoom, a grow), where a copy prepared at each size would be made
// and thrown away every frame.
void blendStretched(const Pixels& src, PixelBox from, const Pixels& dst, PixelBox onto, PixelBox area, bool mirrorX,
                    bool mirrorY, Color4B look, Mix mix);

// The same for an opaque picture: its texels copied, not blended.
void copyStretched(const Pixels& src, PixelBox from, const Pixels& dst, PixelBox onto, PixelBox area, bool mirrorX,
                   bool mirrorY);

// A quad of `src`'s part [u0, u1) x [v0, v1) (texels) drawn turned: `pixelToTexel`
// takes a target pixel's centre into the source, and every pixel of `area` whose
// centre lands inside the part is blended in `look`.
void blendTurned(const Pixels& src, float u0, float v0, float u1, float v1, const Affine& pixelToTexel,
                 const Pixels& dst, PixelBox area, Color4B look, Mix mix);

} // namespace eng::softblend
