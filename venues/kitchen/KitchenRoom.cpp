// The kitchen's room view: the spray tour, the sponge, the cloth and the brush.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "venues/kitchen/Kitchen.h"
#include "venues/kitchen/KitchenLayout.h"
#include "venues/cleaning/RoomSteps.h"

using namespace kitchen;
using namespace roomsteps;

namespace {

// Builds the picture name for a sprite number, so 7 gives "Kitchen_7.png". The longest int still
// fits the 32 bytes, and the returned string owns its text, so a caller's c_str() holds until the
// end of that call.
std::string numbered(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "Kitchen_%d.png", n);
    return name;
}

} // namespace

// The order matters: foam and marker read their positions back from the grease sprites, so the
// grease has to exist first. Tools of later steps are added hidden at the same rack, and each step
// shows the next.
void Kitchen::buildRoom() {
    const eng::Vec2 c = centre();
    add("KitchenBg.jpg", c);
    // Mirrored copies one picture width to each side make the edges match where they meet.
    add("KitchenBg.jpg", c - eng::Vec2(1024, 0))->setFlippedX(true);
    add("KitchenBg.jpg", c + eng::Vec2(1024, 0))->setFlippedX(true);

    add("Kitchen_6.png", c + kOvenFrontFromCentre);
    for (const Decoration& d : kDecorations) {
        eng::Vec2 at = base(d.at.x, d.at.y);
        // On a visible area 868 high, base() lifts the other decorations by 50, while this one
        // keeps its y of 452.
        if (d.absoluteY) at.y = d.at.y;
        add(numbered(d.number).c_str(), at);
    }
    for (int i = 0; i < kSpots; ++i)
        room_.grease[size_t(i)] = add(numbered(kFirstGrease + i).c_str(), base(kGreaseAt[size_t(i)].x, kGreaseAt[size_t(i)].y));
    for (int i = 0; i < kSpots; ++i) {
        eng::Sprite* f = addHidden(numbered(kFirstFoam + i).c_str(), room_.grease[size_t(i)]->getPosition());
        // Scale and opacity hide the foam separately: foam() sets the scale to 1 at once, and the
        // zero opacity keeps a spot unseen until it is rubbed.
        f->setOpacity(0);
        room_.foam[size_t(i)] = f;
    }
    for (int i = 0; i < kMudSpots; ++i)
        room_.mud[size_t(i)] = add(numbered(kFirstMud + i).c_str(), base(kMudAt[size_t(i)].x, kMudAt[size_t(i)].y));
    for (eng::ParticleSystem*& spray : room_.sprays) {
        spray = eng::ParticleSystem::create("SprayToilet.plist");
        addChild(spray, 100);
        // Kept stopped until the tour restarts each system over its own spot.
        spray->stopSystem();
    }

    // This is the bottle's stop for spot 0, at 735 + 150, 575 - 40 = (885, 535) in the
    // composition, so the tour itself only has to travel to spots 1 to 9.
    room_.marker = add("showPoint.png", room_.grease[0]->getPosition() + kSprayStopFromSpot);
    pulseForever(room_.marker, 1.3f, 1.0f);
    room_.spray = add("Kitchen_36.png", rack());
    room_.sponge = addHidden("Kitchen_44.png", rack());
    room_.cloth = addHidden("Kitchen_35.png", rack());
    room_.brush = addHidden("Kitchen_46.png", rack());
    room_.brushBox = addHidden("CloseNormal.png", rack());
    room_.brushBox->setOpacity(0);
    for (eng::Sprite*& arrow : room_.arrows) {
        arrow = addHidden("arrow.png", {});
        arrow->setRotation(270);
    }
}

// ---- finger-down ------------------------------------------------------------------------

void Kitchen::pickRoomTools(eng::Vec2 at) {
    // While it tours the spots the bottle runs its actions and cannot be taken.
    if (touches(room_.spray, at) && room_.spray->getNumberOfRunningActions() == 0) {
        room_.spray->setPosition(at);
        touch_state = kSpray;
    }
    if (touches(room_.sponge, at)) {
        room_.sponge->setPosition(at);
        touch_state = kSponge;
    }
    // The cloth does not jump to the finger here; wipe() places it on the first move.
    if (touches(room_.cloth, at)) touch_state = kCloth;
    if (touches(room_.brush, at)) {
        room_.brush->setPosition(at);
        room_.brushBox->setScale(1);
        touch_state = kBrush;
    }
}

// ---- moves -----------------------------------------------------------------------------

void Kitchen::moveRoomTool(eng::Vec2 at) {
    switch (touch_state) {
    case kSpray: dragSpray(at); break;
    case kSponge: foam(at); break;
    case kCloth: wipe(at); break;
    case kBrush: scrub(at); break;
    default: break;
    }
}

void Kitchen::dragSpray(eng::Vec2 at) {
    if (!dragOntoTarget(room_.spray, room_.marker, at)) return;
    // The pulse has to stop before the scale is cleared, as it would go on driving the scale.
    room_.marker->stopAllActions();
    room_.marker->setScale(0);
    // Must be idle before the finger lifts: releaseRoomTool() stops the bottle's actions and racks
    // it while kSpray is held, which would cut the tour short.
    touch_state = kIdle;
    startSprayTour();
}

