#pragma once
// Where the game's picture sits on an output of another shape (a window, a
// browser page): the largest rectangle of the design space's shape that fits,
// centred; what is left around it is bars. The window and the page place their
// picture and map their touches through the same rectangle.

#include "engine/math/Geometry.h"

namespace eng {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= float(x) && p.y >= float(y) && p.x < float(x + w) && p.y < float(y + h); }
};

// The picture's rectangle on an outW x outH output (origin top left); empty for an
// empty output or design.
PixelRect letterbox(int outW, int outH, float designW, float designH);

// The design point (origin bottom left, y up) under an output point (origin top
// left) of the picture `frame`; outside the design space for a point on a bar.
Vec2 outputToDesign(const PixelRect& frame, Size design, Vec2 output);

} // namespace eng
