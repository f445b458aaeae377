/*
 * Keeps a view's frame size and design size, and maps frame pixels to scene coordinates from the
 * two.
 */
#include "engine/director/GLView.h"

#include "engine/director/Director.h"

namespace eng {

namespace {
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
} // namespace

GLView* GLView::create(const std::string& viewName) {
    // An installed backend makes the view; without one, a plain 1024 x 768 view is handed out
    // autoreleased, so a caller that keeps it must retain it.
    if (PlatformBackend* backend = platformBackend()) return backend->createView(viewName);
    auto* view = new GLView(viewName, Size(1024, 768));
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

void GLView::setFrameSize(float width, float height) {
    frame_ = Size(width, height);
    if (onFrameSizeChanged) onFrameSizeChanged(frame_);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A zero or negative size leaves both the old size and the old policy in force.
    if (width <= 0 || height <= 0) return;
    design_ = Size(width, height);
    policy_ = policy;
}

Vec2 GLView::frameToScene(Vec2 pixel) const {
    // An empty frame would divide by zero, so the pixel comes back unchanged. Otherwise a 2048 x
    // 1536 frame over a 1024 x 768 design turns pixel (512, 384) into (256, 576).
    if (frame_.width <= 0 || frame_.height <= 0) return pixel;
    // Exact fit: each axis is stretched on its own; the frame's y runs downwards.
    return {pixel.x * design_.width / frame_.width, (frame_.height - pixel.y) * design_.height / frame_.height};
}

} // namespace eng
