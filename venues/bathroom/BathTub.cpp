// The bathtub close-up: the bottle dropped onto the marker, the brush rubs foam
// in, a tap on marker B lets the water in, and once it is in a tap on marker A
// drains the tub and ends the bathroom.

#include "venues/bathroom/BathTub.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "venues/bathroom/BathRoom.h"
#include "venues/cleaning/RoomSteps.h"

using namespace bath;
using roomsteps::touches;

namespace {
const ViewSprite<Tub> kTubSprites[] = {
    {&Tub::background, "BathTub_bg.jpg", {0, 0}, 40},
    {&Tub::tub, "BathTub_1.png", {0, 0}, 41},
    {&Tub::grime, "BathTub_2.png", {0, 10}, 41},
    {&Tub::hair, "BathTub_3.png", {0, 0}, 41},
    {&Tub::liquid, "BathTub_5.png", {0, 0}, 41, true},
    {&Tub::foam, "BathTub_10.png", {0, 0}, 41, true},
    {&Tub::tap, "BathTub_6.png", {70, 105}, 42},
    {&Tub::water, "BathTub_11.png", {0, 0}, 42, true},
    // The two second markers are invisible tap zones.
    {&Tub::markerA, "showPoint2.png", {25, 140}, 42, true},
    {&Tub::markerB, "showPoint2.png", {120, 140}, 42, true},
    {&Tub::bottle, "BathTub_8.png", {400, 0}, 43},
    {&Tub::brush, "BathTub_9.png", {400, 0}, 42},
};
} // namespace

// The bathtub's steps, on the bathroom's own sprites and finger (named as the
// bathroom names them).
template <>
struct BathView<Tub> : BathViewSteps {
    using BathViewSteps::BathViewSteps;
    Tub& tub_ = b.tub_;

    void buildTub() { addViewSprites<Tub>(&b, tub_, kTubSprites, centre()); }

    // After its fixture: the two tools and the two second markers, in that order.
    void pickTub(eng::Vec2 at) {
        if (touches(tub_.bottle, at) && tub_.bottle->getTag() != 1) {
            eng::Sprite* marker = room_.marker;
            marker->setLocalZOrder(42);
            marker->setPosition(centre() + eng::Vec2(130, 100));
            marker->setScale(1);
            marker->stopAllActions();
            roomsteps::pulseForever(marker, 1.0f, 1.4f);
            touch_state = kTubBottle;
        }
        if (touches(tub_.brush, at)) touch_state = kTubBrush;
        if (touches(tub_.markerB, at) && tub_.markerB->getTag() != 1) {
            tub_.water->setScale(1);
            tub_.water->runAction(eng::FadeTo::create(3, 255));
            tub_.markerA->setScale(1);
            tub_.markerB->setTag(1);
            roomsteps::pointArrowAt(room_.arrows[0], tub_.markerA->getPosition(), 3);
        }
        // Marker A drains the tub once the water is in (its fade is over).
        if (touches(tub_.markerA, at) && tub_.markerB->getTag() == 1 && tub_.markerA->getTag() != 1 &&
            tub_.water->getNumberOfRunningActions() == 0)
            finishTub();
    }

    void openTub() {
        roomsteps::showNow({tub_.background, tub_.tub, tub_.grime, tub_.hair, tub_.tap, tub_.bottle});
    }

    void dragTub(eng::Vec2 at) {
        if (touch_state == kTubBottle) {
            eng::Sprite* bottle = tub_.bottle;
            tub_.liquid->setScale(1);
            room_.arrows[0]->stopAllActions();
            room_.arrows[0]->setScale(0);
            if (bottle->getTag() == 1 || !roomsteps::dragOntoTarget(bottle, room_.marker, at)) return;
            burstAt(centre());
            bottle->setRotation(-90);
            touch_state = kIdle;
            bottle->setTag(1);
            tub_.liquid->runAction(eng::FadeTo::create(2, 255));
            room_.marker->stopAllActions();
            roomsteps::hideAfter(3, {bottle});
            roomsteps::hideAfter(1, {room_.marker});
            roomsteps::showAfter(3, {tub_.brush});
            return;
        }
        tub_.brush->setPosition(at);
        tub_.foam->setScale(1);
        if (!tub_.brush->getBoundingBox().intersectsRect(tub_.foam->getBoundingBox())) return;
        if (roomsteps::rubIn(tub_.foam) != roomsteps::Rub::Finished) return;
        tub_.foam->setTag(1);
        tub_.brush->setScale(0);
        burstAt(tub_.foam->getPosition());
        roomsteps::pointArrowAt(room_.arrows[0], tub_.markerB->getPosition(), 3);
        tub_.markerB->setScale(1);
        touch_state = kIdle;
    }

    void finishTub() {
        const eng::Vec2 drain = centre() + eng::Vec2(175, -85);
        for (eng::Sprite* s : {tub_.water, tub_.grime, tub_.hair, tub_.liquid, tub_.foam})
            s->runAction(eng::Spawn::create(eng::ScaleTo::create(2, 0), eng::MoveTo::create(2, drain)));
        room_.arrows[0]->stopAllActions();
        room_.arrows[0]->setScale(0);
        tub_.markerA->setTag(1);
        roomsteps::hideAfter(5, {tub_.tap, tub_.tub, tub_.background});
        roomsteps::hideNow({room_.b4.sprites[2], room_.b4.sprites[3]});
        eng::ParticleSystem* burst = room_.phaseBurst;
        burst->setPosition(centre());
        burst->runAction(
            eng::Sequence::create(eng::DelayTime::create(5), eng::CallFunc::create([burst] { burst->resetSystem(); })));
        BathRoom* room = &b;
        b.scheduleOnce([room](float dt) { room->ComleteView(dt); }, 1, "ComleteView");
    }

    // Its fixture opens it once the sink has led on; marker A, the drained tub,
    // ends the bathroom. Marker B and a poured bottle shut its door, as the
    // fixture overlaps the view's own tools. A move drags the tool held, a lift
    // puts it back on the rack.
    CloseUpView row() {
        buildTub();
        BathRoom* room = &b;
        using View = BathView<Tub>;
        return {"bathtub",
                room_.fixtures[2],
                {tub_.markerB, tub_.bottle},
                tub_.markerA,
                [room] { View{*room}.openTub(); },
                [room](eng::Vec2 at) { View{*room}.pickTub(at); },
                {kTubBottle, kTubBrush},
                [room](int, eng::Vec2 at) { View{*room}.dragTub(at); },
                backToRack(b, {{kTubBottle, tub_.bottle}, {kTubBrush, tub_.brush}})};
    }
};

CloseUpView addTubView(BathRoom& bathroom) { return BathView<Tub>{bathroom}.row(); }
