#pragma once
// The size a new scene or layer takes: the window's, in design units. The
// director says where to read it (its view's design resolution); until it does,
// 1024 x 768.

#include <functional>

#include "engine/math/Geometry.h"

namespace eng {

void setWindowSizeSource(std::function<Size()> source);
Size windowSize();

} // namespace eng
