// The kitchen sink close-up: the tap drips until the valve is turned, the dishes
// rock in the water until the tap box sends them away, then the new faucet goes
// onto the old one.

#include "venues/kitchen/KitchenSink.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "venues/kitchen/Kitchen.h"
#include "venues/cleaning/RoomSteps.h"

using namespace kitchen;
using namespace roomsteps;

namespace {
using eng::Vec2;

// Where the sink puts things: composition points unless a name says otherwise.
constexpr Vec2 kSinkZoneAt{455, 429};
constexpr Vec2 kBasinFromCentre{0, -80};
constexpr Vec2 kWaterAt{500, 360};
constexpr Vec2 kGrimeAt{512, 359};
constexpr Vec2 kOldFaucetAt{290, 411};
constexpr Vec2 kNewFaucetAt{730, 409};
constexpr Vec2 kValveAt{707, 149};
constexpr Vec2 kDishesAt{500, 260};
constexpr Vec2 kDripFromFaucet{10, 0};
constexpr Vec2 kDripFalls{0, -100};
constexpr Vec2 kTapBoxAt{836, 243};
// The dishes rock in the water: a dip at (540, 200), then back to (500, 200).
constexpr Vec2 kDishesRockTo{540, 200};
constexpr Vec2 kDishesRockBack{500, 200};
constexpr float kDishesGoneY = -500;  // absolute
constexpr Vec2 kNewFaucetOnOld{5, 25};

using SinkSprite = ViewSprite<Sink>;
using S = Sink;
constexpr SinkSprite::From kComposition = SinkSprite::Composition;
// The zone stays shown, invisible, over the room's sink; the rest waits for the view.
const SinkSprite kSinkSprites[] = {
    {.slot = &S::zone, .picture = "FakeSink.png", .at = kSinkZoneAt, .z = 1, .clear = true,
     .from = kComposition, .shown = true},
    {.slot = &S::basin, .picture = "SinkKitchen_1.png", .at = kBasinFromCentre, .z = 1, .rotation = 180},
    {.slot = &S::water, .picture = "SinkKitchen_3.png", .at = kWaterAt, .z = 10, .from = kComposition,
     .rotation = 180},
    {.slot = &S::grime, .picture = "SinkKitchen_4.png", .at = kGrimeAt, .z = 10, .from = kComposition},
    {.slot = &S::oldFaucet, .picture = "SinkKitchen_6.png", .at = kOldFaucetAt, .z = 10,
     .from = kComposition, .rotation = 90},
    {.slot = &S::newFaucet, .picture = "SinkKitchen_8.png", .at = kNewFaucetAt, .z = 10,
     .from = kComposition, .rotation = 90},
    {.slot = &S::valve, .picture = "SinkKitchen_5.png", .at = kValveAt, .z = 10, .from = kComposition},
    {.slot = &S::dishes, .picture = "SinkKitchen_9.png", .at = kDishesAt, .z = 11, .from = kComposition},
    // The drip hangs at the old faucet's mouth.
    {.slot = &S::drip, .picture = "SinkKitchen_7.png", .at = kOldFaucetAt, .z = 11, .from = kComposition,
     .then = kDripFromFaucet},
    {.slot = &S::tapBox, .picture = "CloseNormal.png", .at = kTapBoxAt, .z = 12, .clear = true,
     .from = kComposition},
};
} // namespace

// The sink's steps, on the kitchen's own sprites and finger (named as the
// kitchen names them).
template <>
struct KitchenView<Sink> {
    Kitchen& k;
    Sink& sink_ = k.sink_;
    Kitchen::Room& room_ = k.room_;
    int& touch_state = k.touch_state;

    // Finger-down, after the zone: the valve, the tap box and the new faucet, in that order.
    void pick(eng::Vec2 at) {
        if (touches(sink_.valve, at) && sink_.drip->getTag() != 1) turnValve();
        // Only once the valve has finished turning.
        if (touches(sink_.tapBox, at) && sink_.drip->getTag() == 1 && sink_.tapBox->getTag() != 1 &&
            sink_.valve->getNumberOfRunningActions() == 0)
            sendDishesAway();
        if (touches(sink_.newFaucet, at) && sink_.tapBox->getTag() == 1 && sink_.oldFaucet->getTag() != 1) {
            touch_state = kNewFaucet;
            sink_.newFaucet->setPosition(at);
        }
    }

