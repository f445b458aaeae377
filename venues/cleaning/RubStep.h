#pragma once
// The step every contact makes on a patch: its opacity moves a fixed amount
// towards an end value, and a contact while it stands at that end finishes it.
// The rub step takes 2 off a patch of 255 until it stands at 1 (127 contacts);
// the 128th finishes it. Other tools wet or dry with steps of their own.

#include <algorithm>
#include <cstdint>

#include "engine/scene/Sprite.h"

namespace cleaning {

struct OpacityStep {
    int by = 0;    // per contact: negative fades the patch, positive builds it up
    int last = 0;  // where the steps stop; the next contact finishes the patch
};

inline constexpr OpacityStep kRubStep{-2, 1};

enum class StepResult {
    Stepped,   // the opacity moved
    Finishes,  // it stood at the end: the caller finishes the patch
    Beyond,    // already past the end (a finished patch): nothing happens
};

// One contact with the patch.
inline StepResult stepOpacity(eng::Sprite& patch, OpacityStep step) {
    const int opacity = patch.getOpacity();
    if (opacity == step.last) return StepResult::Finishes;
    const bool before = step.by < 0 ? opacity > step.last : opacity < step.last;
    if (!before) return StepResult::Beyond;
    patch.setOpacity(uint8_t(std::clamp(opacity + step.by, 0, 255)));
    return StepResult::Stepped;
}

} // namespace cleaning
