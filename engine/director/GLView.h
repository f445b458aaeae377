#pragma once
// The view the game draws into: a frame (window) size in pixels and a design
// resolution that is stretched onto it. With exact fit the design space fills
// the frame on each axis on its own (nothing letterboxed or cropped), so the
// visible size is always the design size.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace eng {

enum class ResolutionPolicy { ExactFit = 0, NoBorder = 1, ShowAll = 2 };

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

class GLView : public Ref {
public:
    // A view from the platform backend in use (a window on the desktop, nothing headless).
    static GLView* create(const std::string& viewName);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return name_; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frame_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }

    // A point of the frame in pixels (origin top left, y down) in scene coordinates.
    Vec2 frameToScene(Vec2 pixel) const;

    // Hook for the backend when the frame size changes (a resized window).
    std::function<void(Size)> onFrameSizeChanged;

    GLView(std::string name, Size frame) : name_(std::move(name)), frame_(frame) {}

private:
    std::string name_;
    Size frame_;
    Size design_{1024, 768};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

} // namespace eng
