// The toilet close-up, in five steps: the bottle dropped onto the marker pours
// blue liquid in; the brush rubs foam into it; the flush washes the bowl; the
// spray dropped onto the marker; the cloth wipes the last stain off the lid.

#include <cstdio>

#include "venues/bathroom/BathToilet.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "venues/bathroom/BathRoom.h"
#include "venues/cleaning/RoomSteps.h"

using namespace bath;
using roomsteps::touches;

namespace {
// The bowl, then its six stains ("ToiletSeat_18.png" .. 23, this far above or
// below the centre), then the rest; the tools wait 400 right of the centre.
const ViewSprite<Toilet> kToiletBowl[] = {
    {&Toilet::background, "ToiletSeat_bg.jpg", {0, 0}, 10},
    {&Toilet::bowl, "ToiletSeat_1.png", {0, 0}, 10},
};
constexpr float kStainY[6] = {-105, -90, 126, -105, -105, -60};
const ViewSprite<Toilet> kToiletRest[] = {
    {&Toilet::liquid, "ToiletSeat_6.png", {0, -80}, 12, true},
    {&Toilet::foam, "ToiletSeat_14.png", {0, -90}, 12, true},
    {&Toilet::flush, "ToiletSeat_15.png", {-130, 100}, 12},
    {&Toilet::bottle, "ToiletSeat_8.png", {400, 0}, 12},
    {&Toilet::brush, "ToiletSeat_9.png", {400, 0}, 13},
    // The brush rubs with a single point: its box stays at scale 0 for good.
    {&Toilet::brushBox, "CloseNormal.png", {400, 20}, 13, true},
    {&Toilet::spray, "ToiletSeat_10.png", {400, 0}, 13},
    {&Toilet::cloth, "ToiletSeat_11.png", {400, 0}, 13},
};
} // namespace

// The toilet's steps, on the bathroom's own sprites and finger (named as the
// bathroom names them).
template <>
struct BathView<Toilet> : BathViewSteps {
    using BathViewSteps::BathViewSteps;
    Toilet& toilet_ = b.toilet_;

