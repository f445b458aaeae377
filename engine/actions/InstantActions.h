/*
 * Wraps a call-back or a simple node change as an action, so that it can take its place among
 * timed ones. The duration stays 0, so these add nothing to a sequence's length.
 */
#pragma once
// Actions that happen at once.

#include <functional>

#include "engine/actions/Action.h"
#include "engine/math/Geometry.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);

protected:
    void execute() override;

private:
    // Lives as long as the action does, captures included; objects captured by pointer must still
    // exist when it runs.
    std::function<void()> function_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);

protected:
    void execute() override;

private:
    Vec2 position_;
};

} // namespace eng
