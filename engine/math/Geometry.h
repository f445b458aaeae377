/*
 * Small value types for positions, sizes, rectangles and colours, usable in constant expressions.
 * A rectangle is held as an origin and a size; its far edges and centre are worked out on each
 * call, so changing the origin moves the whole rectangle. The constructors neither check nor clamp
 * their input. Equality compares floats exactly, so two results of different arithmetic may differ
 * by rounding alone.
 */
#pragma once
// Points, sizes, rectangles and colours of the 2D scene graph.
// Coordinates are points with the origin at the bottom left and y upwards.

#include <algorithm>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero is not caught here; stepParticles, for one, tests the length before it
    // divides.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMinY() const { return origin.y; }
    // Derived from the size: origin 10 and width 5 give 15. A negative width puts this edge below
    // getMinX, and containsPoint then accepts no point.
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // Edges count as inside: a point on the border is contained.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as intersecting.
    constexpr bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the answer. Spans 0 to 10 and 10 to 20 leave
        // no gap, since 10 < 10 is false, so they intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
                 getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B red() { return {255, 0, 0}; }
    static constexpr Color3B green() { return {0, 255, 0}; }
    static constexpr Color3B blue() { return {0, 0, 255}; }
    static constexpr Color3B magenta() { return {255, 0, 255}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// Floating-point colour (0..1), used by particle descriptions.
struct Color4F {
    // The default is opaque white, so a colour used as a spread has to be set to zeros, as
    // ParticleConfig does for its variances.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

} // namespace eng
