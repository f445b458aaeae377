#pragma once
// The platform without a window: views are plain frames of a given size in
// pixels, nothing is drawn and nothing is heard. The script driver runs the
// game on it.

#include "engine/director/Director.h"
#include "engine/math/Geometry.h"

namespace eng {

class HeadlessBackend final : public PlatformBackend {
public:
    explicit HeadlessBackend(Size frameSize = Size(1024, 768));
    // A view of the frame size (autoreleased, like every GLView::create).
    GLView* createView(const std::string& viewName) override;
    Size frameSize() const { return frame_; }

private:
    Size frame_;
};

} // namespace eng
