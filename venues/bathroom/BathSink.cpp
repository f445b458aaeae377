// The sink close-up: the bottle dropped onto the marker fills the basin, the
// sponge rubs foam in, and the water spray (turned on by the tap handle) washes
// everything away.

#include "venues/bathroom/BathSink.h"

#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "venues/bathroom/BathRoom.h"
#include "venues/cleaning/RoomSteps.h"

using namespace bath;
using roomsteps::touches;

namespace {
// The spray is drawn this far from the finger, so its nozzle sits under it.
const eng::Vec2 kWaterFromFinger{760, -90};


// The basin, then the five toiletries on its rim, then the rest; the tools wait
// 400 right of the centre.
const ViewSprite<Sink> kSinkBasin[] = {
    {&Sink::background, "Sink_bg.png", {0, 0}, 30},
    {&Sink::basin, "Sink_1.png", {0, 50}, 30},
    {&Sink::tap, "Sink_8.png", {0, 180}, 30},
    {&Sink::grime, "Sink_20.png", {0, 110}, 30},
    {&Sink::stain, "Sink_21.png", {0, 20}, 30},
};
const char* const kToiletries[5] = {"Sink_3.png", "Sink_4.png", "Sink_5.png", "Sink_6.png", "Sink_7.png"};
constexpr eng::Vec2 kToiletriesAt[5] = {{264, -150}, {220, -134}, {52, -115}, {134, -79}, {0, -79}};
const ViewSprite<Sink> kSinkRest[] = {
    {&Sink::liquid15, "Sink_15.png", {0, 110}, 32, true},
    {&Sink::liquid10, "Sink_10.png", {0, 20}, 32, true},
    {&Sink::foam, "Sink_16.png", {0, 50}, 33, true},  // over the basin
    {&Sink::bottle, "Sink_12.png", {400, 0}, 32},
    {&Sink::sponge, "Sink_14.png", {400, 0}, 34},
    {&Sink::handle, "Sink_13.png", {400, 0}, 34},
    {&Sink::water, "water-sprey-use.png", {400, 0}, 34},
};
} // namespace

// The sink's steps, on the bathroom's own sprites and finger (named as the
// bathroom names them).
template <>
struct BathView<Sink> : BathViewSteps {
    using BathViewSteps::BathViewSteps;
    Sink& sink_ = b.sink_;

    void buildSink() {
        const eng::Vec2 c = centre();
        addViewSprites<Sink>(&b, sink_, kSinkBasin, c);
        for (int i = 0; i < 5; ++i) sink_.toiletries[i] = b.addHidden(kToiletries[i], c + kToiletriesAt[i], 31);
        addViewSprites<Sink>(&b, sink_, kSinkRest, c);
        eng::ParticleSystem* jet = eng::ParticleSystem::create("WaterparSpray.plist");
        const eng::Size size = sink_.water->getContentSize();
        jet->setPosition(size.width - 1710, size.height - 20);
        sink_.water->addChild(jet, 33);
    }

    void openSink() {
        setFixturesShown(false, 0);
        roomsteps::showNow({sink_.grime, sink_.stain});
        for (eng::Sprite* s : sink_.toiletries) s->setScale(1);
        eng::Sprite* marker = room_.marker;
        marker->stopAllActions();
        marker->setLocalZOrder(32);
        marker->setPosition(centre() + eng::Vec2(130, 100));
        marker->setScale(1);
        roomsteps::pulseForever(marker, 1.0f, 1.4f);
        roomsteps::showNow({sink_.background, sink_.basin, sink_.tap, sink_.bottle});
        touch_state = kSinkBottle;
    }

    // `late`: the second pass after the room's tools (the bottle); else the sponge
    // and the tap handle.
    void pickSinkTools(eng::Vec2 at, bool late) {
        if (late) {
            if (touches(sink_.bottle, at)) touch_state = kSinkBottle;
            return;
        }
        if (touches(sink_.sponge, at)) touch_state = kSinkSponge;
        if (touches(sink_.handle, at)) {
            sink_.water->setScale(1);
            sink_.water->setPosition(at + kWaterFromFinger);
            touch_state = kSinkWater;
        }
    }

