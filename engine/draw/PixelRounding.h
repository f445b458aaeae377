#pragma once
// How a drawn box becomes whole pixels of a software target: the part of its
// picture kept inside the picture, its float corners rounded (and, for an
// upright quad, whether it shows mirrored), a stretched copy cut to what the
// output shows, a turned quad's bounds widened to the pixels it touches. The window's software renderer and
// the page's renderer both round through these, so that a frame comes out of
// the two pixel for pixel alike.

#include "engine/draw/SoftwareBlend.h"
#include "engine/math/Affine.h"

namespace eng::softblend {

// A box's corners in output (or picture) pixels, not yet whole.
struct Corners {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty() const { return maxX <= minX || maxY <= minY; }
};

// Whether `v` is nothing beside `scale` (a turn or shear lost in float noise).
bool nearZero(float v, float scale);

// Whether `m` keeps boxes axis-aligned (no turn or shear): drawn as rectangles.
bool keepsBoxesUpright(const Affine& m);

// Whether a box (output pixels) lies beside an output of outW x outH or only
// touches its edge: it covers no pixel (a picture laid just beside the screen).
bool besideOutput(float minX, float minY, float maxX, float maxY, int outW, int outH);
inline bool besideOutput(const Corners& c, int outW, int outH) {
    return besideOutput(c.minX, c.minY, c.maxX, c.maxY, outW, outH);
}

// The output's pixels of an axis-aligned box: its edges rounded to the nearest
// whole pixel (halves away from zero), so boxes that meet share their edge and
// leave no gap or overlap. Empty (w or h 0 or less) when its edges round together.
PixelBox roundedBox(float minX, float minY, float maxX, float maxY);
inline PixelBox roundedBox(const Corners& c) { return roundedBox(c.minX, c.minY, c.maxX, c.maxY); }

// A picture's pixels of a source box: rounded the same way, and at least one
// pixel on each side (a sliver of a picture still shows its colour).
PixelBox roundedSourceBox(float minX, float minY, float maxX, float maxY);
inline PixelBox roundedSourceBox(const Corners& c) { return roundedSourceBox(c.minX, c.minY, c.maxX, c.maxY); }

// The part `source` of a texW x texH picture that is drawn: kept inside the
// picture, or all of it where `whole` (a placeholder shows its whole checkerboard).
Corners partShown(const Rect& source, int texW, int texH, bool whole);

// A quad of `size` placed by an upright `m` (keepsBoxesUpright): its corners in
// output pixels, and whether its picture shows mirrored on either axis (by a
// negative scale; `flipX` mirrors it across once more).
struct UprightQuad {
    Corners at;
    bool mirrorX = false, mirrorY = false;
};
UprightQuad placeUpright(const Affine& m, Size size, bool flipX);

// A copy of `src` stretched onto `dst` that reaches past the output [0, outW) x
// [0, outH), cut down to the part that is seen: `dst` to the output, `src` to
// the source pixels that part samples, widened to whole pixels (its edge pixels
// may move by less than one source pixel). A copy at its own size is left as it
// is (it is cut as it is drawn). False when nothing of it is seen.
bool cutStretched(PixelBox& src, PixelBox& dst, bool mirrorX, bool mirrorY, int outW, int outH);

// Whether `part` lies wholly inside a width x height picture and has pixels.
bool partOf(const PixelBox& part, int width, int height);

// Where a turned quad lands: `m` places a w x h frame in output pixels. The
// whole pixels its corners' bounds touch (`covers`), kept within a little of
// the output before becoming whole pixels (a quad scaled up enormously reaches
// far past any int), and the way back from the output into the frame. False
// when there is nothing sensible to draw: flattened to a line, beyond floats,
// or beside the output.
struct TurnedQuad {
    Affine pixelToFrame;
    PixelBox covers;
};
bool placeTurned(const Affine& m, float w, float h, int outW, int outH, TurnedQuad& placed);

// Which texel a point of the quad's w x h frame shows, for the part [u0, u1) x
// [v0, v1) (fractions of a texW x texH picture): the picture's top row (v0)
// belongs at the frame's top edge.
Affine frameToTexel(float w, float h, float u0, float v0, float u1, float v1, float texW, float texH);

} // namespace eng::softblend
