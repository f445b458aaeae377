/*
 * Small steps on scene nodes that keep nothing between calls: progress lives in each node's
 * opacity, scale, position and running actions. Delays are queued as actions on the node they
 * change, so stopping that node's actions also drops a pending show, hide or bounce.
 */
#include "venues/cleaning/RoomSteps.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"

namespace roomsteps {

bool touches(const eng::Node* node, eng::Vec2 at) {
    // A box flattened on one axis is still a line that a point can lie on, so zero scale is ruled
    // out before the box is asked.
    if (!node || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
    return node->getBoundingBox().containsPoint(at);
}

Rub rubIn(eng::Node* patch) {
    uint8_t opacity = patch->getOpacity();
    // Stopping at 251 also keeps the uint8_t sum from wrapping (254 + 2 would give 0). From 250
    // the sum is 252, stored as 255, so Finished comes once and the next call is Idle.
    if (opacity >= kRubInDone - 1) return Rub::Idle;
    opacity = uint8_t(opacity + kRubStep);
    if (opacity == kRubInDone) {
        patch->setOpacity(255);
        return Rub::Finished;
    }
    patch->setOpacity(opacity);
    return Rub::Stepped;
}

void pulseForever(eng::Node* marker, float first, float second) {
    marker->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(1, first), eng::ScaleTo::create(1, second))));
}

bool dragOntoTarget(eng::Node* tool, const eng::Node* target, eng::Vec2 finger) {
    tool->setPosition(finger);
    if (!tool->getBoundingBox().intersectsRect(target->getBoundingBox())) return false;
    // Another call would put the tool back at the finger first, so the snap lasts only if the
    // caller stops dragging.
    tool->setPosition(target->getPosition());
    return true;
}

void showNow(std::initializer_list<eng::Node*> nodes) {
    for (eng::Node* n : nodes)
        if (n) n->setScale(1);
}

void hideNow(std::initializer_list<eng::Node*> nodes) {
    for (eng::Node* n : nodes)
        if (n) n->setScale(0);
}

namespace {
void scaleAfter(float seconds, float scale, std::initializer_list<eng::Node*> nodes) {
    // A running action belongs to one target, so each node gets its own sequence.
    for (eng::Node* n : nodes)
        if (n) n->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::ScaleTo::create(0, scale)));
}
} // namespace

void showAfter(float seconds, std::initializer_list<eng::Node*> nodes) { scaleAfter(seconds, 1, nodes); }
void hideAfter(float seconds, std::initializer_list<eng::Node*> nodes) { scaleAfter(seconds, 0, nodes); }

void pointArrowAt(eng::Node* arrow, eng::Vec2 at, float delay) {
    arrow->stopAllActions();
    arrow->setVisible(true);
    // The bounce is started from inside the arrow's own sequence, so stopping the
    // arrow before the delay is up cancels it as well.
    arrow->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::ScaleTo::create(0, 0.5f), eng::CallFunc::create([arrow, at] {
            arrow->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::MoveTo::create(0, at), eng::JumpBy::create(1, {0, 0}, 20, 2))));
        })));
}

bool openTapped(const TapZone& zone, eng::Vec2 at) {
    if (!touches(zone.zone, at)) return false;
    // The gate is asked only after a hit, so a tap elsewhere never runs it.
    if (zone.gate && !zone.gate()) return false;
    if (zone.open) zone.open();
    return true;
}

} // namespace roomsteps
