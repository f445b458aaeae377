/*
 * Combines finite actions into larger ones that run in order, together or repeatedly. Time is
 * handed on through step: it returns what is left of dt once the action is done and 0 while it
 * still runs, so composites can be nested without losing time. Parts are retained in init and
 * released in the destructor. startWithTarget resets the progress, so it has to come before step,
 * and calling it again replays the same object.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace eng {

namespace {
// A repeat of something that takes no time runs it once per frame, not endlessly.
constexpr int kMaxRestartsPerStep = 10000;
} // namespace

// ---- ActionGroup -----------------------------------------------------------

void ActionGroup::holdParts(std::vector<FiniteTimeAction*> actions) {
    actions_ = std::move(actions);
    // Nulls go before the retain loop, so later loops need no check. A part listed twice is
    // retained twice and released twice.
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
    for (FiniteTimeAction* action : actions_) action->retain();
}

ActionGroup::~ActionGroup() {
    for (FiniteTimeAction* action : actions_) action->release();
}

// ---- Sequence --------------------------------------------------------------

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
    return makeAutoreleased<Sequence>(std::move(actions));
}

bool Sequence::init(std::vector<FiniteTimeAction*> actions) {
    holdParts(std::move(actions));
    duration_ = 0;
    for (FiniteTimeAction* action : actions_) duration_ += action->getDuration();
    return true;
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    started_ = false;
    done_ = false;
}

float Sequence::step(float dt) {
    if (done_) return dt;
    float left = dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        // A part is started only when its turn comes, so it can read the node as the earlier parts
        // left it.
        if (!started_) {
            action->startWithTarget(target_);
            started_ = true;
        }
        // With parts of 0.3 and 0.5 s, step(0.4) finishes the first and hands 0.1 to the second.
        left = action->step(left);
        if (!action->isDone()) return 0;
        ++current_;
        started_ = false;
    }
    done_ = true;
    return left;
}

void Sequence::stop() {
    // Only the current part can be running: earlier ones are done, later ones are not yet started
    // in this run.
    if (started_ && current_ < actions_.size()) actions_[current_]->stop();
}

// ---- Spawn -----------------------------------------------------------------

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) { return makeAutoreleased<Spawn>(std::move(actions)); }

bool Spawn::init(std::vector<FiniteTimeAction*> actions) {
    holdParts(std::move(actions));
    duration_ = 0;
    for (FiniteTimeAction* action : actions_) duration_ = std::max(duration_, action->getDuration());
    return true;
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

float Spawn::step(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    bool all = true;
    for (FiniteTimeAction* action : actions_) {
        if (!action->isDone()) action->step(dt);
        all = all && action->isDone();
    }
    if (!all) return 0;
    done_ = true;
    // Leftover counts from the longest part: with parts of 1 and 2 s, steps of 1.5 and 1 reach 2.5
    // and return 0.5.
    return float(std::max(0.0, elapsed_ - double(duration_)));
}

void Spawn::stop() {
    for (FiniteTimeAction* action : actions_)
        if (!action->isDone()) action->stop();
}

// ---- Repeat ----------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return makeAutoreleased<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    action_ = action;
    action_->retain();
    times_ = times;
    duration_ = action->getDuration() * float(times);
    return true;
}

Repeat::~Repeat() {
    if (action_) action_->release();
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    // Zero times is done at once: the part is not started, so step and stop leave it alone.
    done_ = times_ == 0;
    if (!done_) action_->startWithTarget(target);
}

float Repeat::step(float dt) {
    if (done_) return dt;
    float left = action_->step(dt);
    // With a 1 s part and three times, step(2.5) completes two runs and leaves the third at 0.5.
    for (int restarts = 0; action_->isDone(); ++restarts) {
        if (++count_ >= times_) {
            done_ = true;
            return left;
        }
        action_->startWithTarget(target_);
        // Bounds the work when the part uses up no time. The part is already restarted and count_
        // is kept, so the next step carries on from here.
        if (restarts >= kMaxRestartsPerStep) return 0;
        left = action_->step(left);
    }
    return 0;
}

void Repeat::stop() {
    if (!done_) action_->stop();
}

// ---- RepeatForever ---------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return makeAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) return false;
    action_ = action;
    action_->retain();
    return true;
}

RepeatForever::~RepeatForever() {
    if (action_) action_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

float RepeatForever::step(float dt) {
    float left = action_->step(dt);
    for (int restarts = 0; action_->isDone(); ++restarts) {
        // Restarted before the check below, so the part is left started for the next step or for
        // stop().
        action_->startWithTarget(target_);
        // Something that takes no time runs once per frame.
        if (action_->getDuration() <= 0 || restarts >= kMaxRestartsPerStep) break;
        left = action_->step(left);
    }
    return 0;
}

void RepeatForever::stop() { action_->stop(); }

} // namespace eng
