/*
 * Wraps an interval action of the same duration and bends its clock: each update passes the eased
 * time straight to the inner action's update, while start and stop are forwarded unchanged.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace eng {

bool EaseAction::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    inner_->retain();
    return initWithDuration(inner->getDuration());
}

EaseAction::~EaseAction() {
    if (inner_) inner_->release();
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The end skips the curve, so the inner action finishes at exactly 1.
void EaseAction::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

void EaseAction::stop() { inner_->stop(); }

EaseBackOut* EaseBackOut::create(ActionInterval* inner) { return makeAutoreleased<EaseBackOut>(inner); }

float EaseBackOut::ease(float t) const {
    const float overshoot = 1.70158f;
    // Shifted to run from -1 to 0; halfway, at -0.5, the result is about 1.088, already past the
    // end.
    t -= 1.0f;
    return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
}

bool EaseWithRate::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return EaseAction::init(inner);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return makeAutoreleased<EaseIn>(inner, rate); }

float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* inner, float rate) { return makeAutoreleased<EaseOut>(inner, rate); }

// With rate 2, half the time gives about 0.71, where EaseIn gives 0.25.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

} // namespace eng
