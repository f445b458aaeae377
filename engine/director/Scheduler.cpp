/*
 * Keeps a list of timers, identified by target and key, and runs the due ones in list order on
 * each update. Cancelling by key or by target only marks a timer as removed, and update erases the
 * marked ones after its loop, so indexes stay valid while callbacks cancel timers. New timers go
 * to the end, past the count that update took at its start.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

namespace {
// Sums of float frame times can land a hair below the due time; without this slack such a timer
// would fire one frame late.
constexpr double kTimeSlack = 1e-6;
}

Scheduler::Timer* Scheduler::find(const std::string& key, const Node* target) {
    for (Timer& timer : timers_)
        if (!timer.removed && timer.target == target && timer.key == key) return &timer;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const std::string& key, const Node* target) const {
    for (const Timer& timer : timers_)
        if (!timer.removed && timer.target == target && timer.key == key) return &timer;
    return nullptr;
}

void Scheduler::schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    // The existing timer also keeps its old callback, delay and elapsed time; the new callback and
    // delay are dropped.
    if (Timer* existing = find(key, target)) {
        // Scheduling again only updates the timing.
        existing->interval = std::max(0.0f, interval);
        existing->repeat = repeat;
        return;
    }
    Timer timer;
    timer.target = target;
    timer.key = key;
    timer.callback = std::move(callback);
    timer.interval = std::max(0.0f, interval);
    timer.repeat = repeat;
    timer.delay = std::max(0.0f, delay);
    timer.fresh = updating_;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    // Lookups skip marked timers, so the same key can be scheduled again at once as a new entry.
    if (Timer* timer = find(key, target)) timer->removed = true;
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.removed = true;
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const { return find(key, target) != nullptr; }

void Scheduler::unscheduleAll() { timers_.clear(); }

void Scheduler::update(float dt) {
    updating_ = true;
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].removed) continue;
        if (timers_[i].fresh) {  // scheduled during the previous update: starts now
            timers_[i].fresh = false;
        }
        Node* target = timers_[i].target;
        if (target && !target->isRunning()) continue;

        Timer& timer = timers_[i];
        timer.elapsed += dt;
        double due = timer.firstRunDone ? timer.interval : timer.delay;
        if (timer.elapsed < due - kTimeSlack) continue;

        float since = float(timer.elapsed);
        // The overshoot is not carried over: with interval 0.1 and frames of 0.03, each run comes
        // after four frames and receives 0.12.
        timer.elapsed = 0;
        timer.firstRunDone = true;
        // The count is tested before it is lowered, so repeat 2 gives three runs: 2 becomes 1, 1
        // becomes 0, and the run that finds 0 is the last.
        bool last = timer.repeat != kForever && timer.repeat == 0;
        if (!last && timer.repeat != kForever) --timer.repeat;
        if (last) timer.removed = true;  // a one-shot is gone before it runs

        // The callback may schedule more (growing timers_) or unschedule itself.
        Callback callback = timer.callback;
        // The callback may drop the last other reference to its node; this one keeps the node
        // alive until the call returns.
        if (target) target->retain();
        callback(since);
        if (target) target->release();
    }
    // Timers scheduled during this update were marked fresh; they are due from the next one.
    for (Timer& timer : timers_) timer.fresh = false;
    updating_ = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
}

} // namespace eng
