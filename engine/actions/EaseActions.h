#pragma once
// Easing: runs an interval action on a curved clock.

#include "engine/actions/Action.h"

namespace eng {

class EaseAction : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    ~EaseAction() override;
    virtual float ease(float t) const = 0;
    ActionInterval* inner_ = nullptr;
};

// Overshoots the end a little and settles back.
class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

// An ease whose curve is a power: the clock raised to `rate` (in) or to its inverse (out).
class EaseWithRate : public EaseAction {
public:
    bool init(ActionInterval* inner, float rate);

protected:
    float rate_ = 2;
};

class EaseIn : public EaseWithRate {
public:
    static EaseIn* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

class EaseOut : public EaseWithRate {
public:
    static EaseOut* create(ActionInterval* inner, float rate);

protected:
    float ease(float t) const override;
};

} // namespace eng
