// The cooker hood close-up: four wires wait in one bundle, and each is plugged
// into its blinking socket in a fixed order (1, 4, 3, 2); the next wire and its
// socket only show once the one before is in.

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "venues/kitchen/Kitchen.h"
#include "venues/kitchen/KitchenLayout.h"
#include "venues/cleaning/RoomSteps.h"

using namespace kitchen;
using namespace roomsteps;

namespace {

void blinkForever(eng::Sprite* s) { s->runAction(eng::RepeatForever::create(eng::Blink::create(1, 1))); }

using ChimneySprite = ViewSprite<Kitchen::Chimney>;
using C = Kitchen::Chimney;
constexpr ChimneySprite::From kComposition = ChimneySprite::Composition;
// The zone stays shown, invisible, over the room's hood; the wires and their
// sockets follow from their own lists.
const ChimneySprite kChimneySprites[] = {
    {.slot = &C::zone, .picture = "FakeSink.png", .at = kChimneyZoneAt, .z = 1, .clear = true,
     .from = kComposition, .shown = true},
    {.slot = &C::hood, .picture = "Chimney_2.png", .z = 10, .rotation = 180},
    {.slot = &C::fuseBox, .picture = "Chimney_7.png", .at = kFuseBoxAt, .z = 11, .from = kComposition},
    {.slot = &C::plugBoard, .picture = "Chimney_8.png", .at = kPlugBoardAt, .z = 11,
     .from = kComposition},
};

} // namespace

void Kitchen::buildChimney() {
    addViewSprites<Chimney>(this, chimney_, kChimneySprites, centre());
    for (size_t k = 0; k < chimney_.wires.size(); ++k) {
        chimney_.wires[k] = addHidden(kWirePictures[k], base(kWiresWaitAt.x, kWiresWaitAt.y), 11);
        chimney_.wires[k]->setTag(kWireStartTags[k]);
    }
    for (size_t k = 0; k < chimney_.sockets.size(); ++k) {
        chimney_.sockets[k] = addHidden(kWirePictures[k], base(kSocketAt[k].x, kSocketAt[k].y), 11);
        chimney_.sockets[k]->setOpacity(kSocketOpacity);
    }
}

// Finger-down, after the zone: the wires, each only after the one before is plugged.
void Kitchen::pickWire(eng::Vec2 at) {
    auto& wires = chimney_.wires;
    for (size_t k = 0; k < wires.size(); ++k) {
        bool turn = wires[k]->getTag() != 1 && (k == 0 || wires[k - 1]->getTag() == 1);
        if (turn && touches(wires[k], at)) {
            touch_state = kFirstWire + int(k);
            wires[k]->setPosition(at);
        }
    }
}

void Kitchen::openChimney() {
    chimney_.zone->setTag(1);
    hideArrows(1);
    showNow({chimney_.hood, chimney_.fuseBox, chimney_.plugBoard, chimney_.wires[0], chimney_.sockets[0]});
    blinkForever(chimney_.sockets[0]);
}

void Kitchen::dragWire(int k, eng::Vec2 at) {
    if (dragOntoTarget(chimney_.wires[size_t(k)], chimney_.sockets[size_t(k)], at)) plugWire(k);
}

void Kitchen::putWireBack(int k) {
    using namespace kitchen;
    chimney_.wires[size_t(k)]->setPosition(base(kWiresWaitAt.x, kWiresWaitAt.y));
}

void Kitchen::plugWire(int k) {
    const size_t i = size_t(k);
    eng::Sprite* socket = chimney_.sockets[i];
    chimney_.wires[i]->setTag(1);
    const bool last = i + 1 == chimney_.wires.size();
    if (!last) {
        chimney_.sockets[i + 1]->setScale(1);
        blinkForever(chimney_.sockets[i + 1]);
    }
    socket->stopAllActions();
    socket->setScale(0);
    if (!last) chimney_.wires[i + 1]->setScale(1);
    touch_state = kIdle;
    burstAtCentre();
    if (last) finishChimney();
}

void Kitchen::finishChimney() {
    const auto& w = chimney_.wires;
    hideAfter(3, {chimney_.hood, chimney_.fuseBox, chimney_.plugBoard, w[0], w[1], w[3], w[2]});
    pointArrowAt(oven_.zone);
}
