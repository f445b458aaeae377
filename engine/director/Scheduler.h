#pragma once
// Timed callbacks of nodes, run once per frame before the actions.
//
// Callbacks run in the order they were scheduled. A callback scheduled during a
// frame first runs in the next frame; one unscheduled during a frame (even by
// itself) does not run again. Callbacks of a node that is not part of the running
// scene wait, and their clocks do not advance.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // interval 0 = every frame. repeat = extra runs after the first (kForever for no end).
    void schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    void unscheduleAllForTarget(const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAll();

    void update(float dt);

    static constexpr unsigned kForever = 0xFFFFFFFEu;

private:
    struct Timer {
        Node* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;   // runs left after the next one (kForever: endless)
        float delay;       // time before the first run
        double elapsed = 0;
        bool firstRunDone = false;
        bool removed = false;
        bool fresh = true;  // scheduled during the current frame: waits for the next one
    };
    Timer* find(const std::string& key, const Node* target);
    const Timer* find(const std::string& key, const Node* target) const;

    std::vector<Timer> timers_;
    bool updating_ = false;
};

} // namespace eng
