// The oven close-up: a tap sends the pot, its lid and the burnt tray away, the
// clean tray goes onto its blinking socket, and the steam cleaner takes the
// grease off. That is the end of the kitchen.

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

void Kitchen::buildOven() {
    const eng::Vec2 c = centre(), pot = base(kPotAt.x, kPotAt.y);
    // Invisible whatever its picture shows.
    oven_.zone = add("OvenDemo.png", base(kOvenZoneAt.x, kOvenZoneAt.y));
    oven_.zone->setOpacity(0);
    oven_.body = addHidden("Oven_1.png", c, 2);
    oven_.window = addHidden("Oven_2.png", c, 2);
    oven_.pot = addHidden("Oven_12.png", pot, 2);
    oven_.burntTray = addHidden("Oven_3.png", c + kBurntTrayFromCentre, 2);
    oven_.lid = addHidden("Oven_7.png", pot + kLidFromPot, 3);
    oven_.tray = addHidden("Oven_4.png", pot, 20);
    oven_.traySocket = addHidden("Oven_4.png", c + kBurntTrayFromCentre, 2);
    oven_.grease = addHidden("Oven_11.png", c + kOvenGreaseFromCentre, 3);
    oven_.steamBox = addHidden("CloseNormal.png", pot, 3);
    oven_.steamBox->setOpacity(0);
    oven_.steamer = addHidden("Oven_6.png", pot, 24);
    oven_.steamHead = addHidden("Oven_5.png", base(kSteamHeadAt.x, kSteamHeadAt.y), 23);
    oven_.shine = addHidden("Oven_10.png", c + kOvenGreaseFromCentre, 23);
}

// Finger-down, after the zone: the pot, the tray, the steamer. Once the grease
// is gone the oven is finished: its tray and steamer stay as they are for the
// second until the celebration (a tray taken then would leave its socket
// blinking, and put back it would bring the steamer out again).
void Kitchen::pickOvenTools(eng::Vec2 at) {
    if (touches(oven_.pot, at) && oven_.lid->getNumberOfRunningActions() == 0 &&
        oven_.tray->getNumberOfRunningActions() == 0)
        sendPotAway();
    if (ovenFinished()) return;
    if (touches(oven_.tray, at) && oven_.tray->getTag() != 1) pickTray(at);
    if (touches(oven_.steamer, at)) pickSteamer(at);
}

bool Kitchen::ovenFinished() const { return oven_.grease->getTag() == 1; }

// The tray and the steamer go back to where the pot stood.
void Kitchen::putOvenToolBack(int code) {
    using namespace kitchen;
    eng::Sprite* tool = code == kTray ? oven_.tray : oven_.steamer;
    tool->setPosition(base(kPotAt.x, kPotAt.y));
}

void Kitchen::openOven() {
    oven_.zone->setTag(1);
    hideArrows(1);
    showNow({oven_.body, oven_.window, oven_.burntTray, oven_.pot, oven_.lid});
}

// The pot and its lid go down onto the burnt tray, then all three leave the
// screen; the clean tray shows once they are gone.
void Kitchen::sendPotAway() {
    const eng::Vec2 tray = oven_.burntTray->getPosition();
    const eng::Vec2 gone{tray.x, tray.y - kOutOfSight};
    auto downThenAway = [&](eng::Sprite* s, eng::Vec2 down) {
        s->stopAllActions();
        s->runAction(eng::Sequence::create(eng::MoveTo::create(2, down), eng::DelayTime::create(1),
                                           eng::MoveTo::create(2, gone)));
    };
    downThenAway(oven_.pot, centre() + kPotDownFromCentre);
    downThenAway(oven_.lid, centre() + kLidDownFromCentre);
    oven_.burntTray->stopAllActions();
    oven_.burntTray->runAction(eng::Sequence::create(eng::DelayTime::create(3), eng::MoveTo::create(2, gone)));
    oven_.tray->stopAllActions();
    showAfter(5, {oven_.tray});
}

// The tray keeps no tag once placed: taking it again shows its socket again.
void Kitchen::pickTray(eng::Vec2 at) {
    oven_.tray->setPosition(at);
    touch_state = kTray;
    eng::Sprite* socket = oven_.traySocket;
    socket->setScale(1);
    socket->setOpacity(kSocketOpacity);
    socket->stopAllActions();
    socket->runAction(eng::RepeatForever::create(eng::Blink::create(1, 1)));
}

void Kitchen::dragTray(eng::Vec2 at) {
    if (!dragOntoTarget(oven_.tray, oven_.traySocket, at)) return;
    touch_state = kIdle;
    oven_.traySocket->stopAllActions();
    oven_.traySocket->setScale(0);
    burstAtCentre();
    showNow({oven_.grease, oven_.steamer, oven_.steamHead});
}

void Kitchen::pickSteamer(eng::Vec2 at) {
    oven_.steamBox->setScale(1);
    oven_.steamer->setPosition(at);
    oven_.steamHead->setPosition(at + kSteamHeadFromFinger);
    oven_.steamBox->setPosition(at + kSteamBoxOnPick);
    touch_state = kSteamer;
}

void Kitchen::dragSteamer(eng::Vec2 at) {
    oven_.steamer->setPosition(at);
    oven_.steamHead->setPosition(at + kSteamHeadFromFinger);
    oven_.steamBox->setPosition(at + kSteamBoxFromFinger);
    if (!ovenFinished() && meets(oven_.steamBox, oven_.grease)) finishKitchen();
}

// Runs once: the grease's tag and the idle finger keep the rest of the drag from
// building a second celebration.
void Kitchen::finishKitchen() {
    oven_.grease->setTag(1);
    touch_state = kIdle;
    hideNow({oven_.steamer, oven_.steamHead, oven_.steamBox});
    eng::Sprite* shine = oven_.shine;
    shine->stopAllActions();
    shine->runAction(eng::Sequence::create(eng::ScaleTo::create(0, 1), eng::RotateBy::create(2, 1024),
                                           eng::ScaleTo::create(0, 0)));
    // The grease goes with the shine that covered it, so the balloons rise over
    // a clean oven; the rest of the oven leaves a second later.
    hideAfter(2, {oven_.grease});
    hideAfter(3, {oven_.tray, oven_.body, oven_.window, oven_.burntTray, oven_.pot, oven_.lid});
    burstAtCentre();
    phaseBurst_->setPosition(centre());
    eng::ParticleSystem* burst = phaseBurst_;
    phaseBurst_->runAction(
        eng::Sequence::create(eng::DelayTime::create(2), eng::CallFunc::create([burst] { burst->resetSystem(); })));
    scheduleOnce([this](float dt) { ComleteView(dt); }, 1, "ComleteView");
}
