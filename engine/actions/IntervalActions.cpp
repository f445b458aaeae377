/*
 * Changes a node's position, rotation, scale, opacity or visibility over time. init() stores what
 * is wanted, startWithTarget() reads the node's current state, and update() works out the state
 * for a progress t from those two. Since the start is read anew on every start, a repeated "By"
 * action builds on its last result, while a repeated "To" action heads for the same end again.
 * Except for Blink, the updates treat t == 1 as a case of its own, so the end does not depend on a
 * rounded product.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

// ---- moves -----------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) { return makeAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// With a delta of 100 from 0, the node is at 40 when t = 0.4. If something else then pushes it to
// 50, start_ becomes 10 and t = 0.5 puts it at 60, not 50. Two moves on one node therefore add up.
void MoveBy::update(float t) {
    // Whatever moved the node since the last step moves the path along with it.
    start_ += target_->getPosition() - previous_;
    Vec2 position = t == 1.0f ? start_ + delta_ : start_ + delta_ * t;
    target_->setPosition(position);
    previous_ = position;
}

MoveTo* MoveTo::create(float duration, Vec2 position) { return makeAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

// The base call has to come first, because it sets start_. The path is then a fixed delta, so a
// node pushed by something else on the way ends beside end_ by that amount.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

// ---- jumps -----------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // At least one jump, so zero or a negative count still gives an arc.
    jumps_ = jumps < 1 ? 1 : jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    start_ += target_->getPosition() - previous_;
    // hop is the progress within the current jump, from 0 up to 1. With 2 jumps and height 50, t =
    // 0.25 gives hop 0.5 and the full lift of 50; at t = 0.5 hop is back to 0 and the node is on
    // its base line.
    float hop = std::fmod(t * float(jumps_), 1.0f);
    float lift = t == 1.0f ? 0.0f : height_ * 4.0f * hop * (1.0f - hop);
    Vec2 position = t == 1.0f ? start_ + delta_ : start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(position);
    previous_ = position;
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    end_ = position;
    // The zero delta is a placeholder; startWithTarget() works out the real one when the start is
    // known.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

// ---- turns -----------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) { return makeAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    degrees_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// Written from start_ alone, so unlike a move it overwrites a rotation set by something else in
// the meantime.
void RotateBy::update(float t) { target_->setRotation(t == 1.0f ? start_ + degrees_ : start_ + degrees_ * t); }

RotateTo* RotateTo::create(float duration, float degrees) { return makeAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// Goes straight from number to number and does not look for the shorter way round: from 350 to 10
// it turns back through 340 degrees.
void RotateTo::update(float t) { target_->setRotation(t == 1.0f ? end_ : start_ + (end_ - start_) * t); }

// ---- scales ----------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return makeAutoreleased<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (t == 1.0f) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = new ScaleBy();
    action->byX_ = scaleX;
    action->byY_ = scaleY;
    // The end scale set here is provisional; startWithTarget() replaces it, which is why the
    // factors are kept apart in byX_ and byY_.
    action->ScaleTo::init(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

// The factors apply to the scale read by the base call, so that call must come first. From 2 with
// a factor of 1.5 it ends at 3, and a repeat goes on to 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

// ---- opacity and visibility ------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (t == 1.0f) {
        target_->setOpacity(end_);
        return;
    }
    // The sum is done in float because the difference is negative when fading out. The cast cuts
    // off the fraction: from 0 to 255, t = 0.5 gives 127.
    target_->setOpacity(uint8_t(float(start_) + (float(end_) - float(start_)) * t));
}

// Fades from the opacity the node has at the start, not from 0, so a node that is already at 255
// shows no change.
FadeTo* FadeIn(float duration) { return FadeTo::create(duration, 255); }
FadeTo* FadeOut(float duration) { return FadeTo::create(duration, 0); }

Blink* Blink::create(float duration, int times) { return makeAutoreleased<Blink>(duration, times); }

bool Blink::init(float duration, int times) {
    // At least one blink, which also keeps the division in update() away from zero.
    times_ = times < 1 ? 1 : times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

// Each blink is hidden in its first half and visible in its second. With 2 blinks a slice is 0.5,
// so t = 0.1 hides the node and t = 0.3 shows it.
void Blink::update(float t) {
    float slice = 1.0f / float(times_);
    float phase = std::fmod(t, slice);
    target_->setVisible(phase > slice / 2);
}

float Blink::step(float dt) {
    float left = ActionInterval::step(dt);
    // The last update() can leave the node hidden, as t = 1 may fall on the start of a slice, so
    // the visibility found at the start is put back here.
    if (isDone()) target_->setVisible(originalVisible_);
    return left;
}

void Blink::stop() {
    // target_ is null until the action has been started, and then there is nothing to restore.
    if (target_) target_->setVisible(originalVisible_);
}

// Sets up nothing but a duration; in a sequence the next part waits until it has run out.
DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

} // namespace eng
