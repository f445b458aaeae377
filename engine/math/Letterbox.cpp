/*
 * Fits a design-shaped rectangle into an output and maps output points back through it into design
 * units.
 */
#include "engine/math/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelRect letterbox(int outW, int outH, float designW, float designH) {
    if (outW <= 0 || outH <= 0 || !(designW > 0) || !(designH > 0)) return {};
    // Full width if the output is taller than the design shape, else full height.
    double scale = std::min(double(outW) / designW, double(outH) / designH);
    // For a 1920x1080 output and a 960x640 design the scale is min(2, 1.6875), giving 1620x1080 at
    // x 150.
    int w = std::min(outW, int(std::lround(designW * scale)));
    int h = std::min(outH, int(std::lround(designH * scale)));
    return PixelRect{(outW - w) / 2, (outH - h) / 2, w, h};
}

Vec2 outputToDesign(const PixelRect& frame, Size design, Vec2 output) {
    // An empty frame would divide by zero below, so the point comes back unchanged.
    if (frame.w <= 0 || frame.h <= 0) return output;
    float x = output.x - float(frame.x), y = output.y - float(frame.y);
    return {x * design.width / float(frame.w), (float(frame.h) - y) * design.height / float(frame.h)};
}

} // namespace eng
