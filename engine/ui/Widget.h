#pragma once
// Base of the touchable UI widgets (buttons, scrolling lists). A touch-enabled
// widget claims and swallows a touch that goes down inside it.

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

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);

    // BEGAN on a touch inside, MOVED while it moves, ENDED when it is lifted inside,
    // CANCELED when it is lifted outside or cancelled.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Called after ENDED.
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Whether a scene point lies on the widget (and inside every clipping list above it).
    virtual bool hitTest(Vec2 sceneLocation) const;

    // Used by a scrolling list to take back a touch that turned into a scroll.
    void cancelTouch();

protected:
    ~Widget() override;
    virtual void onPressStateChanged() {}
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    void setHighlighted(bool highlighted);

    TouchCallback touchCallback_;
    ClickCallback clickCallback_;

private:
    EventListenerTouchOneByOne* listener_ = nullptr;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool tracking_ = false;
};

} // namespace eng::ui
