// The mirror close-up: the spray dropped onto the marker, then the wollyball
// wipes the fog or the smudge away (either one clears the mirror).

#include "venues/bathroom/BathMirror.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "venues/bathroom/BathRoom.h"
#include "venues/cleaning/RoomSteps.h"

using namespace bath;
using roomsteps::touches;

namespace {
const ViewSprite<Mirror> kMirrorSprites[] = {
    {&Mirror::background, "Mirror_5.png", {0, 0}, 20},
    {&Mirror::glass, "mirror.png", {0, 0}, 20},
    {&Mirror::fog, "Mirror_6.png", {0, 0}, 21},
    {&Mirror::smudge, "Mirror_7.png", {20, 40}, 21},
    {&Mirror::spray, "ToiletSeat_10.png", {400, 0}, 21},
    {&Mirror::wollyball, "Tools_Wollyball_4.png", {400, 0}, 21},
};
} // namespace

// The mirror's steps, on the bathroom's own sprites and finger (named as the
// bathroom names them).
template <>
struct BathView<Mirror> : BathViewSteps {
    using BathViewSteps::BathViewSteps;
    Mirror& mirror_ = b.mirror_;

    void buildMirror() { addViewSprites<Mirror>(&b, mirror_, kMirrorSprites, centre()); }

    void openMirror() {
        setFixturesShown(false, 0);
        roomsteps::showNow({mirror_.fog, mirror_.smudge, mirror_.background, mirror_.glass});
        mirror_.spray->setLocalZOrder(21);
        mirror_.spray->setPosition(centre() + eng::Vec2(400, 0));
        mirror_.spray->setScale(1);
        eng::Sprite* marker = room_.marker;
        marker->stopAllActions();
        marker->setLocalZOrder(21);
        marker->setPosition(centre() + eng::Vec2(130, 100));
        marker->setScale(1);
        roomsteps::pulseForever(marker, 1.0f, 1.4f);
        marker->setTag(1);
        touch_state = kMirrorSpray;
    }

    // `late`: the second pass after the room's tools (the spray); else the wollyball.
    void pickMirrorTools(eng::Vec2 at, bool late) {
        if (late) {
            if (touches(mirror_.spray, at) && mirror_.spray->getTag() != 1) touch_state = kMirrorSpray;
        } else if (touches(mirror_.wollyball, at)) {
            touch_state = kMirrorWollyball;
        }
    }

    void dragMirror(eng::Vec2 at) {
        if (touch_state == kMirrorSpray) {
            if (room_.marker->getTag() != 1) return;
            room_.sprayEmitter->setLocalZOrder(22);
            room_.arrows[0]->stopAllActions();
            room_.arrows[0]->setScale(0);
            if (mirror_.spray->getTag() == 1 || !roomsteps::dragOntoTarget(mirror_.spray, room_.marker, at)) return;
            room_.sprayEmitter->setPosition(room_.marker->getPosition() + eng::Vec2(-25, 35));
            room_.sprayEmitter->resetSystem();
            touch_state = kIdle;
            mirror_.spray->setTag(1);
            // Its endless pulse would scale the marker up again after the hide.
            room_.marker->stopAllActions();
            roomsteps::hideAfter(2, {mirror_.spray, room_.marker});
            roomsteps::showAfter(2, {mirror_.wollyball});
            burstAt(centre());
            return;
        }
        mirror_.wollyball->setPosition(at);
        for (eng::Sprite* dirt : {mirror_.fog, mirror_.smudge}) {
            if (mirror_.glass->getTag() == 1) return;
            if (!mirror_.wollyball->getBoundingBox().intersectsRect(dirt->getBoundingBox())) continue;
            if (roomsteps::rubOut(dirt) != roomsteps::Rub::Finished) continue;
            dirt->setOpacity(0);
            mirror_.wollyball->setScale(0);
            roomsteps::hideAfter(3, {mirror_.fog, mirror_.smudge, mirror_.background, mirror_.glass});
            setFixturesShown(true, 3);
            mirror_.glass->setTag(1);
            burstAt(centre());
            roomsteps::pointArrowAt(room_.arrows[0], room_.fixtures[6]->getPosition(), 3);
            touch_state = kIdle;
        }
    }

    // Its fixture opens it once the toilet has led on; the clean glass leads on
    // and shuts its door. A move drags the tool held, a lift puts it back on the rack.
    CloseUpView row() {
        buildMirror();
        BathRoom* room = &b;
        using View = BathView<Mirror>;
        return {"mirror",
                room_.fixtures[5],
                {mirror_.glass},
                mirror_.glass,
                [room] { View{*room}.openMirror(); },
                [room](eng::Vec2 at) { View{*room}.pickMirrorTools(at, false); },
                {kMirrorSpray, kMirrorWollyball},
                [room](int, eng::Vec2 at) { View{*room}.dragMirror(at); },
                backToRack(b, {{kMirrorSpray, mirror_.spray}, {kMirrorWollyball, mirror_.wollyball}}),
                [room](eng::Vec2 at) { View{*room}.pickMirrorTools(at, true); }};
    }
};

CloseUpView addMirrorView(BathRoom& bathroom) { return BathView<Mirror>{bathroom}.row(); }
