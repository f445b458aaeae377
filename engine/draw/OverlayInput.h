#pragma once
// Hands each input event of a window or a page to the host's overlay or to the
// game. Keys: the back key goes to the overlay first; while the overlay is modal
// the game gets no key. Fingers: a finger that begins on the overlay, or while it
// is modal, belongs to the overlay to its end, any other to the game; a finger
// that begins on a bar touches nothing, and one that slides onto a bar holds at
// the picture's edge. The window and the page share it, so a finger means the
// same on both.

#include <functional>
#include <map>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Geometry.h"

namespace eng {

class DesktopOverlay;

class OverlayInput {
public:
    // `at` is the event's point in design units, `onPicture` whether that point is
    // on the game's picture and not on a bar; both matter for fingers only.
    void deliver(const InputEvent& event, DesktopOverlay* overlay, Vec2 at, bool onPicture);
    // The game's fingers are cancelled where they last were (a dialog opened over them).
    void cancelGameTouches();
    // One frame of the game under `overlay`, as the window and the page run it:
    // the game's fingers cancelled while the overlay is modal, the events that
    // came since the last frame (`pending`, emptied) handed to `deliver` at the
    // frame's input step, then the overlay's own time.
    void runFrame(float dt, DesktopOverlay* overlay, std::vector<InputEvent>& pending,
                  const std::function<void(const InputEvent&)>& deliver);

private:
    enum class Owner { Game, Overlay };
    struct HeldTouch {
        Owner owner;
        Vec2 at;  // last design point
    };
    std::map<int, HeldTouch> touches_;
};

} // namespace eng