    void buildToilet() {
        const eng::Vec2 c = centre();
        addViewSprites<Toilet>(&b, toilet_, kToiletBowl, c);
        for (int i = 0; i < 6; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "ToiletSeat_%d.png", 18 + i);
            toilet_.dirt[i] = b.addHidden(name, c + eng::Vec2(0, kStainY[i]), 11);
        }
        addViewSprites<Toilet>(&b, toilet_, kToiletRest, c);
    }

    void openToilet() {
        roomsteps::showNow({toilet_.bowl, toilet_.background});
        setFixturesShown(false, 0);
        for (eng::Sprite* d : toilet_.dirt) d->setScale(1);
        roomsteps::showNow({toilet_.bottle, toilet_.liquid, toilet_.flush});
        room_.marker->stopAllActions();
        room_.marker->setLocalZOrder(12);
        room_.marker->setPosition(centre() + eng::Vec2(120, -20));
        room_.marker->setScale(1);
        touch_state = kToiletBottle;
    }

    // Before the room's tools: the brush.
    void pickToiletTools(eng::Vec2 at) {
        if (!touches(toilet_.brush, at)) return;
        toilet_.brush->setPosition(at);
        toilet_.brushBox->setPosition(at);
        touch_state = kToiletBrush;
    }

    // After the room's tools: the bottle, the spray, the cloth and the flush.
    void pickToiletLate(eng::Vec2 at) {
        if (touches(toilet_.bottle, at)) touch_state = kToiletBottle;
        if (touches(toilet_.spray, at) && toilet_.spray->getTag() != 1 && room_.marker->getTag() != 1) {
            room_.marker->setLocalZOrder(13);
            touch_state = kToiletSpray;
        }
        if (touches(toilet_.cloth, at)) touch_state = kToiletCloth;
        // Once the spray is used the flush has done its work: a second press must not
        // bring the spray back.
        if (touches(toilet_.flush, at) && toilet_.brushBox->getTag() == 1 && toilet_.spray->getTag() != 1) {
            for (eng::Sprite* s : {toilet_.dirt[0], toilet_.dirt[1], toilet_.dirt[3], toilet_.dirt[4], toilet_.dirt[5],
                                   toilet_.foam, toilet_.liquid})
                s->runAction(eng::Spawn::create(eng::ScaleTo::create(1, 0), eng::FadeTo::create(1, 0),
                                                eng::RotateBy::create(2, 720)));
            room_.marker->stopAllActions();
            room_.marker->setScale(1);
            room_.marker->setLocalZOrder(13);
            room_.sprayEmitter->setLocalZOrder(14);
            room_.marker->setPosition(centre() + eng::Vec2(130, 100));
            roomsteps::pulseForever(room_.marker, 1.0f, 1.4f);
            toilet_.spray->setScale(1);
        }
    }

    void dragToilet(eng::Vec2 at) {
        switch (touch_state) {
        case kToiletBottle: {
            room_.arrows[0]->stopAllActions();
            room_.arrows[0]->setScale(0);
            eng::Sprite* bottle = toilet_.bottle;
            if (bottle->getTag() == 1) {
                bottle->setPosition(at);
                return;
            }
            if (!roomsteps::dragOntoTarget(bottle, room_.marker, at)) return;
            bottle->setRotation(-90);
            toilet_.liquid->runAction(eng::FadeTo::create(2, 255));
            touch_state = kIdle;
            bottle->setTag(1);
            bottle->stopAllActions();
            room_.marker->stopAllActions();
            roomsteps::hideAfter(2, {bottle, room_.marker});
            toilet_.brush->setScale(1);
            burstAt(centre());
            return;
        }
        case kToiletBrush: {
            toilet_.brush->setPosition(at);
            toilet_.foam->setScale(1);
            eng::Sprite* box = toilet_.brushBox;
            box->setOpacity(200);
            box->setPosition(at + eng::Vec2(-20, 30));
            if (box->getTag() == 1 || !toilet_.liquid->getBoundingBox().containsPoint(box->getPosition())) return;
            if (roomsteps::rubIn(toilet_.foam) != roomsteps::Rub::Finished) return;
            roomsteps::hideNow({toilet_.brush, box});
            box->setTag(1);
            room_.marker->setPosition(toilet_.flush->getPosition());
            room_.marker->stopAllActions();
            room_.marker->setScale(1);
            roomsteps::pulseForever(room_.marker, 1.0f, 1.4f);
            burstAt(toilet_.foam->getPosition());
            touch_state = kIdle;
            return;
        }
        case kToiletSpray: {
            if (toilet_.spray->getTag() == 1 || !roomsteps::dragOntoTarget(toilet_.spray, room_.marker, at)) return;
            room_.marker->stopAllActions();
            room_.marker->setScale(0);
            touch_state = kIdle;
            toilet_.spray->setTag(1);
            room_.sprayEmitter->setPosition(centre() + eng::Vec2(95, 134));
            room_.sprayEmitter->resetSystem();
            roomsteps::hideAfter(2, {toilet_.spray});
            roomsteps::showAfter(2, {toilet_.cloth});
            burstAt(centre());
            return;
        }
        case kToiletCloth: {
            toilet_.cloth->setPosition(at);
            eng::Sprite* stain = toilet_.dirt20();
            if (!toilet_.cloth->getBoundingBox().intersectsRect(stain->getBoundingBox())) return;
            if (roomsteps::rubOut(stain) != roomsteps::Rub::Finished) return;
            stain->setOpacity(0);
            roomsteps::hideNow({toilet_.brush, toilet_.cloth});
            roomsteps::hideAfter(3, {toilet_.brushBox});
            toilet_.brushBox->setTag(1);
            roomsteps::hideAfter(3, {room_.marker, toilet_.flush, toilet_.bowl, toilet_.background});
            setFixturesShown(true, 3);
            for (eng::Sprite* d : toilet_.dirt) roomsteps::hideAfter(3, {d});
            burstAt(toilet_.dirt[0]->getPosition());
            roomsteps::hideAfter(3, {toilet_.bottle, toilet_.liquid});
            toilet_.bottle->setTag(1);
            roomsteps::pointArrowAt(room_.arrows[0], room_.fixtures[5]->getPosition(), 3);
            touch_state = kIdle;
            return;
        }
        default: return;
        }
    }

    // Its fixture opens it once the room is done; the poured bottle leads on and
    // shuts its door. A move drags the tool held, a lift puts it back on the rack.
    CloseUpView row() {
        buildToilet();
        BathRoom* room = &b;
        using View = BathView<Toilet>;
        return {"toilet",
                room_.fixtures[4],
                {toilet_.bottle},
                toilet_.bottle,
                [room] { View{*room}.openToilet(); },
                [room](eng::Vec2 at) { View{*room}.pickToiletTools(at); },
                {kToiletBottle, kToiletBrush, kToiletSpray, kToiletCloth},
                [room](int, eng::Vec2 at) { View{*room}.dragToilet(at); },
                backToRack(b, {{kToiletBottle, toilet_.bottle},
                               {kToiletBrush, toilet_.brush},
                               {kToiletSpray, toilet_.spray},
                               {kToiletCloth, toilet_.cloth}}),
                [room](eng::Vec2 at) { View{*room}.pickToiletLate(at); }};
    }
};

CloseUpView addToiletView(BathRoom& bathroom) { return BathView<Toilet>{bathroom}.row(); }