    void dragSink(eng::Vec2 at) {
        switch (touch_state) {
        case kSinkBottle: {
            eng::Sprite* bottle = sink_.bottle;
            bottle->setLocalZOrder(300);
            roomsteps::showNow({sink_.liquid15, sink_.liquid10});
            room_.arrows[0]->stopAllActions();
            room_.arrows[0]->setScale(0);
            if (bottle->getTag() == 1) {
                bottle->setPosition(at);
                return;
            }
            if (!roomsteps::dragOntoTarget(bottle, room_.marker, at)) return;
            bottle->setRotation(-90);
            touch_state = kIdle;
            bottle->setTag(1);
            for (eng::Sprite* s : {sink_.liquid15, sink_.liquid10}) s->runAction(eng::FadeTo::create(2, 255));
            room_.marker->stopAllActions();
            burstAt(centre());
            roomsteps::hideAfter(3, {bottle});
            roomsteps::hideAfter(1, {room_.marker});
            roomsteps::showAfter(3, {sink_.sponge});
            return;
        }
        case kSinkSponge: {
            sink_.sponge->setPosition(at);
            sink_.foam->setScale(1);
            if (!sink_.sponge->getBoundingBox().intersectsRect(sink_.foam->getBoundingBox())) return;
            if (roomsteps::rubIn(sink_.foam) != roomsteps::Rub::Finished) return;
            touch_state = kIdle;
            sink_.sponge->setScale(0);
            sink_.handle->setScale(1);
            burstAt(sink_.foam->getPosition());
            return;
        }
        case kSinkWater: {
            sink_.water->setPosition(at + kWaterFromFinger);
            if (sink_.tap->getTag() == 1) return;
            if (!sink_.water->getBoundingBox().intersectsRect(sink_.foam->getBoundingBox())) return;
            // The water washes the basin's other layers down with the foam.
            const roomsteps::Rub rub = roomsteps::rubOut(sink_.foam);
            if (rub == roomsteps::Rub::Stepped) {
                for (eng::Sprite* s : {sink_.liquid15, sink_.liquid10, sink_.grime, sink_.stain})
                    s->setOpacity(uint8_t(s->getOpacity() > 2 ? s->getOpacity() - 2 : 0));
                return;
            }
            if (rub != roomsteps::Rub::Finished) return;
            roomsteps::hideNow({sink_.foam, sink_.grime, sink_.stain});
            setFixturesShown(true, 3);
            burstAt(sink_.foam->getPosition());
            roomsteps::hideNow({sink_.handle, sink_.liquid15, sink_.liquid10, sink_.water});
            roomsteps::hideAfter(3, {sink_.tap, sink_.basin, sink_.background});
            sink_.tap->setTag(1);
            for (eng::Sprite* s : sink_.toiletries) roomsteps::hideAfter(3, {s});
            roomsteps::pointArrowAt(room_.arrows[0], room_.fixtures[2]->getPosition(), 3);
            touch_state = kIdle;
            return;
        }
        default: return;
        }
    }

    // Its fixture opens it once the mirror has led on; the tap leads on. A poured
    // bottle shuts its door as well, as the fixture overlaps the view's own tools.
    // A move drags the tool held, a lift puts it back on the rack.
    CloseUpView row() {
        buildSink();
        BathRoom* room = &b;
        using View = BathView<Sink>;
        return {"sink",
                room_.fixtures[6],
                {sink_.tap, sink_.bottle},
                sink_.tap,
                [room] { View{*room}.openSink(); },
                [room](eng::Vec2 at) { View{*room}.pickSinkTools(at, false); },
                {kSinkBottle, kSinkSponge, kSinkWater},
                [room](int, eng::Vec2 at) { View{*room}.dragSink(at); },
                backToRack(b, {{kSinkBottle, sink_.bottle}, {kSinkSponge, sink_.sponge}, {kSinkWater, sink_.water}}),
                [room](eng::Vec2 at) { View{*room}.pickSinkTools(at, true); }};
    }
};

CloseUpView addSinkView(BathRoom& bathroom) { return BathView<Sink>{bathroom}.row(); }
