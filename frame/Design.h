#pragma once
// Layout helpers: the window size in design units and the two ways scenes place things.

#include "engine/director/Director.h"
#include "engine/math/Geometry.h"

// The window (visible) size in design units, read when a scene is built.
inline eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }
inline eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }

// A point (x, y) of the 1024 x 768 composition placed at (w/1024 x, h/768 y).
inline eng::Vec2 designPoint(float x, float y) {
    eng::Size w = winSize();
    return {w.width / 1024 * x, w.height / 768 * y};
}

// The centre of the visible area plus an offset in points.
inline eng::Vec2 centrePlus(float dx, float dy) {
    eng::Size v = visibleSize();
    return {v.width / 2 + dx, v.height / 2 + dy};
}

// The scale that keeps a design-sized button design-sized: (w/1024 + h/768) / 2.
inline float buttonScale() {
    eng::Size w = winSize();
    return (w.width / 1024 + w.height / 768) / 2;
}
