#pragma once
// Conversions of numbers read from files, stores and scripts, defined for every value.

#include <cmath>
#include <limits>

namespace eng {

// The float nearest to `value`; beyond the float range (where a plain cast is not
// defined) the infinity it stands for. NaN stays NaN.
inline float narrowToFloat(double value) {
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace eng
