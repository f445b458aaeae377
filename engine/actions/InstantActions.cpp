/*
 * Supplies the execute() bodies that ActionInstant::step() runs once per start. Show, Hide and
 * Place work on target_, so startWithTarget() must have set it.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) { return makeAutoreleased<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::execute() {
    // An empty function is skipped, as calling an empty std::function throws.
    if (function_) function_();
}

Show* Show::create() { return makeAutoreleased<Show>(); }
void Show::execute() { target_->setVisible(true); }

Hide* Hide::create() { return makeAutoreleased<Hide>(); }
void Hide::execute() { target_->setVisible(false); }

Place* Place::create(Vec2 position) { return makeAutoreleased<Place>(position); }

bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}

void Place::execute() { target_->setPosition(position_); }

} // namespace eng
