#pragma once
// Timed changes of a node. An action is started on one node by Node::runAction and
// stepped once per frame with the frame time; time is exact to the frame: a 1 s
// action started before frame 1 of a 60 frames-per-second run ends on frame 60.
//
// Time that an action does not need in its last step carries over to the action
// that follows it in a sequence, so zero-length steps (a 0 s move, a call-back)
// run in the same frame as the end of the step before them.

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called once when the action starts on `target` (again when a repeat restarts it).
    virtual void startWithTarget(Node* target);
    // Advances by `dt` seconds and returns the part of dt that was not needed
    // (non-zero only in the step that finishes the action).
    virtual float step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action is stopped before it is done; the node keeps its state.
    virtual void stop();

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    float duration_ = 0;
};

// An action spread over its duration: update(t) is called with t from 0 to 1.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }
    float getElapsed() const { return float(elapsed_); }

    // Applies the state at progress t (0 at the start, 1 at the end).
    virtual void update(float t) = 0;

protected:
    bool initWithDuration(float duration);

private:
    double elapsed_ = 0;
    bool done_ = false;
};

// An action that happens at once, in the step it starts.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    virtual void execute() = 0;

private:
    bool done_ = false;
};

} // namespace eng
