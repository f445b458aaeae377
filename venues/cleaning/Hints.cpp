// Hints: while litter lies about, a hand glides from a piece to the bin over and
// over; in the tool phases an arrow bounces above every patch of the group.

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "venues/cleaning/CleaningVenue.h"

// Restarting stops the loop before; the hand does not jump to the piece first,
// so the first leg starts wherever the hand is.
void CleaningVenue::startHintLoop(size_t piece) {
    eng::Vec2 from = litterHome_[piece] + eng::Vec2(0, -25);
    hintHand_->stopAllActions();
    hintHand_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(1, binFront_->getPosition()), eng::MoveTo::create(0, from))));
}

void CleaningVenue::rehintAfterDrop() {
    for (size_t j = 0; j < litter_.size(); ++j) {
        if (litter_[j]->getTag() == 1) continue;
        hint_index = int(j);
        startHintLoop(j);
        if (def_.hintTarget == cleaning::HintTarget::FirstLeft) return;
    }
}

void CleaningVenue::rehintOnRelease() {
    hintHand_->setScale(0.6f);
    hintHand_->stopAllActions();
    bool anyLeft = false;
    for (size_t j = 0; j < litter_.size() && !anyLeft; ++j) {
        if (litter_[j]->getTag() == 1) continue;
        anyLeft = true;
        if (def_.hintRecomputedOnRelease) hint_index = int(j);
    }
    if (anyLeft) startHintLoop(size_t(hint_index));
}

void CleaningVenue::armArrow(size_t j, const eng::Sprite* over) {
    eng::Sprite* arrow = arrows_[j];
    eng::Vec2 above = over->getPosition() + eng::Vec2(0, 50);
    // The bounce is started by the arrow's own sequence, so stopping the arrow's
    // actions before the 2 s are up also cancels it.
    arrow->runAction(eng::Sequence::create(
        eng::DelayTime::create(2), eng::ScaleTo::create(0, 0.5f), eng::CallFunc::create([arrow, above] {
            arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveTo::create(0, above), eng::JumpBy::create(1, {0, 0}, 20, 2))));
        })));
}

void CleaningVenue::armGroupArrows(size_t g, size_t count, bool show) {
    const DustGroup& group = groups_[g];
    for (size_t j = 0; j < count && j < group.sprites.size() && j < arrows_.size(); ++j) {
        arrows_[j]->stopAllActions();
        // An arrow hidden by a patch finished in an earlier phase comes back over
        // an unfinished one; over a finished patch it stays out.
        if (show || group.sprites[j]->getTag() != 1) arrows_[j]->setVisible(true);
        armArrow(j, group.sprites[j]);
    }
}

void CleaningVenue::armArrowsOnArrival(size_t g) {
    int wanted = def_.groups[g].arrowsOnArrival;
    armGroupArrows(g, wanted < 0 ? groups_[g].sprites.size() : size_t(wanted), true);
}

void CleaningVenue::hideArrows(size_t g, bool invisible) {
    for (size_t j = 0; j < groups_[g].sprites.size() && j < arrows_.size(); ++j) {
        arrows_[j]->stopAllActions();
        arrows_[j]->setScale(0);
        if (invisible) arrows_[j]->setVisible(false);
    }
}
