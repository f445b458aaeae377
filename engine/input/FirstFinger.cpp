/*
 * Turns touch and mouse calls into one stream of events: a begin, any moves, then an end or a
 * cancel. holder_ gates it: a start is taken only while it is None, and moves and ends only from
 * the source that holds it. Accepted events go through emit, which appends them to the caller's
 * vector.
 */
#include "engine/input/FirstFinger.h"

namespace eng {

void FirstFinger::emit(InputEvent::Type type, Vec2 at, std::vector<InputEvent>& out) {
    InputEvent e;
    e.type = type;
    e.id = 0;
    e.pixel = at;
    out.push_back(e);
    // Kept for cancel, which is given no point and reports the last one emitted.
    at_ = at;
}

bool FirstFinger::touchStarted(long identifier, Vec2 at, std::vector<InputEvent>& out) {
    if (holder_ != Holder::None) return false;
    holder_ = Holder::Touch;
    identifier_ = identifier;
    emit(InputEvent::Type::TouchBegan, at, out);
    return true;
}

bool FirstFinger::touchMoved(long identifier, Vec2 at, std::vector<InputEvent>& out) {
    // identifier_ keeps its old value after a lift, so it counts only while holder_ is Touch.
    if (holder_ != Holder::Touch || identifier != identifier_) return false;
    emit(InputEvent::Type::TouchMoved, at, out);
    return true;
}

bool FirstFinger::touchEnded(long identifier, Vec2 at, bool cancelled, std::vector<InputEvent>& out) {
    if (holder_ != Holder::Touch || identifier != identifier_) return false;
    holder_ = Holder::None;
    emit(cancelled ? InputEvent::Type::TouchCancelled : InputEvent::Type::TouchEnded, at, out);
    return true;
}

bool FirstFinger::mousePressed(Vec2 at, std::vector<InputEvent>& out) {
    if (holder_ != Holder::None) return false;
    holder_ = Holder::Mouse;
    emit(InputEvent::Type::TouchBegan, at, out);
    return true;
}

bool FirstFinger::mouseMoved(Vec2 at, std::vector<InputEvent>& out) {
    if (holder_ != Holder::Mouse) return false;
    emit(InputEvent::Type::TouchMoved, at, out);
    return true;
}

bool FirstFinger::mouseReleased(Vec2 at, std::vector<InputEvent>& out) {
    if (holder_ != Holder::Mouse) return false;
    holder_ = Holder::None;
    emit(InputEvent::Type::TouchEnded, at, out);
    return true;
}

void FirstFinger::cancel(std::vector<InputEvent>& out) {
    // With nothing held no event is added, so a repeated cancel appends nothing.
    if (holder_ == Holder::None) return;
    holder_ = Holder::None;
    emit(InputEvent::Type::TouchCancelled, at_, out);
}

} // namespace eng
