// The oven close-up: a tap sends the pot, its lid and the burnt tray away, the
// clean tray goes onto its blinking socket, and the steam cleaner takes the
// grease off. That is the end of the kitchen.

#include "venues/kitchen/KitchenOven.h"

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
using eng::Vec2;

// Where the oven puts things: composition points unless a name says otherwise.
constexpr Vec2 kOvenZoneAt{323, 415};
constexpr Vec2 kPotAt{810, 512};  // the pot, the tray, the steamer and its box all wait here
constexpr Vec2 kBurntTrayFromCentre{65, -110};
constexpr Vec2 kLidFromPot{-5, 55};
constexpr Vec2 kOvenGreaseFromCentre{5, -5};
constexpr Vec2 kSteamHeadAt{775, 696};
// The pot and its lid go down past the burnt tray, which follows them.
constexpr Vec2 kPotDownFromCentre{65, -220};
constexpr Vec2 kLidDownFromCentre{60, -165};
constexpr float kOutOfSight = 1024;  // how far below the burnt tray they leave
// The steamer: its head above the finger, its scrub box at the head's nozzle.
constexpr Vec2 kSteamHeadFromFinger{-35, 184};
constexpr Vec2 kSteamBoxOnPick{0, 184};
constexpr Vec2 kSteamBoxFromFinger{-51, 291};

using OvenSprite = ViewSprite<Oven>;
using O = Oven;
constexpr OvenSprite::From kComposition = OvenSprite::Composition;
// The pot, the tray, the steamer and its box all wait where the pot stands; the
// zone is invisible whatever its picture shows, and stays shown.
const OvenSprite kOvenSprites[] = {
    {.slot = &O::zone, .picture = "OvenDemo.png", .at = kOvenZoneAt, .clear = true, .from = kComposition,
     .shown = true},
    {.slot = &O::body, .picture = "Oven_1.png", .z = 2},
    {.slot = &O::window, .picture = "Oven_2.png", .z = 2},
    {.slot = &O::pot, .picture = "Oven_12.png", .at = kPotAt, .z = 2, .from = kComposition},
    {.slot = &O::burntTray, .picture = "Oven_3.png", .at = kBurntTrayFromCentre, .z = 2},
    {.slot = &O::lid, .picture = "Oven_7.png", .at = kPotAt, .z = 3, .from = kComposition, .then = kLidFromPot},
    {.slot = &O::tray, .picture = "Oven_4.png", .at = kPotAt, .z = 20, .from = kComposition},
    {.slot = &O::traySocket, .picture = "Oven_4.png", .at = kBurntTrayFromCentre, .z = 2},
    {.slot = &O::grease, .picture = "Oven_11.png", .at = kOvenGreaseFromCentre, .z = 3},
    {.slot = &O::steamBox, .picture = "CloseNormal.png", .at = kPotAt, .z = 3, .clear = true, .from = kComposition},
    {.slot = &O::steamer, .picture = "Oven_6.png", .at = kPotAt, .z = 24, .from = kComposition},
    {.slot = &O::steamHead, .picture = "Oven_5.png", .at = kSteamHeadAt, .z = 23, .from = kComposition},
    {.slot = &O::shine, .picture = "Oven_10.png", .at = kOvenGreaseFromCentre, .z = 23},
};
} // namespace

// The oven's steps, on the kitchen's own sprites and finger (named as the
// kitchen names them).
template <>
struct KitchenView<Oven> {
    Kitchen& k;
    Oven& oven_ = k.oven_;
    int& touch_state = k.touch_state;

    // Finger-down, after the zone: the pot, the tray, the steamer. Once the grease
    // is gone the oven is finished: its tray and steamer stay as they are for the
    // second until the celebration (a tray taken then would leave its socket
    // blinking, and put back it would bring the steamer out again).
    void pick(eng::Vec2 at) {
        if (touches(oven_.pot, at) && oven_.lid->getNumberOfRunningActions() == 0 &&
            oven_.tray->getNumberOfRunningActions() == 0)
            sendPotAway();
        if (finished()) return;
        if (touches(oven_.tray, at) && oven_.tray->getTag() != 1) pickTray(at);
        if (touches(oven_.steamer, at)) pickSteamer(at);
    }

    // The grease is gone: the kitchen is done.
    bool finished() const { return oven_.grease->getTag() == 1; }

    // The tray and the steamer go back to where the pot stood.
    void putToolBack(int code) {
        eng::Sprite* tool = code == kTray ? oven_.tray : oven_.steamer;
        tool->setPosition(k.base(kPotAt.x, kPotAt.y));
    }

    void open() {
        oven_.zone->setTag(1);
        k.hideArrows(1);
        showNow({oven_.body, oven_.window, oven_.burntTray, oven_.pot, oven_.lid});
    }

