// The cooker hood close-up: four wires wait in one bundle, and each is plugged
// into its blinking socket in a fixed order (1, 4, 3, 2); the next wire and its
// socket only show once the one before is in.

#include "venues/kitchen/KitchenChimney.h"

#include <array>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "venues/kitchen/Kitchen.h"
#include "venues/kitchen/KitchenLayout.h"
#include "venues/cleaning/RoomSteps.h"

using namespace kitchen;
using namespace roomsteps;

namespace {

using eng::Vec2;

// Where the hood puts things: composition points unless a name says otherwise.
constexpr Vec2 kChimneyZoneAt{603, 588};
constexpr Vec2 kFuseBoxAt{262, 490};
constexpr Vec2 kPlugBoardAt{755, 242};
constexpr Vec2 kWiresWaitAt{837, 400};
// In plugging order: wire 1, 4, 3, 2.
constexpr std::array<const char*, 4> kWirePictures = {"Wire1.png", "Wire4.png", "Wire3.png", "Wire2.png"};
constexpr std::array<int, 4> kWireStartTags = {0, 2, 3, 4};
constexpr std::array<Vec2, 4> kSocketAt = {{{537, 360}, {511, 340}, {500, 324}, {487, 310}}};

void blinkForever(eng::Sprite* s) { s->runAction(eng::RepeatForever::create(eng::Blink::create(1, 1))); }

using ChimneySprite = ViewSprite<Chimney>;
using C = Chimney;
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

// The cooker hood's steps, on the kitchen's own sprites and finger (named as
// the kitchen names them).
template <>
struct KitchenView<Chimney> {
    Kitchen& k;
    Chimney& chimney_ = k.chimney_;
    int& touch_state = k.touch_state;

    void build() {
        addViewSprites<Chimney>(&k, chimney_, kChimneySprites, k.centre());
        for (size_t i = 0; i < chimney_.wires.size(); ++i) {
            chimney_.wires[i] = k.addHidden(kWirePictures[i], k.base(kWiresWaitAt.x, kWiresWaitAt.y), 11);
            chimney_.wires[i]->setTag(kWireStartTags[i]);
        }
        for (size_t i = 0; i < chimney_.sockets.size(); ++i) {
            chimney_.sockets[i] = k.addHidden(kWirePictures[i], k.base(kSocketAt[i].x, kSocketAt[i].y), 11);
            chimney_.sockets[i]->setOpacity(kSocketOpacity);
        }
    }

    // Finger-down, after the zone: the wires, each only after the one before is plugged.
    void pickWire(eng::Vec2 at) {
        auto& wires = chimney_.wires;
        for (size_t i = 0; i < wires.size(); ++i) {
            bool turn = wires[i]->getTag() != 1 && (i == 0 || wires[i - 1]->getTag() == 1);
            if (turn && touches(wires[i], at)) {
                touch_state = kFirstWire + int(i);
                wires[i]->setPosition(at);
            }
        }
    }

    void open() {
        chimney_.zone->setTag(1);
        k.hideArrows(1);
        showNow({chimney_.hood, chimney_.fuseBox, chimney_.plugBoard, chimney_.wires[0], chimney_.sockets[0]});
        blinkForever(chimney_.sockets[0]);
    }

    void dragWire(int w, eng::Vec2 at) {
        if (dragOntoTarget(chimney_.wires[size_t(w)], chimney_.sockets[size_t(w)], at)) plugWire(w);
    }

    void putWireBack(int w) { chimney_.wires[size_t(w)]->setPosition(k.base(kWiresWaitAt.x, kWiresWaitAt.y)); }

    void plugWire(int w) {
        const size_t i = size_t(w);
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
        touch_state = Kitchen::kIdle;
        k.burstAtCentre();
        if (last) finish();
    }

    void finish() {
        const auto& w = chimney_.wires;
        hideAfter(3, {chimney_.hood, chimney_.fuseBox, chimney_.plugBoard, w[0], w[1], w[3], w[2]});
        k.pointArrowAt(k.oven_.zone);
    }

    // The zone opens the view once the sink has led on; the view leads on with
    // its last wire in, and a hood whose first or last wire is in stays shut. A
    // move drags the wire held, a lift puts it back in the bundle.
    CloseUpView row() {
        build();
        Kitchen* kitchen = &k;
        using View = KitchenView<Chimney>;
        constexpr int first = kFirstWire;
        return {"cooker hood",
                chimney_.zone,
                {chimney_.wires[3], chimney_.wires[0], chimney_.zone},
                chimney_.wires[3],
                [kitchen] { View{*kitchen}.open(); },
                [kitchen](eng::Vec2 at) { View{*kitchen}.pickWire(at); },
                {first, first + 1, first + 2, first + 3},
                [kitchen](int code, eng::Vec2 at) { View{*kitchen}.dragWire(code - first, at); },
                [kitchen](int code) { View{*kitchen}.putWireBack(code - first); }};
    }
};

CloseUpView addChimneyView(Kitchen& kitchen) { return KitchenView<Chimney>{kitchen}.row(); }
