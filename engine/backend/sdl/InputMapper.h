#pragma once
// SDL's mouse, finger and key events as the game's touches and keys.
//
// The left mouse button is one finger: press = touch began (id 0), motion
// while pressed = moved, release = ended. Real fingers get the lowest touch id
// not in use. Escape, Backspace and the browser-back key (AC_BACK) are the
// platform back key. Mouse events that SDL makes up from fingers are ignored
// (the fingers themselves are used), so nothing arrives twice.

#include <map>
#include <vector>

#include <SDL.h>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Geometry.h"

namespace eng {

class InputMapper {
public:
    // Appends what `event` means to `out`; windowSize (window coordinates) places finger events.
    void map(const SDL_Event& event, Size windowSize, std::vector<InputEvent>& out);
    // Ends every touch in progress as cancelled (the window lost focus mid-drag).
    void cancelAll(std::vector<InputEvent>& out);
    bool isTouching() const { return mouseDown_ || !fingers_.empty(); }

    // The game's key for an SDL key, or KeyCode::None.
    static KeyCode keyFor(SDL_Keycode key);

private:
    int freeId() const;

    bool mouseDown_ = false;
    Vec2 mouseAt_;
    struct Finger {
        int id;
        Vec2 at;
    };
    std::map<SDL_FingerID, Finger> fingers_;
};

} // namespace eng
