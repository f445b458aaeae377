/*
 * Moves the player through a table of cleaning phases. touch_state ties the finger callbacks
 * together: a press sets it to the row's index in phases_, moves act on that row, and a lift or
 * the end of the phase releases it. An ended phase is recorded as tag 1 on a node or in
 * overUnmarked_, and phaseOpen reads that record to decide which button may answer.
 * readVisibleArea and addBursts must run before a phase can end, because the ending uses centre()
 * and the burst pointers.
 */
#include "venues/cleaning/ToolBarVenue.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/Design.h"
#include "frame/Bursts.h"

using cleaning::ToolBarPhase;

void ToolBarVenue::readVisibleArea() { visible_ = ::visibleSize(); }

void ToolBarVenue::addBursts(int z) {
    toolBurst_ = addBurst(this, Burst::ToolComplete, z);
    phaseBurst_ = addBurst(this, Burst::PhaseComplete, z);
}

// The log lines and cancelPutsToolAway are read once, here, so a place must set them before this
// call; beforePress and takesByBox are looked up at each touch.
void ToolBarVenue::listenForTouches() {
    OneFinger finger{.down = [this](eng::Vec2 at) { return onFingerDown(at); },
                     .move = [this](eng::Vec2 at) { onFingerMove(at); },
                     .up = [this](eng::Vec2) { onFingerLifted(); },
                     .downLog = touchLogLine,
                     .upLog = liftLogLine};
    if (cancelPutsToolAway) finger.cancelled = [this](eng::Vec2) { onFingerLifted(); };
    listenToOneFinger(std::move(finger));
}

eng::Node* ToolBarVenue::doneMarkOf(size_t i) const {
    const ToolBarPhase& p = phases_[i];
    return p.doneMark ? p.doneMark : p.tool;
}

// An index past the table is never over. overUnmarked_ stays empty until the first unmarked phase
// ends, so the size test keeps an earlier query from reading beyond it.
bool ToolBarVenue::phaseOver(size_t i) const {
    if (i >= phases_.size()) return false;
    if (!phases_[i].marksDone) return i < overUnmarked_.size() && overUnmarked_[i];
    return doneMarkOf(i)->getTag() == 1;
}

bool ToolBarVenue::phaseOpen(size_t i) const {
    if (i >= phases_.size() || phaseOver(i)) return false;
    if (i > 0 && !phaseOver(i - 1)) return false;
    return !phases_[i].alsoWaitsFor || phases_[i].alsoWaitsFor();
}

// A node squashed to scale 0 covers no point, so nothing hidden is ever hit.
bool ToolBarVenue::takes(size_t i, eng::Vec2 at) const {
    const ToolBarPhase& p = phases_.at(i);
    const eng::Node* target = p.takenByTool ? p.tool : p.button;
    if (!takesByBox) return target->containsScenePoint(convertToWorldSpace(at));
    return target->getScaleX() != 0 && target->getScaleY() != 0 && target->getBoundingBox().containsPoint(at);
}

// The buttons are tried in bar order and the first open one under the finger
// decides; a button out of turn is ignored without a word.
bool ToolBarVenue::onFingerDown(eng::Vec2 at) {
    if (beforePress) beforePress(at);
    for (size_t i = 0; i < phases_.size(); ++i) {
        if (takes(i, at) && phaseOpen(i)) {
            press(i, at);
            break;
        }
    }
    return true;
}

void ToolBarVenue::press(size_t i, eng::Vec2 at) {
    const ToolBarPhase& p = phases_[i];
    if (p.takenByTool) {
        // It waits where it is until the finger moves.
        p.tool->stopAllActions();
    } else {
        if (p.rider) {
            p.rider->setPosition(at + p.riderFromFinger);
            p.rider->setScale(1);
            p.rider->setVisible(true);
        }
        p.tool->setPosition(p.pickedUpAt ? *p.pickedUpAt : at + p.toolFromFinger);
        p.tool->setScale(1);
        p.tool->setVisible(true);
    }
    touch_state = int(i);
    if (p.scrubBox) p.scrubBox->setScale(1);
    if (p.onPress) p.onPress();
}

