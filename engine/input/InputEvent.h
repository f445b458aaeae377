#pragma once
// One touch phase or key of a window or a page, before it is mapped into the
// design space and handed to the game.

#include "engine/input/KeyCode.h"
#include "engine/math/Geometry.h"

namespace eng {

struct InputEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };
    Type type = Type::TouchBegan;
    int id = 0;
    Vec2 pixel;  // window coordinates, origin top left
    KeyCode key = KeyCode::None;

    bool isTouch() const { return type != Type::KeyPressed && type != Type::KeyReleased; }
};

} // namespace eng
