// The room seen from the front: litter into the bin, then B35 on the cobwebs,
// B36 on the mud, the vacuum cleaner on the dust under the bath mat, the spray
// dropped onto the pulsing marker, B44 on the stains and the wollyball on the
// grime. Each tool waits at the rack until the phase before it is over.

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "venues/bathroom/BathRoom.h"
#include "venues/cleaning/BinMoves.h"
#include "venues/cleaning/RoomSteps.h"

using namespace bath;
using roomsteps::touches;

// ---- picking --------------------------------------------------------------------

void BathRoom::pickRoomTools(eng::Vec2 at) {
    // Each hit moves its tool at once and overwrites touch_state, so where two tools overlap both
    // jump to the finger, but the one tested lower down is the one later moves drag.
    const eng::Vec2 finger = at;
    // A piece hopping into the bin is no longer pickable (its own tag is 1).
    for (int i = 0; i < kLitterCount; ++i) {
        if (!touches(room_.litter[i], at) || room_.litter[i]->getTag() == 1 || room_.dropZone->getTag() == 1) continue;
        touch_state = i;
        // The hint hand is put away while a piece is carried; dropLitter and releaseLitter scale
        // it back to 0.6.
        room_.hand->stopAllActions();
        room_.hand->setScale(0);
    }
    if (touches(room_.b36, at) && room_.b36->getTag() != 1) {
        room_.b36->setPosition(finger);
        room_.b36Box->setPosition(finger - eng::Vec2(0, 140));
        touch_state = kB36;
    }
    // The rubbing box is not placed here: dragB35 sets it 180 above the finger on the first move.
    if (touches(room_.b35, at)) {
        room_.b35->setPosition(finger);
        touch_state = kB35;
    }
    if (touches(room_.vacuum, at)) {
        room_.vacuum->setPosition(finger);
        // These offsets match dragVacuum, so nothing jumps on the first move: a finger at (600,
        // 400) puts the pipe at (420, 400) and the box at (350, 260).
        room_.pipe->setPosition(finger - eng::Vec2(180, 0));
        room_.vacuumBox->setPosition(finger - eng::Vec2(250, 140));
        touch_state = kVacuum;
    }
    if (touches(room_.spray, at) && room_.spray->getTag() != 1) {
        room_.spray->setPosition(finger);
        touch_state = kSpray;
    }
    if (touches(room_.b44, at) && room_.b44->getTag() != 1) {
        room_.b44->setPosition(finger);
        room_.b44Box->setPosition(finger);
        touch_state = kB44;
    }
    if (touches(room_.wollyball, at) && room_.wollyball->getTag() != 1) {
        room_.wollyball->setPosition(finger);
        touch_state = kWollyball;
    }
}

// ---- litter -----------------------------------------------------------------------

// The hand loops from the last piece left.
void BathRoom::rehint() {
    // There is no break, so the highest index wins: with pieces 1 and 3 left, hint_index ends at
    // 3. With none left it keeps its old value, and endLitter then stops the hand.
    for (int j = 0; j < kLitterCount; ++j) {
        if (room_.litter[j]->getTag() == 1) continue;
        hint_index = j;
    }
    startHandLoop();
}

// A 1 s glide to the bin, then back at once to the hinted piece. The first leg
// starts wherever the hand is.
void BathRoom::startHandLoop() {
    eng::Sprite* hand = room_.hand;
    hand->stopAllActions();
    // Once endLitter has tagged the drop zone, no new loop starts. Stopping the old actions first
    // keeps repeated calls from stacking loops on the hand.
    if (room_.dropZone->getTag() == 1) return;
    hand->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(1, room_.binFront->getPosition()),
                              eng::MoveTo::create(0, room_.litterHome[hint_index] - eng::Vec2(0, 25)))));
}

// The drop happens during the move, as soon as the piece's box overlaps the drop zone's, without
// waiting for the lift. dropLitter tags the piece before the check below, so the fifth drop ends
// the phase in the same move.
void BathRoom::dragLitter(int i, eng::Vec2 at) {
    eng::Sprite* piece = room_.litter[i];
    piece->setPosition(at);
    piece->setLocalZOrder(100);
    if (!piece->getBoundingBox().intersectsRect(room_.dropZone->getBoundingBox())) return;
    dropLitter(i);
    for (eng::Sprite* p : room_.litter)
        if (p->getTag() != 1) return;
    endLitter();
}

void BathRoom::dropLitter(int i) {
    eng::Sprite* piece = room_.litter[i];
    cleaning::hopIntoTheBin(piece, room_.dropZone->getPosition());
    // The tag has to come before rehint, which skips tagged pieces; otherwise the hand could point
    // at the piece just dropped.
    piece->setTag(1);
    rehint();
    // With the finger idle, the coming lift does not reach releaseLitter, which would send the
    // piece back to its home.
    touch_state = kIdle;
    --litter_left;
    room_.counter->setString(std::to_string(litter_left));
    room_.hand->setScale(0.6f);
    burstAt(piece->getPosition());
}

