/*
 * Tests contact between nodes, moves a sprite's opacity one step per call, and queues timed scale
 * changes. Nothing is remembered here: a rub's progress is the sprite's own opacity, and the
 * caller acts on the result.
 */
#include "venues/cleaning/KitchenSteps.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"

namespace kitchen {

namespace {
constexpr int kStep = 2;
constexpr uint8_t kRubbedOut = 1;
constexpr uint8_t kRubInLast = 251;  // below this a move adds a step
constexpr uint8_t kRubbedIn = 252;
} // namespace

bool hits(const eng::Node* node, eng::Vec2 at) {
    return node && node->getScaleX() != 0 && node->getScaleY() != 0 && node->getBoundingBox().containsPoint(at);
}

bool meets(const eng::Node* a, const eng::Node* b) {
    // Scale is not checked, so a node at scale 0 can still meet another box with the point it has
    // shrunk to.
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

Rub rubOut(eng::Sprite* patch) {
    uint8_t opacity = patch->getOpacity();
    if (opacity > kRubbedOut) {
        patch->setOpacity(uint8_t(opacity - kStep));
        return Rub::Step;
    }
    // At 1 each call reports Finished until the caller changes the opacity.
    return opacity == kRubbedOut ? Rub::Finished : Rub::Nothing;
}

Rub rubIn(eng::Sprite* sprite) {
    uint8_t opacity = sprite->getOpacity();
    // 250 goes to 252 and still reports Step; the next call finishes. From 0 that makes 126 steps
    // and a 127th call.
    if (opacity < kRubInLast) {
        sprite->setOpacity(uint8_t(opacity + kStep));
        return Rub::Step;
    }
    if (opacity != kRubbedIn) return Rub::Nothing;
    sprite->setOpacity(255);
    return Rub::Finished;
}

void hideAfter(eng::Node* node, float seconds) {
    // Other actions on the node keep running; stopping them all before the wait is over cancels
    // this too.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::ScaleTo::create(0, 0)));
}

void showAfter(eng::Node* node, float seconds) {
    node->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::ScaleTo::create(0, 1)));
}

void pulse(eng::Node* node, float to, float back) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1, to), eng::ScaleTo::create(1, back))));
}

} // namespace kitchen
