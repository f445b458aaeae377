#pragma once
// Two drawings of the same frame side by side: how far apart their pixels are.

#include <algorithm>
#include <cstdlib>

#include "engine/backend/sdl/SoftwareShot.h"

namespace scrubtest {

struct PictureDifference {
    int largest = 0;  // the largest difference of one channel of one pixel
    int count = 0;    // pixels with a channel more than the tolerance apart
};

inline int channelDistance(eng::Color4B p, eng::Color4B q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

// Pixel by pixel; with `slack` 1, a pixel of `a` also matches any of the eight
// around its place in `b` (a picture turned by another rasteriser may put an
// edge half a pixel further on, which is rounding, not a different look).
inline PictureDifference comparePictures(const eng::SoftwareCanvas& a, const eng::SoftwareCanvas& b,
                                         int tolerance, int slack = 0) {
    PictureDifference d;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            eng::Color4B p = a.pixel(x, y);
            int nearest = 255;
            for (int dy = -slack; dy <= slack && nearest > tolerance; ++dy)
                for (int dx = -slack; dx <= slack; ++dx) {
                    if (x + dx < 0 || y + dy < 0 || x + dx >= b.width() || y + dy >= b.height()) continue;
                    nearest = std::min(nearest, channelDistance(p, b.pixel(x + dx, y + dy)));
                }
            d.largest = std::max(d.largest, nearest);
            d.count += nearest > tolerance;
        }
    return d;
}

} // namespace scrubtest
