#pragma once
// The step every contact makes on a patch: its opacity moves a fixed amount
// towards an end value, and a contact while it stands at that end finishes it.
// The rub step takes 2 off a patch of 255 until it stands at 1 (127 contacts);
// the 128th finishes it. Other tools wet or dry with steps of their own.
//
// This is the one rub of the game: the table places, the tool bar, the rooms of
// the house and the car wash all rub through it.

#include <algorithm>
#include <cstdint>

#include "engine/scene/Node.h"

namespace cleaning {

struct OpacityStep {
    int by = 0;    // per contact: negative fades the patch, positive builds it up
    int last = 0;  // where the steps stop; the next contact finishes the patch
};

inline constexpr OpacityStep kRubStep{-2, 1};

enum class Rub {
    Stepped,   // the opacity moved
    Finished,  // it stood at the end: the caller finishes the patch
    Idle,      // already past the end (a finished patch): nothing happens
};

// One contact with the patch.
inline Rub stepOpacity(eng::Node& patch, OpacityStep step) {
    const int opacity = patch.getOpacity();
    if (opacity == step.last) return Rub::Finished;
    const bool before = step.by < 0 ? opacity > step.last : opacity < step.last;
    if (!before) return Rub::Idle;
    patch.setOpacity(uint8_t(std::clamp(opacity + step.by, 0, 255)));
    return Rub::Stepped;
}

} // namespace cleaning
