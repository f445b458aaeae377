/*
 * Turns raw touches into press, move, end, cancel and click reports, and passes each claimed touch
 * on to the nearest widget above. Two pieces of state run side by side: claimedTouch_ is the
 * finger the listener holds until it lifts, while tracking_ says whether this widget still reports
 * it. A parent can therefore end the reports through cancelTouch and go on receiving the finger's
 * moves. The listener methods do the claiming and forwarding; the onTouch methods, which
 * subclasses may override, do the widget's own part.
 */
#include "engine/ui/Widget.h"

#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace eng::ui {

bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

Widget::~Widget() {
    if (listener_) {
        // The listener's lambdas capture this, so it has to leave the dispatcher before the widget
        // is gone.
        Director::getInstance()->getEventDispatcher().removeEventListener(listener_);
        listener_->release();
    }
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    if (listener_) {
        dispatcher.removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
    }
    // Switching touch off in mid-press drops the finger without a CANCELED report; its later
    // events no longer match claimedTouch_ and are ignored.
    if (!enabled) {
        tracking_ = false;
        claimedTouch_ = -1;
        setHighlighted(false);
        return;
    }
    // A fresh listener each time: a removed one may still be on its way out of the dispatcher.
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return listenerBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { listenerMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { listenerEnded(touch, false); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { listenerEnded(touch, true); };
    dispatcher.addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // claimedTouch_ is kept, so the parent still hears of this finger until it lifts, and a second
    // finger is refused until then.
    if (!enabled && tracking_) {
        tracking_ = false;
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    // Without a listener the value is only stored, and setTouchEnabled applies it to the next one
    // it makes.
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(Vec2 sceneLocation) const {
    if (!containsScenePoint(sceneLocation)) return false;
    // Checks every ancestor, not just the nearest, so a button scrolled out of an outer list can't
    // be hit even if an inner list would show it.
    for (const Node* p = getParent(); p; p = p->getParent()) {
        auto* widget = dynamic_cast<const Widget*>(p);
        if (widget && widget->isClippingEnabled() && !widget->containsScenePoint(sceneLocation)) return false;
    }
    return true;
}

// Stops at the first Widget of any kind. The default interceptTouchEvent does nothing, so a plain
// Widget between an item and its list ends the report there.
Widget* Widget::interceptingParent() const {
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* widget = dynamic_cast<Widget*>(p)) return widget;
    return nullptr;
}

void Widget::setHighlighted(bool highlighted) {
    // onPressStateChanged runs only on a real change, not on each move inside the widget.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::reportTouchEvent(TouchEventType type) {
    if (!touchCallback_) return;
    TouchCallback callback = touchCallback_;  // the callback may replace itself
    retain();
    callback(this, type);
    release();
}

void Widget::cancelTouch() {
    if (!tracking_) return;
    // Cleared before the report, so a callback that cancels again finds nothing to do.
    // claimedTouch_ stays set, which lets the parent keep following the finger.
    tracking_ = false;
    setHighlighted(false);
    reportTouchEvent(TouchEventType::CANCELED);
}

// ---- the listener's side: this widget's handling, then the list above it ------------

bool Widget::listenerBegan(Touch* touch) {
    if (claimedTouch_ != -1) return false;  // one finger at a time
    // The callbacks reached from here may drop the last outside reference to the widget; this one
    // keeps the members valid until the method returns. The move and end handlers do the same.
    retain();
    bool claimed = onTouchBegan(touch);
    if (claimed) {
        claimedTouch_ = touch->getID();
        if (Widget* parent = interceptingParent()) {
            parent->retain();
            parent->interceptTouchEvent(TouchEventType::BEGAN, this, touch);
            parent->release();
        }
    }
    release();
    return claimed;
}

void Widget::listenerMoved(Touch* touch) {
    if (touch->getID() != claimedTouch_) return;
    retain();
    // The list first: if it takes the touch for a scroll, this widget reports no move.
    if (Widget* parent = interceptingParent()) {
        parent->retain();
        parent->interceptTouchEvent(TouchEventType::MOVED, this, touch);
        parent->release();
    }
    onTouchMoved(touch);
    release();
}

void Widget::listenerEnded(Touch* touch, bool cancelled) {
    if (touch->getID() != claimedTouch_) return;
    // Freed first, so the widget can claim a new finger even if this one had already been
    // cancelled by the parent.
    claimedTouch_ = -1;
    retain();
    // Looked up and retained before the widget's own handling: a click callback may take the
    // widget out of the tree, and the parent still has to learn that the finger has gone.
    Widget* parent = interceptingParent();
    if (parent) parent->retain();
    if (cancelled) onTouchCancelled(touch);
    else onTouchEnded(touch);
    if (parent) {
        parent->interceptTouchEvent(cancelled ? TouchEventType::CANCELED : TouchEventType::ENDED, this, touch);
        parent->release();
    }
    release();
}

// ---- the widget's own events ----------------------------------------------------

bool Widget::onTouchBegan(Touch* touch) {
    if (!enabled_ || !isRunning() || !isVisibleInTree() || !hitTest(touch->getLocation())) return false;
    tracking_ = true;
    setHighlighted(true);
    reportTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    // Leaving the widget only removes the highlight; MOVED is still reported, and coming back
    // highlights it again.
    setHighlighted(hitTest(touch->getLocation()));
    reportTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    bool inside = hitTest(touch->getLocation());
    setHighlighted(false);
    if (!inside) {
        reportTouchEvent(TouchEventType::CANCELED);
        return;
    }
    reportTouchEvent(TouchEventType::ENDED);
    // Read after the ENDED report, so a click callback set or cleared during it already counts for
    // this tap. The copy lets the callback replace itself while running.
    if (clickCallback_) {
        ClickCallback callback = clickCallback_;
        retain();
        callback(this);
        release();
    }
}

void Widget::onTouchCancelled(Touch* touch) {
    // After cancelTouch or a disable, tracking_ is already false, so CANCELED isn't reported a
    // second time.
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    reportTouchEvent(TouchEventType::CANCELED);
}

} // namespace eng::ui
