#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return makeAutoreleased<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) {
        // An empty picture keeps the caller's later calls safe.
        logPrint(LogPriority::Warn, kEngineLogTag, "progress timer made without a sprite; it shows nothing");
        sprite = Sprite::create();
    }
    sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite_->getContentSize());
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
}

namespace {

// The shown span [low, high] of one axis, as shares of the picture.
void barSpan(float midpoint, float rate, float alpha, float& low, float& high) {
    midpoint = std::clamp(midpoint, 0.0f, 1.0f);
    rate = std::clamp(rate, 0.0f, 1.0f);
    float share = (1 - rate) + rate * alpha;
    low = midpoint - share / 2;
    high = midpoint + share / 2;
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    low = std::max(0.0f, low);
}

} // namespace

Rect ProgressTimer::getVisibleRect() const {
    Size size = sprite_->getContentSize();
    float alpha = percentage_ / 100.0f;
    if (type_ == Type::Radial) return alpha > 0 ? Rect(0, 0, size.width, size.height) : Rect();
    float x0, x1, y0, y1;
    barSpan(midpoint_.x, rate_.x, alpha, x0, x1);
    barSpan(midpoint_.y, rate_.y, alpha, y0, y1);
    return Rect(x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height);
}

Rect ProgressTimer::getVisibleTextureRect() const {
    Rect visible = getVisibleRect();
    const Rect& texture = sprite_->getTextureRect();
    // The content frame counts y up from the bottom; the texture counts it down from the top.
    return Rect(texture.origin.x + visible.origin.x,
                texture.origin.y + (texture.size.height - visible.getMaxY()), visible.size.width,
                visible.size.height);
}

} // namespace eng
