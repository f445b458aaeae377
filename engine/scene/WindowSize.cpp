/*
 * Keeps one replaceable size callback and asks it afresh on each call, so no size is cached.
 */
#include "engine/scene/WindowSize.h"

namespace eng {

namespace {
std::function<Size()>& source() {
    static std::function<Size()> current;
    return current;
}
} // namespace

void setWindowSizeSource(std::function<Size()> from) { source() = std::move(from); }

Size windowSize() { return source() ? source()() : Size(1024, 768); }

} // namespace eng
