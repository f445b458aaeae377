#pragma once
// Delivers touches and key presses to listeners.
//
// Order: listeners with a negative fixed priority (lowest first), then the
// scene-graph listeners top-most node first (the reverse of drawing order), then
// those with a positive fixed priority. A touch goes on down the list until a
// listener that claims it swallows it. The moves and the end of a touch go only
// to the listeners that claimed it, in the same order.
// Listeners added or removed while an event is delivered take effect afterwards
// (a removed one gets nothing more).

#include <functional>
#include <map>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Geometry.h"

namespace eng {

class Event;
class EventListener;
class EventListenerKeyboard;
class Node;
class Scene;
class Touch;

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0 (0 is the scene graph's place).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();

    // The scene whose drawing order ranks the scene-graph listeners, asked at each
    // delivery (the director's running scene; none: scene-graph listeners get nothing).
    void setSceneSource(std::function<Scene*()> source) { sceneSource_ = std::move(source); }

    // Everything is ignored while disabled (the director disables input during a fade).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Touch phases for one finger, location in scene coordinates.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Drops every touch in progress, telling its claimers it was cancelled.
    void cancelAllTouches();

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    using KeyHandler = std::function<void(KeyCode, Event*)>;
    void dispatchKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler);
    std::vector<EventListener*> orderedListeners(int kind);
    void finishTouch(int id, Vec2 location, bool cancelled);
    void flushRemoved();

    struct ActiveTouch {
        Touch* touch;
        std::vector<EventListener*> claimers;
    };
    std::vector<EventListener*> listeners_;
    std::map<int, ActiveTouch> touches_;
    std::function<Scene*()> sceneSource_;
    bool enabled_ = true;
    int dispatching_ = 0;
};

} // namespace eng
