// The litter phase: a piece follows the finger until its box meets the drop zone
// above the bin, then hops and spins into the bin. The last piece ends the phase.

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "venues/cleaning/BinMoves.h"
#include "venues/cleaning/CleaningVenue.h"

namespace {
constexpr eng::Vec2 kIntoTheBin{70, 190};
constexpr eng::Vec2 kBinsGoTo{-768, 200};
} // namespace

// The position is set before the sequence because the hop has no displacement of its own: it rises
// 30 and lands where it began. Hop and flight together take 1.5 s.
void cleaning::hopIntoTheBin(eng::Sprite* piece, const eng::Vec2& dropZone) {
    piece->setPosition(dropZone);
    piece->stopAllActions();
    piece->runAction(eng::Sequence::create(
        eng::JumpBy::create(0.5f, {0, 0}, 30, 1),
        eng::Spawn::create(eng::RotateBy::create(1, 720), eng::MoveTo::create(1, kIntoTheBin),
                           eng::ScaleTo::create(1, 0))));
}

void cleaning::sendBinAway(eng::Node* bin) {
    // The 2 s wait outlasts the 1.5 s flight of the last piece, so the bin is still there when it
    // lands.
    bin->runAction(eng::Sequence::create(eng::DelayTime::create(2), eng::MoveTo::create(1, kBinsGoTo),
                                         eng::ScaleTo::create(0, 0)));
}

void CleaningVenue::pickLitter(eng::Vec2 at) {
    // No early exit: where pieces overlap, the highest index wins.
    for (size_t i = 0; i < litter_.size(); ++i) {
        if (!litter_[i]->getBoundingBox().containsPoint(at)) continue;
        // Tag 1 on a piece means it is already binned; on the drop zone it means the phase is
        // over.
        if (litter_[i]->getTag() == 1 || dropZone_->getTag() == 1) continue;
        touch_state = int(i);
        hintHand_->stopAllActions();
        hintHand_->setScale(0);
    }
}

void CleaningVenue::dragLitter(eng::Vec2 at) {
    // touch_state doubles as the index of the held piece, so this may run only while a piece is
    // held. The index is copied because dropLitter() resets touch_state.
    size_t i = size_t(touch_state);
    eng::Sprite* piece = litter_[i];
    piece->setPosition(at);
    piece->setLocalZOrder(100);
    if (!piece->getBoundingBox().intersectsRect(dropZone_->getBoundingBox())) return;
    dropLitter(i);
    for (eng::Sprite* p : litter_)
        if (p->getTag() != 1) return;
    endLitterPhase();
}

void CleaningVenue::dropLitter(size_t i) {
    eng::Sprite* piece = litter_[i];
    cleaning::hopIntoTheBin(piece, dropZone_->getPosition());
    // The tag must be set before dragLitter() checks for leftovers, or the last piece would not
    // end the phase.
    piece->setTag(1);
    rehintAfterDrop();
    touch_state = kIdle;
    --litter_left;
    counter_->setString(std::to_string(litter_left));
    hintHand_->setScale(0.6f);
}

void CleaningVenue::endLitterPhase() {
    dropZone_->setTag(1);
    touch_state = kIdle;
    if (def_.centreBurstWhenLitterDone) {
        toolBurst_->setPosition(centre());
        toolBurst_->resetSystem();
    }
    // The last drop has just scaled the hint hand up to 0.6, so it is put away again here.
    hintHand_->stopAllActions();
    hintHand_->setScale(0);
    counter_->setScale(0);
    for (eng::Sprite* bin : {binBack_, binFront_}) cleaning::sendBinAway(bin);
    dropZone_->setScale(0);
    // A venue without tool groups is finished at this point; otherwise the first tool slides in.
    if (groups_.empty()) {
        finishVenue(0);
        return;
    }
    slideToolIn(0);
    armArrowsOnArrival(0);
}

void CleaningVenue::releaseLitter(size_t i) {
    rehintOnRelease();
    touch_state = kIdle;
    // The piece returns to its own start position by index. It keeps the z order of 100 that
    // dragging gave it.
    litter_[i]->setPosition(litterHome_[i]);
}
