/*
 * Keeps a list of retained listeners and delivers touches and keys to them in an order worked out
 * afresh for each new touch and each key. A touch is offered down that order once; the listeners
 * that accept it become its claimers, and its moves and its end go to them alone. Handlers may
 * remove listeners while they run, so removal only marks a listener, and flushRemoved drops the
 * marked ones once dispatching_, the depth of running passes, is back at 0.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Numbers the nodes of a tree in drawing order (children below z 0, the node, the rest).
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // The split relies on the children already being sorted by z, since the first loop stops at
    // the first one that is not negative. With children at z -1 and 0, the first gets 0, the node
    // 1 and the second 2.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

} // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // registered_ stays set until flushRemoved runs, so a listener removed inside a handler cannot
    // be added again during that same pass.
    if (!listener || !node || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->removed_ = false;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Zero is refused, which leaves every fixed priority clearly before (negative) or after
    // (positive) the scene graph listeners.
    if (!listener || listener->registered_ || priority == 0) return;
    listener->retain();
    listener->registered_ = true;
    listener->removed_ = false;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || listener->removed_) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listener->removed_ = true;
    // The node pointer is not retained, so it is dropped at once. A null node otherwise marks a
    // fixed-priority listener, which is why the passes test removed_ first.
    listener->node_ = nullptr;
    if (dispatching_ == 0) flushRemoved();
}

// Matches this node exactly; listeners on its children stay.
void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    for (EventListener* listener : listeners_) {
        if (listener->node_ == node && !listener->removed_) {
            listener->removed_ = true;
            listener->node_ = nullptr;
        }
    }
    if (dispatching_ == 0) flushRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* listener : listeners_) {
        listener->removed_ = true;
        listener->node_ = nullptr;
    }
    if (dispatching_ == 0) flushRemoved();
    // Touches still under way are discarded without a cancel callback.
    for (auto& [id, active] : touches_) {
        for (EventListener* l : active.claimers) l->release();
        delete active.touch;
    }
    touches_.clear();
}

// Must run only at depth 0. The list is swapped before anything is released, and claimers give up
// their touch reference before the list gives up its own.
void EventDispatcher::flushRemoved() {
    std::vector<EventListener*> keep;
    std::vector<EventListener*> gone;
    for (EventListener* listener : listeners_) (listener->removed_ ? gone : keep).push_back(listener);
    listeners_.swap(keep);
    for (auto& [id, active] : touches_) {
        // A claimer holds a reference for its touch; one that goes mid-touch lets it go here.
        auto& c = active.claimers;
        auto from = std::remove_if(c.begin(), c.end(), [](EventListener* l) { return l->removed_; });
        for (auto it = from; it != c.end(); ++it) (*it)->release();
        c.erase(from, c.end());
    }
    for (EventListener* listener : gone) {
        listener->registered_ = false;
        listener->release();
    }
}

// Builds the delivery order for one kind of listener. Scene graph listeners whose node is outside
// the current scene or not running are left out.
std::vector<EventListener*> EventDispatcher::orderedListeners(int kind) {
    std::unordered_map<const Node*, int> drawOrder;
    int next = 0;
    if (Scene* scene = sceneSource_ ? sceneSource_() : nullptr) numberInDrawOrder(scene, drawOrder, next);

    struct Ranked {
        EventListener* listener;
        int band;   // 0: negative fixed, 1: scene graph, 2: positive fixed
        int rank;   // within the band, lower first
        size_t added;
    };
    std::vector<Ranked> ranked;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        EventListener* l = listeners_[i];
        if (l->removed_ || !l->isEnabled() || int(l->getKind()) != kind) continue;
        if (l->node_) {
            auto it = drawOrder.find(l->node_);
            if (it == drawOrder.end() || !l->node_->isRunning()) continue;
            // Negated so that what is drawn last, on top, is asked first: nodes numbered 1 and 2
            // get ranks -1 and -2, and -2 sorts ahead.
            ranked.push_back({l, 1, -it->second, i});
        } else {
            ranked.push_back({l, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_, i});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.added < b.added;  // same node: in the order they were added
    });
    std::vector<EventListener*> result;
    for (const Ranked& r : ranked) result.push_back(r.listener);
    return result;
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    // A touch that begins while disabled is never recorded, so its later moves and end find no
    // entry and do nothing.
    if (!enabled_) return;
    if (touches_.count(id)) finishTouch(id, location, true);  // a lost end: cancel the old one

    auto* touch = new Touch(id, location);
    ActiveTouch active{touch, {}};
    ++dispatching_;
    std::vector<EventListener*> order = orderedListeners(int(EventListener::Kind::TouchOneByOne));
    // References for the whole pass, since a handler may cause any of these listeners to be let
    // go.
    for (EventListener* l : order) l->retain();
    for (EventListener* l : order) {
        if (l->removed_) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!listener->onTouchBegan) continue;
        Event event(Event::Type::Touch);
        if (listener->onTouchBegan(touch, &event)) {
            active.claimers.push_back(listener);
            // Swallowing counts only for a listener that accepted the touch; those after it are
            // not asked.
            if (listener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    --dispatching_;
    // Claimers are held until the touch ends.
    for (EventListener* l : active.claimers) l->retain();
    for (EventListener* l : order) l->release();
    touches_[id] = std::move(active);
    // Flushing after the touch is stored lets flushRemoved also strip a claimer that was removed
    // during this pass.
    if (dispatching_ == 0) flushRemoved();
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // The position is kept current even while dispatching is disabled.
    it->second.touch->moveTo(location);
    if (!enabled_) return;
    Touch* touch = it->second.touch;
    // Works on a copy, because a handler may end this touch and so erase the entry the iterator
    // points to.
    std::vector<EventListener*> claimers = it->second.claimers;
    for (EventListener* l : claimers) l->retain();
    ++dispatching_;
    for (EventListener* l : claimers) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (l->removed_ || !l->isEnabled() || !listener->onTouchMoved) continue;
        if (listener->getSceneGraphNode() && !listener->getSceneGraphNode()->isRunning()) continue;
        Event event(Event::Type::Touch);
        listener->onTouchMoved(touch, &event);
    }
    --dispatching_;
    for (EventListener* l : claimers) l->release();
    if (dispatching_ == 0) flushRemoved();
}

void EventDispatcher::touchEnded(int id, Vec2 location) { finishTouch(id, location, false); }

void EventDispatcher::touchCancelled(int id, Vec2 location) { finishTouch(id, location, true); }

// Shared by end and cancel, which differ only in the callback chosen.
void EventDispatcher::finishTouch(int id, Vec2 location, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ActiveTouch active = std::move(it->second);
    // Taken out of the map before any callback, so a handler that ends the same id again finds
    // nothing, and the claimers' references, now held by the local copy, are released once.
    touches_.erase(it);
    active.touch->moveTo(location);
    ++dispatching_;
    for (EventListener* l : active.claimers) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        // While disabled the callbacks are skipped, but the releases and the delete below still
        // happen.
        if (!enabled_ || l->removed_ || !l->isEnabled()) continue;
        if (listener->getSceneGraphNode() && !listener->getSceneGraphNode()->isRunning()) continue;
        auto& handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        Event event(Event::Type::Touch);
        if (handler) handler(active.touch, &event);
    }
    --dispatching_;
    for (EventListener* l : active.claimers) l->release();
    delete active.touch;
    if (dispatching_ == 0) flushRemoved();
}

void EventDispatcher::cancelAllTouches() {
    // The ids are copied first because finishTouch erases from the map; each is looked up again
    // since a cancel handler may have finished another touch.
    std::vector<int> ids;
    for (auto& [id, active] : touches_) ids.push_back(id);
    for (int id : ids) {
        auto it = touches_.find(id);
        if (it != touches_.end()) finishTouch(id, it->second.touch->getLocation(), true);
    }
}

void EventDispatcher::keyPressed(KeyCode key) { dispatchKey(key, &EventListenerKeyboard::onKeyPressed); }

void EventDispatcher::keyReleased(KeyCode key) { dispatchKey(key, &EventListenerKeyboard::onKeyReleased); }

// The member pointer selects the press or release callback. Keys have no claimers: each listener
// in order is called until one stops the event.
void EventDispatcher::dispatchKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler) {
    if (!enabled_) return;
    ++dispatching_;
    // Held for the whole pass: a handler may remove any listener, itself included.
    std::vector<EventListener*> order = orderedListeners(int(EventListener::Kind::Keyboard));
    for (EventListener* l : order) l->retain();
    for (EventListener* l : order) {
        auto* listener = static_cast<EventListenerKeyboard*>(l);
        if (l->removed_ || !(listener->*handler)) continue;
        Event event(Event::Type::Keyboard);
        (listener->*handler)(key, &event);
        if (event.isStopped()) break;
    }
    for (EventListener* l : order) l->release();
    --dispatching_;
    if (dispatching_ == 0) flushRemoved();
}

} // namespace eng