// The bottle waits 1 s beside each spot and takes 1 s to the next: 19 s from the
// first spot to the last and away. Each spray fires as the bottle reaches its spot.
void Kitchen::startSprayTour() {
    std::vector<eng::FiniteTimeAction*> tour;
    for (int i = 1; i < kSpots; ++i) {
        tour.push_back(eng::DelayTime::create(kTourLegSeconds));
        tour.push_back(eng::MoveTo::create(kTourLegSeconds, room_.grease[size_t(i)]->getPosition() + kSprayStopFromSpot));
    }
    tour.push_back(eng::DelayTime::create(kTourLegSeconds));
    tour.push_back(eng::ScaleTo::create(0, 0));
    room_.spray->runAction(eng::Sequence::create(tour));

    for (int i = 0; i < kSpots; ++i) {
        eng::ParticleSystem* spray = room_.sprays[size_t(i)];
        spray->stopAllActions();
        // The delay matches the bottle's legs of one wait and one move: spot 3 is reached after 3
        // x 2 = 6 s and sprayed at 6 s. The zero-length move puts the system in place before it
        // restarts.
        spray->runAction(eng::Sequence::create(
            eng::DelayTime::create(2 * kTourLegSeconds * float(i)),
            eng::MoveTo::create(0, room_.grease[size_t(i)]->getPosition() + kSprayLandsFromSpot),
            eng::CallFunc::create([spray] { spray->resetSystem(); })));
    }
    // The bottle is gone after 19 s, so the sponge appears a second later on a free rack.
    showAfter(kToolsAfterTour, {room_.sponge});
    armArrowsOver(room_.grease, kToolsAfterTour, false);
}

// The match is exact, so a mix of foamed (1) and wiped (2) spots satisfies neither step.
bool Kitchen::allFoamTagged(int tag) const {
    for (const eng::Sprite* f : room_.foam)
        if (f->getTag() != tag) return false;
    return true;
}

// The foam is invisible until rubbed in, so it is all there from the first move.
void Kitchen::foam(eng::Vec2 at) {
    room_.sponge->setPosition(at);
    for (eng::Sprite* f : room_.foam) f->setScale(1);
    for (size_t i = 0; i < room_.foam.size(); ++i) {
        eng::Sprite* f = room_.foam[i];
        // One move can rub several spots when the sponge overlaps them.
        if (!meets(room_.sponge, f)) continue;
        hideArrows(kSpots);
        if (rubIn(f) != Rub::Finished) continue;
        putArrowOut(i);
        burstAt(f->getPosition());
        f->setTag(1);
    }
    if (!allFoamTagged(1)) return;
    burstAtCentre();
    // Going idle ends the step: further moves no longer reach foam(), and the coming lift does not
    // rack the sponge or rearm the arrows.
    touch_state = kIdle;
    hideNow({room_.sponge});
    showNow({room_.cloth});
    // Every arrow was put out as its spot was foamed, so they have to be brought back for the
    // cloth.
    armArrowsOver(room_.grease, kArrowsAfterFoam, true);
}

// The grease fades with its foam and stays at 1; only the foam is cleared.
void Kitchen::wipe(eng::Vec2 at) {
    room_.cloth->setPosition(at);
    for (eng::Sprite* f : room_.foam) f->setScale(1);
    for (size_t i = 0; i < room_.foam.size(); ++i) {
        eng::Sprite* f = room_.foam[i];
        if (!meets(room_.cloth, f)) continue;
        hideArrows(kSpots);
        Rub r = rubOut(f);
        if (r == Rub::Stepped) {
            // The foam alone decides progress. Its grease takes one step for each foam step, and
            // the result of that is ignored.
            rubOut(room_.grease[i]);
        } else if (r == Rub::Finished) {
            putArrowOut(i);
            burstAt(room_.grease[i]->getPosition());
            f->setOpacity(0);
            f->setTag(2);
        }
    }
    if (!allFoamTagged(2)) return;
    touch_state = kIdle;
    burstAtCentre();
    hideNow({room_.sponge, room_.cloth});
    showNow({room_.brush});
    // The first four arrows, put out during wiping, are reused for the mud.
    armArrowsOver(room_.mud, kArrowDelay, true);
}

void Kitchen::scrub(eng::Vec2 at) {
    room_.brush->setPosition(at);
    // Mud is tested against this box and not the brush: a finger at (400, 300) scrubs at (400,
    // 160).
    room_.brushBox->setPosition(at - eng::Vec2(0, kBrushBoxDrop));
    bool allClean = true;
    for (size_t i = 0; i < room_.mud.size(); ++i) {
        eng::Sprite* m = room_.mud[i];
        if (meets(room_.brushBox, m)) {
            hideArrows(kMudSpots);
            if (rubOut(m) == Rub::Finished) {
                putArrowOut(i);
                m->setOpacity(0);
                burstAt(m->getPosition());
                m->setScale(0);
                m->setTag(1);
            }
        }
        // Read after the rubbing, so a patch finished by this very move counts and the last one
        // ends the step at once.
        allClean = allClean && m->getTag() == 1;
    }
    if (!allClean) return;
    burstAtCentre();
    touch_state = kIdle;
    hideNow({room_.brush, room_.brushBox});
    room_.brush->setTag(1);
    pointArrowAt(sink_.zone);
}

// ---- finger-up --------------------------------------------------------------------------

void Kitchen::releaseRoomTool() {
    switch (touch_state) {
    case kSpray:
        // Let go short of the marker: back to the rack (what the finger holds is
        // cleared by the next finger-down).
        room_.spray->stopAllActions();
        room_.spray->setPosition(rack());
        return;
    case kSponge:
    case kCloth:
        (touch_state == kSponge ? room_.sponge : room_.cloth)->setPosition(rack());
        touch_state = kIdle;
        // Rubbing hid all the arrows; this rearms them without bringing back those of finished
        // spots.
        armArrowsOver(room_.grease, kArrowDelay, false);
        return;
    case kBrush:
        touch_state = kIdle;
        room_.brush->setPosition(rack());
        armArrowsOver(room_.mud, kArrowDelay, false);
        return;
    default: return;
    }
}
