#pragma once
// Actions made of other actions: one after another, together, repeated.
// A composite keeps its parts alive (it retains them).

#include <initializer_list>
#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

// What a sequence and a spawn share: their parts (no null among them), which
// they keep alive until they go themselves.
class ActionGroup : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }

protected:
    // Takes the parts on, leaving out any null one.
    void holdParts(std::vector<FiniteTimeAction*> actions);
    ~ActionGroup() override;

    std::vector<FiniteTimeAction*> actions_;
    bool done_ = false;
};

// Runs its parts one after another; leftover time flows into the next part.
class Sequence : public ActionGroup {
public:
    static Sequence* create(std::vector<FiniteTimeAction*> actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(std::vector<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    void stop() override;

protected:
    ~Sequence() override = default;

private:
    size_t current_ = 0;
    bool started_ = false;
};

// Runs its parts at the same time; done when the longest is.
class Spawn : public ActionGroup {
public:
    static Spawn* create(std::vector<FiniteTimeAction*> actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(std::vector<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    void stop() override;

protected:
    ~Spawn() override = default;

private:
    double elapsed_ = 0;
};

// Runs its part `times` times in a row.
class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }
    void stop() override;

protected:
    ~Repeat() override;

private:
    FiniteTimeAction* action_ = nullptr;
    unsigned times_ = 1, count_ = 0;
    bool done_ = false;
};

// Runs its part again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

protected:
    ~RepeatForever() override;

private:
    FiniteTimeAction* action_ = nullptr;
};

} // namespace eng
