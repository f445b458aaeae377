#pragma once
// A scrolling list of widgets in one direction, clipped to its content size.
// Dragging scrolls it (a drag that scrolls cancels the touch of the item under
// the finger); it can bounce at the ends, jump to an end, or scroll to one over
// a time with a gentle slow-down.

#include <vector>

#include "engine/ui/Widget.h"

namespace eng::ui {

class ListView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    static ListView* create();
    bool init() override;
    const char* typeName() const override { return "ListView"; }

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }

    void pushBackCustomItem(Widget* item);
    const std::vector<Widget*>& getItems() const { return items_; }
    void removeAllItems();

    // Ends: for a vertical list top and bottom, for a horizontal one left and right.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);

    // The node that holds the items and moves when the list scrolls.
    Node* getInnerContainer() const { return inner_; }
    // Offset of the inner container in the list's frame.
    Vec2 getInnerPosition() const;

    void setContentSize(Size size) override;
    void update(float dt) override;
    bool hitTest(Vec2 sceneLocation) const override;

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    void layoutItems();
    Vec2 clampOffset(Vec2 offset) const;
    void scrollTo(Vec2 offset, float seconds, bool attenuated);

    Node* inner_ = nullptr;
    std::vector<Widget*> items_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool scrollBar_ = true;
    float margin_ = 0;
    // A timed scroll in progress.
    bool autoScrolling_ = false;
    Vec2 autoStart_, autoEnd_;
    float autoTime_ = 0, autoDuration_ = 0;
    bool autoAttenuated_ = false;
    bool dragging_ = false;
};

} // namespace eng::ui
