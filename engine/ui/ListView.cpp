/*
 * Lays widgets out in a column or row on an inner node and scrolls by moving that node. scroll_ is
 * the distance from the top or left end; layout, jumps, timed scrolls and drags all change it and
 * then call applyScroll, which places the node. Touches on the list itself and those reported by
 * child widgets feed the same dragBegan, dragMoved and dragEnded. The list holds its own reference
 * to each item, besides the item's place under the inner node.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"

namespace eng::ui {

ListView* ListView::create() { return makeAutoreleased<ListView>(); }

bool ListView::init() {
    Widget::init();
    inner_ = Node::create();
    inner_->setAnchorPoint({0, 0});
    addChild(inner_);
    setTouchEnabled(true);
    layoutItems();
    return true;
}

ListView::~ListView() {
    for (Widget* item : items_) item->release();
    if (dragSender_) dragSender_->release();
}

void ListView::onEnter() {
    Widget::onEnter();
    // The per-frame update drives timed scrolls and also notices items whose shape has changed.
    scheduleUpdate();
}

// ---- layout ---------------------------------------------------------------------

void ListView::setDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    scroll_ = 0;
    autoScrolling_ = false;
    layoutItems();
}

void ListView::setItemsMargin(float margin) {
    // A NaN or infinite margin counts as 0, as does a negative one, so the layout sums stay finite
    // and items don't overlap through the margin.
    margin_ = std::isfinite(margin) ? std::max(0.0f, margin) : 0.0f;
    layoutItems();
}

void ListView::setContentSize(Size size) {
    Widget::setContentSize(size);
    // The size may be set before init has made the inner node; init then does the first layout
    // itself.
    if (inner_) layoutItems();
}

void ListView::pushBackCustomItem(Widget* item) {
    if (!item || std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    // Retained before leaving the old parent, whose reference might be the last one. This
    // reference is given back in removeAllItems, layoutItems or the destructor.
    item->retain();
    if (item->getParent()) item->getParent()->removeChild(item, false);
    inner_->addChild(item);
    items_.push_back(item);
    layoutItems();
}

void ListView::removeAllItems() {
    for (Widget* item : items_) {
        // An item that has since moved to another parent stays there; only the list's reference is
        // dropped.
        if (item->getParent() == inner_) inner_->removeChild(item, true);
        item->release();
    }
    items_.clear();
    if (dragSender_) {
        dragSender_->release();
        dragSender_ = nullptr;
    }
    layoutItems();
}

void ListView::doLayout() { layoutItems(); }

std::vector<ListView::ItemShape> ListView::currentShapes() const {
    std::vector<ItemShape> shapes;
    shapes.reserve(items_.size());
    for (const Widget* item : items_) shapes.push_back({item->getContentSize(), item->getScaleX(), item->getScaleY()});
    return shapes;
}

void ListView::layoutItems() {
    // Items taken out of the list by other hands are forgotten.
    auto gone = std::remove_if(items_.begin(), items_.end(), [this](Widget* item) {
        // Reading the parent is valid even for a removed item, since the list's own reference
        // keeps it alive until the release below.
        if (item->getParent() == inner_) return false;
        item->release();
        return true;
    });
    items_.erase(gone, items_.end());

    const Size& size = getContentSize();
    bool vertical = direction_ == Direction::Vertical;
    float content = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Widget* item = items_[i];
        float length = vertical ? item->getContentSize().height * std::fabs(item->getScaleY())
                                : item->getContentSize().width * std::fabs(item->getScaleX());
        // Margins go between items only: three items 50 high with margin 10 give 50 + 60 + 60 =
        // 170.
        content += length + (i ? margin_ : 0);
    }
    // The inner node is never shorter than the view, so a short list starts at the top or left and
    // has no scroll range.
    Size innerSize = vertical ? Size(size.width, std::max(size.height, content))
                              : Size(std::max(size.width, content), size.height);
    inner_->setContentSize(innerSize);

    // Vertical: from the top down; horizontal: from the left.
    float cursor = vertical ? innerSize.height : 0;
    for (Widget* item : items_) {
        Size s = item->getContentSize();
        float w = s.width * std::fabs(item->getScaleX()), h = s.height * std::fabs(item->getScaleY());
        Vec2 anchor = item->getAnchorPoint();
        // Positions refer to the anchor point, so the anchor terms put the item's box in the same
        // place whatever its anchor. With inner height 170, items 50 high and margin 10, the
        // bottoms come out at 120, 60 and 0.
        if (vertical) {
            float bottom = cursor - h;
            item->setPosition(innerSize.width / 2 + (anchor.x - 0.5f) * w, bottom + anchor.y * h);
            cursor = bottom - margin_;
        } else {
            item->setPosition(cursor + anchor.x * w, innerSize.height / 2 + (anchor.y - 0.5f) * h);
            cursor += w + margin_;
        }
    }
    laidOutShapes_ = currentShapes();
    // A drag or a settling scroll may hold scroll_ outside the range on purpose; clamping then
    // would cut the bounce short.
    if (!dragging_ && !autoScrolling_) scroll_ = clampScroll(scroll_);
    applyScroll();
}

float ListView::getMaxScroll() const {
    const Size& size = getContentSize();
    const Size& inner = inner_->getContentSize();
    return direction_ == Direction::Vertical ? std::max(0.0f, inner.height - size.height)
                                             : std::max(0.0f, inner.width - size.width);
}

float ListView::clampScroll(float scroll) const { return std::clamp(scroll, 0.0f, getMaxScroll()); }

void ListView::applyScroll() {
    // Vertical scroll 0 lines up the two top edges: view 100 and inner 170 give y = -70, and the
    // full scroll of 70 gives y = 0. Horizontally, the node moves left as scroll_ grows.
    if (direction_ == Direction::Vertical)
        inner_->setPosition(0, getContentSize().height - inner_->getContentSize().height + scroll_);
    else
        inner_->setPosition(-scroll_, 0);
}

Vec2 ListView::getInnerPosition() const { return inner_->getPosition(); }

Rect ListView::getClippingRect() const {
    const Size& size = getContentSize();
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// ---- moving to the ends ------------------------------------------------------------

void ListView::jumpToEnd(bool start) {
    autoScrolling_ = false;
    scroll_ = start ? 0 : getMaxScroll();
    applyScroll();
}

void ListView::scrollToEnd(bool start, float seconds, bool attenuated) {
    // Written as a negation so that NaN also jumps; past this point the duration is positive and
    // update can divide by it.
    if (!(seconds > 0)) {
        jumpToEnd(start);
        return;
    }
    autoScrolling_ = true;
    autoToStart_ = start;
    autoFrom_ = scroll_;
    autoTime_ = 0;
    autoDuration_ = seconds;
    autoAttenuated_ = attenuated;
}

void ListView::jumpToTop() { jumpToEnd(true); }
void ListView::jumpToBottom() { jumpToEnd(false); }
void ListView::jumpToLeft() { jumpToEnd(true); }
void ListView::jumpToRight() { jumpToEnd(false); }
void ListView::scrollToTop(float seconds, bool attenuated) { scrollToEnd(true, seconds, attenuated); }
void ListView::scrollToBottom(float seconds, bool attenuated) { scrollToEnd(false, seconds, attenuated); }
void ListView::scrollToLeft(float seconds, bool attenuated) { scrollToEnd(true, seconds, attenuated); }
void ListView::scrollToRight(float seconds, bool attenuated) { scrollToEnd(false, seconds, attenuated); }

void ListView::update(float dt) {
    // Compares content sizes and scales with those of the last layout, so items resized directly
    // are laid out again. A changed anchor alone goes unnoticed.
    if (currentShapes() != laidOutShapes_) layoutItems();
    if (!autoScrolling_ || !(dt > 0)) return;
    autoTime_ += dt;
    // Capped at 1 so that a long frame cannot overshoot. Attenuated, half the time already covers
    // 1 - 0.125 = 0.875 of the way.
    float t = std::min(1.0f, autoTime_ / autoDuration_);
    // Attenuated: fast at first, settling gently into the end.
    float eased = autoAttenuated_ ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    // The end is worked out anew each frame, so a list that grows during the scroll still stops at
    // its real end.
    float target = autoToStart_ ? 0 : getMaxScroll();
    scroll_ = autoFrom_ + (target - autoFrom_) * eased;
    if (t >= 1) {
        // Set exactly, since the interpolation may leave a rounding error.
        scroll_ = target;
        autoScrolling_ = false;
    }
    applyScroll();
}

// ---- touches -------------------------------------------------------------------------

float ListView::axisOf(Vec2 sceneLocation) const {
    // Working in the list's own space keeps the drag in step with the finger when the list is
    // scaled or rotated. A transform without an inverse falls back to the raw location.
    Affine toWorld = getNodeToWorldTransform();
    Vec2 local = toWorld.isInvertible() ? toWorld.inverse().apply(sceneLocation) : sceneLocation;
    // Negated for horizontal lists so that in both directions a growing value means a growing
    // scroll_.
    return direction_ == Direction::Vertical ? local.y : -local.x;
}

void ListView::dragBegan(Touch* touch, Widget* sender) {
    // -1 means no touch is being followed; further fingers are ignored until the first one ends.
    if (dragTouch_ != -1) return;
    dragTouch_ = touch->getID();
    dragging_ = false;
    autoScrolling_ = false;
    dragStartAxis_ = axisOf(touch->getLocation());
    dragStartScroll_ = scroll_;
    // The new sender is retained before the old one is released, in case both are the same widget.
    if (sender) sender->retain();
    if (dragSender_) dragSender_->release();
    dragSender_ = sender;
}

void ListView::dragMoved(Touch* touch) {
    if (touch->getID() != dragTouch_) return;
    float moved = axisOf(touch->getLocation()) - dragStartAxis_;
    if (!dragging_) {
        // Below the threshold nothing scrolls and the item keeps its press, so a slightly shaky
        // tap still counts as a tap.
        if (std::fabs(moved) < kDragThreshold) return;
        dragging_ = true;
        // The finger now scrolls the list: the item under it lets go.
        if (dragSender_) dragSender_->cancelTouch();
    }
    // Measured from the start of the drag rather than the last move, so clamping loses nothing
    // when the finger turns back.
    float wanted = dragStartScroll_ + moved;
    float clamped = clampScroll(wanted);
    if (bounce_ && wanted != clamped) {
        const Size& size = getContentSize();
        float limit = (direction_ == Direction::Vertical ? size.height : size.width) / 2;
        // Beyond an end the list follows at half speed, up to half the view. With view 100 and
        // maximum 70, wanting 110 gives 70 + 20 = 90.
        float past = std::clamp((wanted - clamped) / 2, -limit, limit);
        scroll_ = clamped + past;
    } else {
        scroll_ = clamped;
    }
    applyScroll();
}

void ListView::dragEnded(Touch* touch) {
    if (touch->getID() != dragTouch_) return;
    dragTouch_ = -1;
    dragging_ = false;
    if (dragSender_) {
        dragSender_->release();
        dragSender_ = nullptr;
    }
    // Out of range here means a bounce, or a settling that dragBegan interrupted; either way the
    // list glides back to the nearer end.
    float rest = clampScroll(scroll_);
    if (rest != scroll_) scrollToEnd(rest == 0, kBounceBackSeconds, true);
}

bool ListView::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    dragBegan(touch, nullptr);
    return true;
}

void ListView::onTouchMoved(Touch* touch) {
    Widget::onTouchMoved(touch);
    dragMoved(touch);
}

void ListView::onTouchEnded(Touch* touch) {
    Widget::onTouchEnded(touch);
    dragEnded(touch);
}

void ListView::onTouchCancelled(Touch* touch) {
    Widget::onTouchCancelled(touch);
    dragEnded(touch);
}

void ListView::interceptTouchEvent(TouchEventType phase, Widget* sender, Touch* touch) {
    switch (phase) {
    case TouchEventType::BEGAN:
        // Being disabled only stops new drags; a running one still gets its moves and its end, so
        // dragTouch_ is cleared.
        if (isEnabled()) dragBegan(touch, sender);
        break;
    case TouchEventType::MOVED: dragMoved(touch); break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED: dragEnded(touch); break;
    }
}

} // namespace eng::ui