void BathRoom::endLitter() {
    // This tag closes the litter phase for both pickRoomTools and startHandLoop.
    room_.dropZone->setTag(1);
    touch_state = kIdle;
    // dropLitter has just restarted the hand and scaled it up for this last piece, so both are
    // undone here.
    room_.hand->stopAllActions();
    room_.hand->setScale(0);
    room_.counter->setScale(0);
    room_.b35->runAction(eng::MoveTo::create(1, rack()));
    for (eng::Sprite* bin : {room_.binBack, room_.binFront}) cleaning::sendBinAway(bin);
    // The box was built at scale 0; it needs a real size before its bounds can rub the cobwebs.
    room_.b35Box->setScale(1);
    armArrows(room_.b201, 2, true);
    room_.dropZone->setScale(0);
}

// Reached only when a piece is let go short of the bin, since a drop has already set touch_state
// to kIdle.
void BathRoom::releaseLitter(int i) {
    room_.hand->setScale(0.6f);
    rehint();
    room_.litter[i]->setPosition(room_.litterHome[i]);
}

// ---- rubbing ----------------------------------------------------------------------

void BathRoom::armArrows(const DirtGroup& group, int count, bool show) {
    // Arrow j belongs to patch j, and the smaller of count and the group's size sets how many are
    // used. With show false, only patches still unfinished get their arrow back.
    for (int j = 0; j < count && j < int(group.sprites.size()); ++j) {
        eng::Sprite* arrow = room_.arrows[j];
        // Arrows of finished patches stay put away.
        if (!show && group.sprites[j]->getTag() == 1) continue;
        roomsteps::pointArrowAt(arrow, group.sprites[j]->getPosition() + eng::Vec2(0, 50), 2);
    }
}

void BathRoom::hideArrows(int count) {
    for (int j = 0; j < count; ++j) {
        // Actions are stopped before scaling, as a running one could change the scale again. count
        // must stay within kArrowCount, because the index is not checked.
        room_.arrows[j]->stopAllActions();
        room_.arrows[j]->setScale(0);
    }
}

// One move may rub several patches, each overlapping the area. A patch that finishes is hidden and
// tagged, and the group is over when all its patches carry tag 1, even if they finished under
// separate touches. The done flag makes true come back just once, so callers can start the next
// phase on it.
bool BathRoom::rubGroup(DirtGroup& group, const eng::Node* area, int arrows) {
    if (group.done) return false;
    for (size_t k = 0; k < group.sprites.size(); ++k) {
        eng::Sprite* patch = group.sprites[k];
        if (!area->getBoundingBox().intersectsRect(patch->getBoundingBox())) continue;
        hideArrows(arrows);
        if (roomsteps::rubOut(patch) != roomsteps::Rub::Finished) continue;
        // Arrows pair with patches by index, and this guards groups with more patches than the
        // eight arrows.
        if (k < room_.arrows.size()) {
            room_.arrows[k]->setScale(0);
            room_.arrows[k]->setVisible(false);
        }
        patch->setOpacity(0);
        patch->setScale(0);
        burstAt(patch->getPosition());
        patch->setTag(1);
        patch->setVisible(false);
    }
    for (eng::Sprite* p : group.sprites)
        if (p->getTag() != 1) return false;
    group.done = true;
    // Lets go of the tool, so the lift does not put a used one back on the rack.
    touch_state = kIdle;
    return true;
}

void BathRoom::dragB35(eng::Vec2 at) {
    room_.b35->setPosition(at);
    room_.b35->setLocalZOrder(10);
    room_.b35Box->setPosition(at + eng::Vec2(0, 180));
    if (!rubGroup(room_.b201, room_.b35Box, 2)) return;
    roomsteps::hideNow({room_.b35, room_.b35Box});
    hideArrows(2);
    room_.b36->runAction(eng::MoveTo::create(1, rack()));
    // The box ends 140 below the rack point, the same offset it has from B36 in a drag.
    room_.b36Box->runAction(eng::MoveTo::create(1, rack() - eng::Vec2(0, 140)));
    armArrows(room_.b12, 2, true);
}

void BathRoom::dragB36(eng::Vec2 at) {
    if (room_.b36->getTag() == 1) return;
    room_.b36->setPosition(at);
    room_.b36->setLocalZOrder(10);
    room_.b36Box->setPosition(at - eng::Vec2(0, 140));
    if (!rubGroup(room_.b12, room_.b36Box, 2)) return;
    roomsteps::hideNow({room_.b36, room_.b36Box});
    room_.b36->setTag(1);
    // Fixture 8 stands at the same point as the vacuum's patch, base(542, 131).
    roomsteps::pointArrowAt(room_.arrows[0], room_.fixtures[7]->getPosition() + eng::Vec2(0, 50), 2);
    // All three parts end on the rack point itself; the next pick or move spreads them out again.
    for (eng::Sprite* part : {room_.vacuum, room_.pipe, room_.vacuumBox}) {
        part->stopAllActions();
        part->runAction(eng::MoveTo::create(1, rack()));
    }
}

