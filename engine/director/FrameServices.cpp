/*
 * Forwards what nodes ask for to the action manager, scheduler and dispatcher it was given by
 * reference, so it keeps no state of its own and must not outlive them. Most calls pass straight
 * through; listenFor does more, building a listener that routes input to a layer's own handlers
 * and registering it with the dispatcher.
 */
#include "engine/director/FrameServices.h"

#include "engine/actions/ActionManager.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"

namespace eng {

void FrameServices::runAction(Action* action, Node* target) { actions_.addAction(action, target); }
void FrameServices::stopAction(Action* action) { actions_.removeAction(action); }
void FrameServices::stopActionByTag(int tag, Node* target) { actions_.removeActionByTag(tag, target); }
void FrameServices::stopAllActions(Node* target) { actions_.removeAllActionsFromTarget(target); }
Action* FrameServices::actionByTag(int tag, const Node* target) { return actions_.getActionByTag(tag, target); }
size_t FrameServices::runningActions(const Node* target) {
    return actions_.getNumberOfRunningActionsInTarget(target);
}

void FrameServices::schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                             const std::string& key) {
    // The callback is moved on, so a callable with large captures is not copied again here.
    scheduler_.schedule(std::move(callback), target, interval, repeat, delay, key);
}
void FrameServices::unschedule(const std::string& key, const Node* target) { scheduler_.unschedule(key, target); }
void FrameServices::unscheduleAll(const Node* target) { scheduler_.unscheduleAllForTarget(target); }
bool FrameServices::isScheduled(const std::string& key, const Node* target) {
    return scheduler_.isScheduled(key, target);
}

// The handlers capture the layer as a plain pointer and do not retain it, so the listener has to
// be removed before the layer is destroyed. Any input kind other than Keys gets a touch listener.
EventListener* FrameServices::listenFor(Layer* layer, LayerInput input) {
    EventListener* listener = nullptr;
    if (input == LayerInput::Keys) {
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [layer](KeyCode key, Event* event) { layer->onKeyPressed(key, event); };
        keys->onKeyReleased = [layer](KeyCode key, Event* event) { layer->onKeyReleased(key, event); };
        listener = keys;
    } else {
        // The layer never swallows: the listener's default.
        auto* touches = EventListenerTouchOneByOne::create();
        // The layer's answer is returned to the dispatcher, unlike in the other three touch
        // handlers, which report nothing back.
        touches->onTouchBegan = [layer](Touch* t, Event* e) { return layer->onTouchBegan(t, e); };
        touches->onTouchMoved = [layer](Touch* t, Event* e) { layer->onTouchMoved(t, e); };
        touches->onTouchEnded = [layer](Touch* t, Event* e) { layer->onTouchEnded(t, e); };
        touches->onTouchCancelled = [layer](Touch* t, Event* e) { layer->onTouchCancelled(t, e); };
        listener = touches;
    }
    // Registering with the layer as the node ties the listener's rank to where that layer is
    // drawn. The returned pointer is what stopListening takes to remove this one listener.
    dispatcher_.addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}

void FrameServices::stopListening(EventListener* listener) { dispatcher_.removeEventListener(listener); }
// Works by node instead of by listener, so the caller needs no pointer from listenFor.
void FrameServices::stopListeningFor(const Node* target) { dispatcher_.removeEventListenersForTarget(target); }

} // namespace eng
