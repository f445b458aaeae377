#pragma once
// A page's touches and mouse as the game's one finger. The game is played with
// one finger: the first to touch the glass (or the mouse's left button) is
// finger 0 until it lifts, and every other finger is ignored from its start to
// its end, also when it stays down after the first has lifted (it never takes
// the first one's place: a tool would jump to it and stay stuck). A finger that
// comes down once no finger is held is the new finger 0.

#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class FirstFinger {
public:
    // Each returns whether the event is the game's (and then appends it to `out`,
    // with id 0 and the point in page pixels).
    bool touchStarted(long identifier, Vec2 at, std::vector<InputEvent>& out);
    bool touchMoved(long identifier, Vec2 at, std::vector<InputEvent>& out);
    bool touchEnded(long identifier, Vec2 at, bool cancelled, std::vector<InputEvent>& out);
    bool mousePressed(Vec2 at, std::vector<InputEvent>& out);
    bool mouseMoved(Vec2 at, std::vector<InputEvent>& out);
    bool mouseReleased(Vec2 at, std::vector<InputEvent>& out);
    // The page lost focus or was hidden: the held finger is cancelled where it was.
    void cancel(std::vector<InputEvent>& out);
    bool isHeld() const { return holder_ != Holder::None; }

private:
    enum class Holder { None, Touch, Mouse };
    void emit(InputEvent::Type type, Vec2 at, std::vector<InputEvent>& out);

    Holder holder_ = Holder::None;
    long identifier_ = 0;
    Vec2 at_;
};

} // namespace eng
