/*
 * Keeps time for the two basic kinds of action. An interval turns the seconds added up by step()
 * into a progress for update(), while an instant runs execute() in its first step and passes the
 * whole frame time on. startWithTarget() has to come before step(), because it sets the target and
 * resets the clock and the done flag for a new run.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

namespace {
// Slack for frame times that do not add up exactly (60 x 1/60 in floating point).
constexpr double kTimeSlack = 1e-6;
} // namespace

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() {}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

float ActionInterval::step(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // Testing for a zero duration here also keeps the division below from dividing by zero.
    if (duration_ <= 0 || elapsed_ >= double(duration_) - kTimeSlack) {
        done_ = true;
        update(1.0f);
        // A 1 s action that stood at 0.9 s and gets 0.3 s hands back 0.2 s.
        return float(std::max(0.0, elapsed_ - double(duration_)));
    }
    update(float(elapsed_ / double(duration_)));
    return 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

float ActionInstant::step(float dt) {
    if (done_) return dt;
    done_ = true;
    execute();
    return dt;
}

} // namespace eng
