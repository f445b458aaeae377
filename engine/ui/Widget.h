#pragma once
// Base of the touchable UI widgets (buttons, scrolling lists). A touch-enabled
// widget claims and swallows a touch that goes down inside it. Widgets are
// centred on their position (anchor (0.5, 0.5)).
//
// Events of one claimed touch: BEGAN when it goes down inside, MOVED on each move
// (the widget is highlighted only while the finger is inside), then ENDED when it
// is lifted inside (followed by the click callback) or CANCELED when it is lifted
// outside or cancelled. A disabled or invisible widget claims nothing, and one
// disabled while pressed reports nothing more for that touch.
//
// A widget inside a scrolling list also reports its touch to the list, which may
// take the touch over for a scroll: the widget then gets CANCELED and nothing more.

#include <functional>

#include "engine/scene/Node.h"

namespace eng {
class EventListenerTouchOneByOne;
class Touch;
}

namespace eng::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    bool init() override;
    const char* typeName() const override { return "Widget"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Called after ENDED.
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Whether a scene point lies on the widget (and inside every clipping list above it).
    virtual bool hitTest(Vec2 sceneLocation) const;
    // Lists clip what they hold to their own rectangle.
    virtual bool isClippingEnabled() const { return false; }

    // Used by a scrolling list to take back a touch that turned into a scroll:
    // CANCELED now, nothing more for this touch.
    void cancelTouch();

protected:
    ~Widget() override;
    virtual void onPressStateChanged() {}
    // The widget's own handling of its claimed touch (the default reports the events above).
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // A touch of a widget inside this one, passed up while that widget holds it.
    virtual void interceptTouchEvent(TouchEventType phase, Widget* sender, Touch* touch) {}
    void setHighlighted(bool highlighted);
    void reportTouchEvent(TouchEventType type);

    TouchCallback touchCallback_;
    ClickCallback clickCallback_;

private:
    bool listenerBegan(Touch* touch);
    void listenerMoved(Touch* touch);
    void listenerEnded(Touch* touch, bool cancelled);
    // The nearest widget above this one, which may take over its touches.
    Widget* interceptingParent() const;

    EventListenerTouchOneByOne* listener_ = nullptr;  // retained
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool tracking_ = false;   // the touch still reports to this widget's callbacks
    int claimedTouch_ = -1;   // id of the touch this widget's listener claimed
};

} // namespace eng::ui
