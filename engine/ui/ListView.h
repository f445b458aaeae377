#pragma once
// A scrolling list of widgets in one direction, clipped to its content size.
// Dragging scrolls it (a drag that scrolls cancels the touch of the item under
// the finger); it can bounce at the ends, jump to an end, or scroll to one over
// a time with a gentle slow-down.
//
// Layout: the items sit one after another in the inner container, the first at
// the top (vertical) or at the left (horizontal), `margin` apart, each centred
// across the list. The container is at least as large as the list. A new list
// shows its start (top or left). Items that change size are laid out again on the
// next frame; doLayout does it at once.
//
// Touches: a finger that moves 10 points along the list turns into a drag; the
// item it went down on gets CANCELED and the content follows the finger. A tap
// that stays still reaches the item as usual. At the ends the content stops, or,
// with bounce on, follows the finger at half speed past the end and springs back
// when it is let go. A touch on the list stops a timed scroll.
//
// The renderer clips the list's children to the list's own box (its content size
// under its transform); getClippingRect() gives that box in world space.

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
    // Lays the items out now (after they changed size).
    void doLayout();

    // Ends: for a vertical list top and bottom, for a horizontal one left and right.
    // (An end of the other direction is taken as the matching one: top = left.)
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }

    // The node that holds the items and moves when the list scrolls.
    Node* getInnerContainer() const { return inner_; }
    // Offset of the inner container in the list's frame.
    Vec2 getInnerPosition() const;
    // How far the content is scrolled from the start end (top or left), in points;
    // 0 .. getMaxScroll() at rest, beyond while a bouncing list is dragged past an end.
    float getScrollOffset() const { return scroll_; }
    float getMaxScroll() const;

    // The list's rectangle in scene coordinates, to clip its content to.
    Rect getClippingRect() const;
    bool isClippingEnabled() const override { return true; }

    void setContentSize(Size size) override;
    void onEnter() override;
    void update(float dt) override;

    static constexpr float kDragThreshold = 10;
    static constexpr float kBounceBackSeconds = 0.3f;

protected:
    ~ListView() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType phase, Widget* sender, Touch* touch) override;

private:
    struct ItemShape {
        Size size;
        float scaleX, scaleY;
        bool operator==(const ItemShape&) const = default;
    };
    std::vector<ItemShape> currentShapes() const;
    void layoutItems();
    void applyScroll();
    float clampScroll(float scroll) const;
    void jumpToEnd(bool start);
    void scrollToEnd(bool start, float seconds, bool attenuated);
    // Position along the list's axis of a scene point, growing in the scroll direction.
    float axisOf(Vec2 sceneLocation) const;
    void dragBegan(Touch* touch, Widget* sender);
    void dragMoved(Touch* touch);
    void dragEnded(Touch* touch);

    Node* inner_ = nullptr;
    std::vector<Widget*> items_;  // retained
    std::vector<ItemShape> laidOutShapes_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool scrollBar_ = true;
    float margin_ = 0;
    float scroll_ = 0;
    // A timed scroll in progress, to one end.
    bool autoScrolling_ = false;
    bool autoToStart_ = true;
    float autoFrom_ = 0;
    float autoTime_ = 0, autoDuration_ = 0;
    bool autoAttenuated_ = false;
    // The finger on the list (or on one of its items).
    int dragTouch_ = -1;
    bool dragging_ = false;
    float dragStartAxis_ = 0, dragStartScroll_ = 0;
    Widget* dragSender_ = nullptr;  // retained while the finger is down
};

} // namespace eng::ui
