/*
 * Turns one SDL event at a time into at most one entry appended to the caller's list, keeping just
 * enough state to pair a touch's start with its end. mouseDown_ and fingers_ record the touches in
 * progress, and a move or release with no recorded start is dropped. Mouse and fingers share one
 * set of ids, in which the mouse can hold only 0. cancelAll reports whatever is still recorded,
 * then forgets it.
 */
#include "engine/backend/sdl/InputMapper.h"

namespace eng {

KeyCode InputMapper::keyFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    default: return KeyCode::None;
    }
}

// Counts up from 0 past the ids held by the pressed mouse and the fingers, so ids are reused: with
// 0 and 2 held, the next is 1.
int InputMapper::freeId() const {
    for (int id = 0;; ++id) {
        bool taken = mouseDown_ && id == 0;
        for (const auto& [sdlId, finger] : fingers_) taken = taken || finger.id == id;
        if (!taken) return id;
    }
}

void InputMapper::map(const SDL_Event& event, Size windowSize, std::vector<InputEvent>& out) {
    auto touch = [&out](InputEvent::Type type, int id, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.id = id;
        e.pixel = at;
        out.push_back(e);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseDown_) return;
        // A finger already holds id 0: the mouse waits its turn.
        for (const auto& [sdlId, finger] : fingers_)
            if (finger.id == 0) return;
        mouseDown_ = true;
        mouseAt_ = Vec2(float(event.button.x), float(event.button.y));
        touch(InputEvent::Type::TouchBegan, 0, mouseAt_);
        return;
    case SDL_MOUSEMOTION:
        // With no press recorded this is hovering, or the drag of a press refused above because a
        // finger held id 0.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        mouseAt_ = Vec2(float(event.motion.x), float(event.motion.y));
        touch(InputEvent::Type::TouchMoved, 0, mouseAt_);
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
        mouseDown_ = false;
        mouseAt_ = Vec2(float(event.button.x), float(event.button.y));
        touch(InputEvent::Type::TouchEnded, 0, mouseAt_);
        return;
    case SDL_FINGERDOWN: {
        // A second down for a known finger would replace its id, and the first id would never be
        // ended.
        if (fingers_.count(event.tfinger.fingerId)) return;
        // SDL gives finger positions as fractions of the window: x 0.5 in a window 1024 wide
        // becomes 512.
        Finger f{freeId(), Vec2(event.tfinger.x * windowSize.width, event.tfinger.y * windowSize.height)};
        fingers_[event.tfinger.fingerId] = f;
        touch(InputEvent::Type::TouchBegan, f.id, f.at);
        return;
    }
    case SDL_FINGERMOTION: {
        auto it = fingers_.find(event.tfinger.fingerId);
        if (it == fingers_.end()) return;
        it->second.at = Vec2(event.tfinger.x * windowSize.width, event.tfinger.y * windowSize.height);
        touch(InputEvent::Type::TouchMoved, it->second.id, it->second.at);
        return;
    }
    case SDL_FINGERUP: {
        auto it = fingers_.find(event.tfinger.fingerId);
        if (it == fingers_.end()) return;
        // Copied first, since erasing invalidates the iterator; the id is free again for the next
        // finger.
        Finger f = it->second;
        fingers_.erase(it);
        touch(InputEvent::Type::TouchEnded, f.id,
              Vec2(event.tfinger.x * windowSize.width, event.tfinger.y * windowSize.height));
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key gives one press, however long it repeats.
        if (event.type == SDL_KEYDOWN && event.key.repeat) return;
        KeyCode key = keyFor(event.key.keysym.sym);
        if (key == KeyCode::None) return;
        InputEvent e;
        e.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyPressed : InputEvent::Type::KeyReleased;
        e.key = key;
        out.push_back(e);
        return;
    }
    default: return;
    }
}

void InputMapper::cancelAll(std::vector<InputEvent>& out) {
    auto cancel = [&out](int id, Vec2 at) {
        InputEvent e;
        e.type = InputEvent::Type::TouchCancelled;
        e.id = id;
        e.pixel = at;
        out.push_back(e);
    };
    // Cancelled at the last known positions; a late move or release then finds no record and is
    // ignored.
    if (mouseDown_) cancel(0, mouseAt_);
    mouseDown_ = false;
    for (const auto& [sdlId, finger] : fingers_) cancel(finger.id, finger.at);
    fingers_.clear();
}

} // namespace eng