    void open() {
        sink_.zone->setTag(1);
        showNow({sink_.basin, sink_.grime});
        k.hideArrows(1);
        sink_.drip->stopAllActions();
        sink_.dishes->stopAllActions();
        showNow({sink_.oldFaucet, sink_.drip, sink_.dishes, sink_.water, sink_.valve});
        showNow({sink_.tapBox});  // it stays invisible
        room_.marker->setLocalZOrder(100);
        room_.marker->stopAllActions();
        room_.marker->setScale(1);
        room_.marker->setPosition(sink_.valve->getPosition());

        sink_.dishes->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::ScaleTo::create(1, 0.95f),
            eng::Spawn::create(eng::ScaleTo::create(1, 1),
                               eng::MoveTo::create(1, k.base(kDishesRockTo.x, kDishesRockTo.y))),
            eng::MoveTo::create(1, k.base(kDishesRockBack.x, kDishesRockBack.y)))));
        const eng::Vec2 tapMouth = sink_.oldFaucet->getPosition() + kDripFromFaucet;
        sink_.drip->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(1, tapMouth + kDripFalls), eng::MoveTo::create(0, tapMouth))));
    }

    void turnValve() {
        sink_.valve->stopAllActions();
        sink_.drip->stopAllActions();
        room_.marker->stopAllActions();
        room_.marker->setScale(1);
        room_.marker->setPosition(sink_.tapBox->getPosition());
        // Started twice, as two loops of the same pulse that keep in step.
        pulseForever(room_.marker, 1.2f, 1.0f);
        pulseForever(room_.marker, 1.2f, 1.0f);
        sink_.drip->setScale(0);
        sink_.drip->setTag(1);
        sink_.valve->runAction(eng::RotateBy::create(2, 360));
        sink_.tapBox->setScale(1);
    }

    void sendDishesAway() {
        room_.marker->stopAllActions();
        room_.marker->setScale(0);
        sink_.tapBox->setTag(1);
        sink_.dishes->stopAllActions();
        sink_.dishes->runAction(eng::Spawn::create(
            eng::MoveTo::create(2, {sink_.tapBox->getPositionX(), kDishesGoneY}), eng::ScaleTo::create(1, 0)));
        showAfter(2, {sink_.newFaucet});
    }

    void dragNewFaucet(eng::Vec2 at) {
        if (!dragOntoTarget(sink_.newFaucet, sink_.oldFaucet, at)) return;
        sink_.newFaucet->setPosition(sink_.oldFaucet->getPosition() + kNewFaucetOnOld);
        sink_.oldFaucet->setScale(0);
        touch_state = Kitchen::kIdle;
        sink_.oldFaucet->setTag(1);
        finish();
    }

    void putNewFaucetBack() { sink_.newFaucet->setPosition(k.base(kNewFaucetAt.x, kNewFaucetAt.y)); }

    void finish() {
        hideAfter(4, {sink_.newFaucet, sink_.basin, sink_.grime, sink_.oldFaucet});
        sink_.drip->stopAllActions();
        sink_.dishes->stopAllActions();
        hideAfter(4, {sink_.drip, sink_.dishes, sink_.water, sink_.valve, sink_.tapBox});
        k.burstAtCentre();
        k.pointArrowAt(k.chimney_.zone);
    }

    // The zone opens the view once it is the sink's turn; the view leads on with
    // the new faucet in. A move drags the new faucet, a lift puts it back.
    CloseUpView row() {
        addViewSprites<Sink>(&k, sink_, kSinkSprites, k.centre());
        Kitchen* kitchen = &k;
        using View = KitchenView<Sink>;
        return {"sink",
                sink_.zone,
                {sink_.oldFaucet, sink_.zone},
                sink_.oldFaucet,
                [kitchen] { View{*kitchen}.open(); },
                [kitchen](eng::Vec2 at) { View{*kitchen}.pick(at); },
                {kNewFaucet},
                [kitchen](int, eng::Vec2 at) { View{*kitchen}.dragNewFaucet(at); },
                [kitchen](int) { View{*kitchen}.putNewFaucetBack(); }};
    }
};

CloseUpView addSinkView(Kitchen& kitchen) { return KitchenView<Sink>{kitchen}.row(); }
