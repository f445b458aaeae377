/*
 * Gives the game views that are no more than a frame size, which the constructor makes sure is
 * positive on both sides.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/base/Log.h"
#include "engine/director/GLView.h"

namespace eng {

HeadlessBackend::HeadlessBackend(Size frameSize) : frame_(frameSize) {
    // The negated comparisons also catch NaN, which a test for <= 0 would let through.
    if (!(frame_.width > 0) || !(frame_.height > 0)) {
        logPrint(LogPriority::Warn, kEngineLogTag, "headless frame %gx%g is empty; using 1024x768",
                 double(frame_.width), double(frame_.height));
        frame_ = Size(1024, 768);
    }
}

GLView* HeadlessBackend::createView(const std::string& viewName) {
    auto* view = new GLView(viewName, frame_);
    view->autorelease();
    return view;
}

} // namespace eng
