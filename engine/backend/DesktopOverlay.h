#pragma once
// What a host draws over the game and the input it takes first (the host's
// dialogs): the same for the desktop window and the web page.

#include "engine/input/InputEvent.h"
#include "engine/math/Geometry.h"

namespace eng {

class Renderer;

class DesktopOverlay {
public:
    virtual ~DesktopOverlay() = default;
    // Once a frame, after the game's frame, with the frame time.
    virtual void update(float dt) {}
    // After the scene, in design coordinates.
    virtual void draw(Renderer& renderer) {}
    // Whether the overlay takes every touch now.
    virtual bool isModal() const { return false; }
    // A touch phase in design coordinates. Offered first for a touch that begins;
    // returning true there keeps the rest of that touch for the overlay.
    virtual bool touch(InputEvent::Type phase, int id, Vec2 scenePoint) { return false; }
    // The back key was released; true when the overlay used it.
    virtual bool backKey() { return false; }
};

} // namespace eng