void BathRoom::dragVacuum(eng::Vec2 at) {
    room_.vacuum->setPosition(at);
    room_.pipe->setPosition(at - eng::Vec2(180, 0));
    room_.vacuumBox->setPosition(at - eng::Vec2(250, 140));
    // The box's tag, not the vacuum's, marks this phase as done.
    if (room_.vacuumBox->getTag() == 1) return;
    if (!room_.vacuumBox->getBoundingBox().intersectsRect(room_.vacuumPatch->getBoundingBox())) return;
    hideArrows(1);
    if (roomsteps::rubOut(room_.vacuumPatch) != roomsteps::Rub::Finished) return;
    // The spray was built hidden, so it is scaled up before it slides in. It moves level by half
    // the width: on a 1024 wide area, from x = 1444 to 932.
    room_.spray->setScale(1);
    room_.spray->stopAllActions();
    room_.spray->runAction(eng::MoveTo::create(1, centre() + eng::Vec2(420, 100)));
    roomsteps::hideNow({room_.vacuumPatch, room_.pipe, room_.vacuum, room_.vacuumBox});
    touch_state = kIdle;
    hideArrows(2);
    roomsteps::pulseForever(room_.marker, 2.0f, 1.5f);
    room_.vacuumBox->setTag(1);
    burstAt(room_.vacuumPatch->getPosition());
}

void BathRoom::dragSpray(eng::Vec2 at) {
    if (room_.spray->getTag() == 1) return;
    if (!roomsteps::dragOntoTarget(room_.spray, room_.marker, at)) return;
    touch_state = kIdle;
    // The x follows the centred composition, giving 456 on a 1024 wide area and 512 on 1136; the y
    // is a fixed height from the bottom.
    room_.sprayEmitter->setPosition(visible_.width / 2 - 512 + 456, 517);
    room_.sprayEmitter->resetSystem();
    room_.spray->setTag(1);
    roomsteps::hideAfter(1, {room_.spray});
    // The two seconds of delay let the spray, hidden after one, leave before B44 slides in. Tool
    // and box arrive at the same point, and dragB44 separates them by 170.
    for (eng::Sprite* part : {room_.b44, room_.b44Box})
        part->runAction(eng::Sequence::create(eng::DelayTime::create(2), eng::ScaleTo::create(0, 1),
                                              eng::MoveTo::create(1, centre() + eng::Vec2(450, -170))));
    // The marker is shared with the close-ups, so it is left still and at scale 0; openSink, for
    // one, places and pulses it anew.
    room_.marker->stopAllActions();
    room_.marker->setScale(0);
    burstAt(centre());
    armArrows(room_.b2, 2, true);
}

void BathRoom::dragB44(eng::Vec2 at) {
    if (room_.b44->getTag() == 1) return;
    room_.b44->setPosition(at);
    room_.b44->setLocalZOrder(10);
    room_.b44Box->setPosition(at + eng::Vec2(0, 170));
    if (!rubGroup(room_.b2, room_.b44Box, 2)) return;
    room_.b44->setScale(0);
    room_.b44->setTag(1);
    room_.wollyball->stopAllActions();
    room_.wollyball->runAction(eng::MoveTo::create(1, rack()));
    room_.b44Box->setScale(0);
    armArrows(room_.b4, 4, true);
}

void BathRoom::dragWollyball(eng::Vec2 at) {
    if (room_.wollyball->getTag() == 1) return;
    room_.wollyball->setPosition(at);
    room_.wollyball->setLocalZOrder(10);
    // The wollyball has no separate box: its own bounds do the rubbing.
    if (!rubGroup(room_.b4, room_.wollyball, 4)) return;
    room_.wollyball->stopAllActions();
    room_.wollyball->setScale(0);
    // The close-ups' table reads this tag as its opening condition (buildDoors), so the views
    // depend on it being set.
    room_.wollyball->setTag(1);
    // The way on: an arrow over the toilet.
    room_.arrows[0]->setLocalZOrder(120);
    roomsteps::pointArrowAt(room_.arrows[0], room_.fixtures[4]->getPosition(), 3);
}

// Handles a lift that no close-up claimed. kIdle falls through to default, so a tool whose phase
// has just ended stays hidden where it is.
void BathRoom::releaseRoomTool(int code) {
    switch (code) {
    case kB36:
        room_.b36->setPosition(rack());
        armArrows(room_.b12, 2, false);
        break;
    case kB35:
        room_.b35->setPosition(rack());
        armArrows(room_.b201, 2, false);
        break;
    case kVacuum:
        for (eng::Sprite* part : {room_.vacuum, room_.vacuumBox, room_.pipe}) part->setPosition(rack());
        // Rubbing hides this arrow, so an unfinished patch gets it back on the lift.
        roomsteps::pointArrowAt(room_.arrows[0], room_.vacuumPatch->getPosition() + eng::Vec2(0, 50), 3);
        break;
    case kSpray: room_.spray->setPosition(rack()); break;
    case kB44:
        room_.b44->setPosition(rack());
        armArrows(room_.b2, 2, true);
        break;
    case kWollyball: room_.wollyball->setPosition(rack()); break;
    default: break;
    }
}