void ToolBarVenue::onFingerMove(eng::Vec2 at) {
    // kIdle is 79, so this range test takes it for nothing held only while the table has fewer
    // than 80 rows.
    if (touch_state < 0 || size_t(touch_state) >= phases_.size()) return;
    const size_t i = size_t(touch_state);
    const ToolBarPhase& p = phases_[i];
    p.tool->setPosition(at + p.toolFromFinger);
    if (heldToolOnTop) p.tool->setLocalZOrder(10);
    if (p.rider) p.rider->setPosition(at + p.riderFromFinger);
    if (p.scrubBox) {
        if (p.scrubBoxRotation) p.scrubBox->setRotation(*p.scrubBoxRotation);
        p.scrubBox->setPosition(at + p.scrubBoxFromFinger);
    }
    if (p.onMove) {
        if (p.onMove()) finishPhase(i);
        return;
    }
    const eng::Sprite* area = p.scrubBox ? p.scrubBox : p.tool;
    for (eng::Sprite* patch : p.patches) {
        // Only a contact that finds the opacity exactly at the end value finishes a patch, so its
        // start must lie a whole number of steps away. Under kWetting a patch at 0 reaches 250
        // after 50 contacts and the 51st finishes it.
        if (area->getBoundingBox().intersectsRect(patch->getBoundingBox()) &&
            cleaning::stepOpacity(*patch, p.rule.step) == cleaning::Rub::Finished)
            finishPatch(p, patch);
        // The phase ends once: the rest of this move and of the drag do nothing.
        if (everyPatchFinished(p)) {
            finishPhase(i);
            return;
        }
    }
}

void ToolBarVenue::finishPatch(const ToolBarPhase& phase, eng::Sprite* patch) {
    // With the rules in the header this opacity lies past the end of the steps, so later contacts
    // come back Idle: kWetting stops at 250 and finishes at 255, kDrying stops at 1 and finishes
    // at 0.
    patch->setOpacity(phase.rule.finishedOpacity);
    if (phase.rule.finishedTag) patch->setTag(phase.rule.finishedTag);
    if (phase.rule.shrinksAway) {
        patch->setScale(0);
        if (!phase.rule.staysVisible) patch->setVisible(false);
    }
}

// Tags are compared exactly: a patch with tag 1 from kWetting is still unfinished under kDrying,
// which looks for 2.
bool ToolBarVenue::everyPatchFinished(const ToolBarPhase& phase) const {
    for (const eng::Sprite* patch : phase.patches) {
        const bool finished =
            phase.rule.finishedTag ? patch->getTag() == phase.rule.finishedTag : patch->getScale() == 0;
        if (!finished) return false;
    }
    return true;
}

void ToolBarVenue::finishPhase(size_t i) {
    const ToolBarPhase& p = phases_[i];
    // Clearing this also makes the coming lift return early, so neither onLift nor the shrink
    // touches a tool the ending has already dealt with.
    touch_state = kIdle;
    if (p.marksDone) {
        doneMarkOf(i)->setTag(1);
    } else {
        overUnmarked_.resize(phases_.size());
        overUnmarked_[i] = true;
    }
    if (p.hidesToolAtEnd) {
        p.tool->stopAllActions();
        p.tool->setVisible(false);
        if (p.rider) p.rider->setVisible(false);
    } else {
        p.tool->setScale(0);
    }
    if (p.burstAtEnd) {
        toolBurst_->setPosition(centre());
        toolBurst_->resetSystem();
    }
    // Runs last, when phaseOver(i) already answers true, so the callback can prepare the next
    // phase.
    if (p.onDone) p.onDone();
}

// The tool goes away where it is; a scrub box keeps its size and place.
void ToolBarVenue::onFingerLifted() {
    if (touch_state < 0 || size_t(touch_state) >= phases_.size()) return;
    const ToolBarPhase& p = phases_[size_t(touch_state)];
    touch_state = releasedState;
    if (p.onLift) {
        p.onLift();
    } else {
        p.tool->setScale(0);
    }
}

void ToolBarVenue::playPhaseCompleteBurst(float delay) {
    phaseBurst_->setPosition(centre());
    // The local copy lets the delayed callback capture the burst alone and not the layer.
    eng::ParticleSystem* burst = phaseBurst_;
    phaseBurst_->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([burst] { burst->resetSystem(); })));
}