    // The pot and its lid go down onto the burnt tray, then all three leave the
    // screen; the clean tray shows once they are gone.
    void sendPotAway() {
        const eng::Vec2 tray = oven_.burntTray->getPosition();
        const eng::Vec2 gone{tray.x, tray.y - kOutOfSight};
        auto downThenAway = [&](eng::Sprite* s, eng::Vec2 down) {
            s->stopAllActions();
            s->runAction(eng::Sequence::create(eng::MoveTo::create(2, down), eng::DelayTime::create(1),
                                               eng::MoveTo::create(2, gone)));
        };
        downThenAway(oven_.pot, k.centre() + kPotDownFromCentre);
        downThenAway(oven_.lid, k.centre() + kLidDownFromCentre);
        oven_.burntTray->stopAllActions();
        oven_.burntTray->runAction(eng::Sequence::create(eng::DelayTime::create(3), eng::MoveTo::create(2, gone)));
        oven_.tray->stopAllActions();
        showAfter(5, {oven_.tray});
    }

    // The tray keeps no tag once placed: taking it again shows its socket again.
    void pickTray(eng::Vec2 at) {
        oven_.tray->setPosition(at);
        touch_state = kTray;
        eng::Sprite* socket = oven_.traySocket;
        socket->setScale(1);
        socket->setOpacity(kSocketOpacity);
        socket->stopAllActions();
        socket->runAction(eng::RepeatForever::create(eng::Blink::create(1, 1)));
    }

    void dragTray(eng::Vec2 at) {
        if (!dragOntoTarget(oven_.tray, oven_.traySocket, at)) return;
        touch_state = Kitchen::kIdle;
        oven_.traySocket->stopAllActions();
        oven_.traySocket->setScale(0);
        k.burstAtCentre();
        showNow({oven_.grease, oven_.steamer, oven_.steamHead});
    }

    void pickSteamer(eng::Vec2 at) {
        oven_.steamBox->setScale(1);
        oven_.steamer->setPosition(at);
        oven_.steamHead->setPosition(at + kSteamHeadFromFinger);
        oven_.steamBox->setPosition(at + kSteamBoxOnPick);
        touch_state = kSteamer;
    }

    void dragSteamer(eng::Vec2 at) {
        oven_.steamer->setPosition(at);
        oven_.steamHead->setPosition(at + kSteamHeadFromFinger);
        oven_.steamBox->setPosition(at + kSteamBoxFromFinger);
        if (!finished() && Kitchen::meets(oven_.steamBox, oven_.grease)) finishKitchen();
    }

    // Runs once: the grease's tag and the idle finger keep the rest of the drag from
    // building a second celebration.
    void finishKitchen() {
        oven_.grease->setTag(1);
        touch_state = Kitchen::kIdle;
        hideNow({oven_.steamer, oven_.steamHead, oven_.steamBox});
        eng::Sprite* shine = oven_.shine;
        shine->stopAllActions();
        shine->runAction(eng::Sequence::create(eng::ScaleTo::create(0, 1), eng::RotateBy::create(2, 1024),
                                               eng::ScaleTo::create(0, 0)));
        // The grease goes with the shine that covered it, so the balloons rise over
        // a clean oven; the rest of the oven leaves a second later.
        hideAfter(2, {oven_.grease});
        hideAfter(3, {oven_.tray, oven_.body, oven_.window, oven_.burntTray, oven_.pot, oven_.lid});
        k.burstAtCentre();
        k.phaseBurst_->setPosition(k.centre());
        eng::ParticleSystem* burst = k.phaseBurst_;
        k.phaseBurst_->runAction(
            eng::Sequence::create(eng::DelayTime::create(2), eng::CallFunc::create([burst] { burst->resetSystem(); })));
        Kitchen* kitchen = &k;
        k.scheduleOnce([kitchen](float dt) { kitchen->ComleteView(dt); }, 1, "ComleteView");
    }

    // The zone opens the view once the cooker hood has led on; it is the last
    // view. A move drags the tray or the steamer, a lift puts it back.
    CloseUpView row() {
        addViewSprites<Oven>(&k, oven_, kOvenSprites, k.centre());
        Kitchen* kitchen = &k;
        using View = KitchenView<Oven>;
        return {"oven",
                oven_.zone,
                {oven_.zone},
                nullptr,
                [kitchen] { View{*kitchen}.open(); },
                [kitchen](eng::Vec2 at) { View{*kitchen}.pick(at); },
                {kTray, kSteamer},
                [kitchen](int code, eng::Vec2 at) {
                    code == kTray ? View{*kitchen}.dragTray(at) : View{*kitchen}.dragSteamer(at);
                },
                [kitchen](int code) { View{*kitchen}.putToolBack(code); }};
    }
};

CloseUpView addOvenView(Kitchen& kitchen) { return KitchenView<Oven>{kitchen}.row(); }
