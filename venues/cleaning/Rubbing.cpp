// The tool phases: the tool of the current group follows the finger, and every
// move in which its rubbing area touches a patch of the group takes 2 off the
// patch's opacity; at 1 the patch is finished. A finished group hands over to
// the next tool; the last one brings the celebration.

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "venues/cleaning/CleaningVenue.h"
#include "venues/cleaning/RubStep.h"

using cleaning::ToolSlot;

namespace {

// Tools 3 and 5 are picked whatever their tag says.
bool testsTag(ToolSlot s) { return s == ToolSlot::Tool2 || s == ToolSlot::Tool4 || s == ToolSlot::Tool1; }

} // namespace

void CleaningVenue::placeScrubBox(ToolSlot s, eng::Vec2 finger) {
    if (eng::Sprite* box = scrubBoxOf(s)) box->setPosition(finger - eng::Vec2(0, scrubBoxDrop(s)));
}

void CleaningVenue::pickTool(ToolSlot s, eng::Vec2 at) {
    eng::Sprite* t = tool(s);
    int g = groupOfTool(s);
    if (!t || g < 0) return;
    // A tool whose group is done has been scaled away; its box shrank to a point
    // that must not bring it back.
    if (groups_[size_t(g)].done) return;
    if (!t->getBoundingBox().containsPoint(at)) return;
    if (testsTag(s) && t->getTag() == 1) return;
    if (def_.groups[size_t(g)].toolStopsOwnActions) t->stopAllActions();
    t->setPosition(at);
    // Scrub box A starts under the finger itself; the first move puts it below.
    if (s == ToolSlot::Tool2) scrubBoxA_->setPosition(at);
    if (s == ToolSlot::Tool1) placeScrubBox(s, at);
    touch_state = def_.tool(s).code;
}

void CleaningVenue::dragTool(ToolSlot s, eng::Vec2 at) {
    eng::Sprite* t = tool(s);
    size_t g = size_t(groupOfTool(s));
    if (testsTag(s) && t->getTag() == 1) return;
    if (def_.groups[g].toolStopsOwnActions) t->stopAllActions();
    t->setPosition(at);
    t->setLocalZOrder(10);
    placeScrubBox(s, at);

    DustGroup& group = groups_[g];
    for (size_t k = 0; k < group.sprites.size(); ++k) {
        // Read again every time: finishing the group shrinks the area to a point.
        if (rubbingArea(s)->getBoundingBox().intersectsRect(group.sprites[k]->getBoundingBox())) rub(g, k);
        if (group.done) continue;
        bool all = true;
        for (eng::Sprite* d : group.sprites) all = all && d->getTag() == 1;
        if (all) {
            group.done = true;
            finishGroup(g);
        }
    }
}

// A finished patch stays in the scan with its box shrunk to a point: where it
// kept opacity 1 it finishes (and bursts) again when the area covers that point.
void CleaningVenue::rub(size_t g, size_t k) {
    hideArrows(g, false);
    eng::Sprite* patch = groups_[g].sprites[k];
    switch (cleaning::stepOpacity(*patch, cleaning::kRubStep)) {
    case cleaning::Rub::Stepped:
        if (const char* line = def_.groups[g].rubLogLine) eng::logPrint(eng::LogPriority::Debug, def_.name, "%s", line);
        break;
    case cleaning::Rub::Finished: finishSprite(g, k); break;
    case cleaning::Rub::Idle: break;
    }
}

void CleaningVenue::finishSprite(size_t g, size_t k) {
    const cleaning::DustGroupDef& gd = def_.groups[g];
    eng::Sprite* patch = groups_[g].sprites[k];
    if (k < arrows_.size()) {
        arrows_[k]->setScale(0);
        arrows_[k]->setVisible(false);
    }
    if (gd.clearOpacity) patch->setOpacity(0);
    if (gd.burstAtSprite) {
        toolBurst_->setPosition(patch->getPosition());
        toolBurst_->resetSystem();
    }
    patch->setTag(1);
    patch->setScale(0);
    patch->setVisible(false);
    if (gd.finishLogLine) eng::logPrint(eng::LogPriority::Debug, def_.name, "%s", gd.finishLogLine);
}

void CleaningVenue::finishGroup(size_t g) {
    if (g + 1 >= groups_.size()) {
        finishVenue(g);
        return;
    }
    const cleaning::DustGroupDef& gd = def_.groups[g];
    touch_state = kIdle;
    retireTool(g);
    if (eng::Sprite* spare = tool(ToolSlot::Tool1); spare && groupOfTool(ToolSlot::Tool1) < 0) {
        if (gd.spareTool1 == cleaning::SpareTool1::Retire) {
            spare->setScale(0);
            spare->setTag(1);
            scrubBoxB_->setScale(0);
        } else if (gd.spareTool1 == cleaning::SpareTool1::StopActions) {
            spare->stopAllActions();
            scrubBoxB_->stopAllActions();
        }
    }
    armArrowsOnArrival(g + 1);
    if (gd.centreBurstWhenDone) {
        toolBurst_->setPosition(centre());
        toolBurst_->resetSystem();
    }
    slideToolIn(g + 1);
}

void CleaningVenue::retireTool(size_t g) {
    ToolSlot s = slotOf(g);
    eng::Sprite* t = tool(s);
    t->setScale(0);
    if (def_.groups[g].retireToolTag) t->setTag(1);
    t->stopAllActions();
    if (eng::Sprite* box = scrubBoxOf(s)) box->setScale(0);
}

void CleaningVenue::slideToolIn(size_t g) {
    ToolSlot s = slotOf(g);
    eng::Sprite* t = tool(s);
    t->stopAllActions();
    // The fifth tool waits at scale 0 until its turn.
    if (s == ToolSlot::Fifth) t->setScale(1);
    t->runAction(eng::MoveTo::create(1, rackPosition(s)));
    if (eng::Sprite* box = scrubBoxOf(s)) {
        box->stopAllActions();
        box->runAction(eng::MoveTo::create(1, rackScrubBoxPosition(s)));
    }
}

void CleaningVenue::finishVenue(size_t g) {
    if (g < groups_.size()) {
        tool(slotOf(g))->setScale(0);
        hideArrows(g, false);
    }
    if (def_.centreBurstWhenVenueDone) {
        toolBurst_->setPosition(centre());
        toolBurst_->resetSystem();
    }
    phaseBurst_->setPosition(centre());
    eng::ParticleSystem* burst = phaseBurst_;
    phaseBurst_->runAction(
        eng::Sequence::create(eng::DelayTime::create(2), eng::CallFunc::create([burst] { burst->resetSystem(); })));
    // However the finger goes on moving, the celebration is built once.
    if (!venueDone_) {
        venueDone_ = true;
        scheduleOnce([this](float dt) { ComleteView(dt); }, 1, "ComleteView");
    }
    touch_state = kIdle;
}

void CleaningVenue::releaseTool(ToolSlot s) {
    touch_state = kIdle;
    const float restX = visible_.width / 2 + 450, restY = visible_.height / 2;
    tool(s)->setPosition(restX, restY);
    // Scrub box B rests with box A's drop, whatever it slid in with.
    if (eng::Sprite* box = scrubBoxOf(s)) box->setPosition(restX, restY - scrubBoxDrop(ToolSlot::Tool2));
    size_t g = size_t(groupOfTool(s));
    armGroupArrows(g, groups_[g].sprites.size(), false);
}
