/*
 * Works out, without any state of its own, which whole pixels a float box or quad covers and which
 * pixels of its picture it shows. Upright quads have their edges rounded and, where stretched, are
 * cut to the output on each axis alone; turned ones get a covering box and the matrix back into
 * their frame, which frameToTexel's matrix carries on to texels.
 */
#include "engine/draw/PixelRounding.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace eng::softblend {

bool nearZero(float v, float scale) { return std::fabs(v) <= 1e-5f * (1 + scale); }

bool keepsBoxesUpright(const Affine& m) {
    // Measured against a and d only: a quarter turn has both near 0 and b and c near 1, far above
    // the tolerance, so it does not pass as upright.
    const float scale = std::fabs(m.a) + std::fabs(m.d);
    return nearZero(m.b, scale) && nearZero(m.c, scale);
}

bool besideOutput(float minX, float minY, float maxX, float maxY, int outW, int outH) {
    return maxX <= 0 || maxY <= 0 || minX >= float(outW) || minY >= float(outH);
}

PixelBox roundedBox(float minX, float minY, float maxX, float maxY) {
    PixelBox r;
    r.x = int(std::lround(minX));
    r.y = int(std::lround(minY));
    // The size is the difference of the rounded edges, not the rounded size: 0.4 to 1.6 gives x 0
    // and w 2, and a neighbour that starts at 1.6 starts at pixel 2.
    r.w = int(std::lround(maxX)) - r.x;
    r.h = int(std::lround(maxY)) - r.y;
    return r;
}

PixelBox roundedSourceBox(float minX, float minY, float maxX, float maxY) {
    PixelBox r = roundedBox(minX, minY, maxX, maxY);
    r.w = std::max(1, r.w);
    r.h = std::max(1, r.h);
    return r;
}

Corners partShown(const Rect& source, int texW, int texH, bool whole) {
    if (whole) return Corners{0, 0, float(texW), float(texH)};
    return Corners{std::clamp(source.getMinX(), 0.0f, float(texW)), std::clamp(source.getMinY(), 0.0f, float(texH)),
                   std::clamp(source.getMaxX(), 0.0f, float(texW)), std::clamp(source.getMaxY(), 0.0f, float(texH))};
}

UprightQuad placeUpright(const Affine& m, Size size, bool flipX) {
    const float x0 = m.tx, x1 = m.a * size.width + m.tx;
    // Output y counts down, so a quad the right way up has m.d below 0: m.d -2, height 10 and ty
    // 50 put the top at 30 and the bottom at 50.
    const float yBottom = m.ty, yTop = m.d * size.height + m.ty;
    UprightQuad q;
    q.at = Corners{std::min(x0, x1), std::min(yBottom, yTop), std::max(x0, x1), std::max(yBottom, yTop)};
    q.mirrorX = flipX != (x1 < x0);
    q.mirrorY = yTop > yBottom;  // a negative y scale turns the picture upside down
    return q;
}

namespace {

// One axis of cutStretched: the copy [d0, d0 + dLen) of source [s0, s0 + sLen)
// cut to [0, out). False when nothing is seen.
bool cutAxis(int& s0, int& sLen, int& d0, int& dLen, int out, bool mirror) {
    if (d0 >= 0 && d0 + dLen <= out) return true;
    int v0 = std::max(d0, 0), v1 = std::min(d0 + dLen, out);
    // Past this test dLen is above 0, so the division is sound.
    if (v1 <= v0) return false;
    double perPixel = double(sLen) / double(dLen);
    double a = double(v0 - d0) * perPixel, b = double(v1 - d0) * perPixel;
    // Mirrored, the range counts from the source's far end: 10 pixels drawn 20 wide from -4 lose
    // their first 2 when plain, but their last 2 when mirrored.
    if (mirror) std::tie(a, b) = std::pair(double(sLen) - b, double(sLen) - a);
    // Needs sLen of at least 1, which roundedSourceBox gives; at least one source pixel is always
    // kept.
    int first = std::clamp(int(std::floor(a)), 0, sLen - 1);
    int last = std::clamp(int(std::ceil(b)), first + 1, sLen);
    s0 += first;
    sLen = last - first;
    d0 = v0;
    dLen = v1 - v0;
    return true;
}

} // namespace

bool cutStretched(PixelBox& src, PixelBox& dst, bool mirrorX, bool mirrorY, int outW, int outH) {
    if (src.w == dst.w && src.h == dst.h) return true;
    // When the second axis fails the first may already be cut, so the boxes are of no use after
    // false.
    return cutAxis(src.x, src.w, dst.x, dst.w, outW, mirrorX) && cutAxis(src.y, src.h, dst.y, dst.h, outH, mirrorY);
}

bool partOf(const PixelBox& part, int width, int height) {
    return part.x >= 0 && part.y >= 0 && part.w > 0 && part.h > 0 && part.x + part.w <= width &&
           part.y + part.h <= height;
}

bool placeTurned(const Affine& m, float w, float h, int outW, int outH, TurnedQuad& placed) {
    placed.pixelToFrame = m.inverse();
    const Affine& back = placed.pixelToFrame;
    if (back.a == 0 && back.b == 0 && back.c == 0 && back.d == 0) return false;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)}) {
        Vec2 p = m.apply(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX + minY + maxX + maxY)) return false;
    if (besideOutput(minX, minY, maxX, maxY, outW, outH)) return false;
    const float limit = float(std::max(outW, outH)) + 2;
    // Clamped while still float, since converting a value beyond int's range is undefined. For an
    // 800 x 600 output both axes run from -2 to 802, so `covers` must still be cut to the output
    // before pixels are written.
    auto px = [limit](float v) { return int(std::clamp(v, -2.0f, limit)); };
    placed.covers = PixelBox{px(std::floor(minX)), px(std::floor(minY)), 0, 0};
    placed.covers.w = px(std::ceil(maxX)) - placed.covers.x;
    placed.covers.h = px(std::ceil(maxY)) - placed.covers.y;
    return true;
}

Affine frameToTexel(float w, float h, float u0, float v0, float u1, float v1, float texW, float texH) {
    // Frame y counts up and texel rows count down: y 0 gives v1 * texH, y h gives v0 * texH.
    return Affine{(u1 - u0) * texW / w, 0, 0, (v0 - v1) * texH / h, u0 * texW, v1 * texH};
}

} // namespace eng::softblend
