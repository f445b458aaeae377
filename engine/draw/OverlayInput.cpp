/*
 * Runs one frame of the game beneath the host's overlay and decides, event by event, which of the
 * two hears of it. A finger's owner is chosen once, as it begins, and kept in touches_; its later
 * events only look that owner up, so a finger with no entry is ignored. The game's side goes
 * through the Director's EventDispatcher.
 */
#include "engine/draw/OverlayInput.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/draw/DesktopOverlay.h"
#include "engine/input/EventDispatcher.h"

namespace eng {

void OverlayInput::runFrame(float dt, DesktopOverlay* overlay, std::vector<InputEvent>& pending,
                            const std::function<void(const InputEvent&)>& deliver) {
    // Cancelled before the new events are delivered: moves and ends of these fingers still waiting
    // in `pending` then find no entry and are dropped.
    if (overlay && overlay->isModal()) cancelGameTouches();
    std::vector<InputEvent> input;
    // Taken out before the loop runs, so an event added to `pending` during delivery waits for the
    // next frame and cannot disturb the iteration.
    input.swap(pending);
    Director::getInstance()->mainLoop(dt, [&input, &deliver] {
        for (const InputEvent& e : input) deliver(e);
    });
    if (overlay) overlay->update(dt);
}

void OverlayInput::deliver(const InputEvent& event, DesktopOverlay* overlay, Vec2 at, bool onPicture) {
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    bool modal = overlay && overlay->isModal();
    if (!event.isTouch()) {
        // Only the release of the back key is offered to the overlay; its press goes to the game
        // unless the overlay is modal.
        if (event.type == InputEvent::Type::KeyReleased && event.key == KeyCode::Back && overlay &&
            overlay->backKey())
            return;
        if (modal) return;
        if (event.type == InputEvent::Type::KeyPressed) dispatcher.keyPressed(event.key);
        else dispatcher.keyReleased(event.key);
        return;
    }
    if (event.type == InputEvent::Type::TouchBegan) {
        // A second begin for a finger already held changes nothing: its first owner stands.
        if (touches_.count(event.id)) return;
        // A touch on a bar touches nothing, to its end.
        if (!onPicture) return;
        bool toOverlay = false;
        if (overlay) {
            bool took = overlay->touch(event.type, event.id, at);
            // While modal, a finger the overlay did not take is still its own, so the game never
            // hears of it.
            toOverlay = took || modal;
        }
        touches_[event.id] = HeldTouch{toOverlay ? Owner::Overlay : Owner::Game, at};
        if (!toOverlay) dispatcher.touchBegan(event.id, at);
        return;
    }
    auto it = touches_.find(event.id);
    if (it == touches_.end()) return;
    // A finger that slides onto a bar holds at the picture's edge.
    Size design = Director::getInstance()->getWinSize();
    at = Vec2(std::clamp(at.x, 0.0f, design.width), std::clamp(at.y, 0.0f, design.height));
    it->second.at = at;
    Owner owner = it->second.owner;
    bool over = event.type == InputEvent::Type::TouchEnded || event.type == InputEvent::Type::TouchCancelled;
    // The owner was copied above because the entry goes before anyone is told of the end.
    if (over) touches_.erase(it);
    if (owner == Owner::Overlay) {
        // The answer does not matter here, and with no overlay left the event is dropped rather
        // than passed to the game.
        if (overlay) overlay->touch(event.type, event.id, at);
        return;
    }
    switch (event.type) {
    case InputEvent::Type::TouchMoved: dispatcher.touchMoved(event.id, at); break;
    case InputEvent::Type::TouchEnded: dispatcher.touchEnded(event.id, at); break;
    default: dispatcher.touchCancelled(event.id, at); break;
    }
}

void OverlayInput::cancelGameTouches() {
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    for (auto it = touches_.begin(); it != touches_.end();) {
        if (it->second.owner == Owner::Game) {
            dispatcher.touchCancelled(it->first, it->second.at);
            it = touches_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
