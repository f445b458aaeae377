#pragma once
// The kitchen in the house, played on one layer in two halves.
//
// The room view: the spray bottle is dragged onto the pulsing marker and tours
// the ten grease spots on its own, spraying each; the sponge foams the spots,
// the cloth wipes foam and grease away, the brush scrubs four patches of mud.
// Then three close-ups, each opened by tapping an invisible zone over its
// appliance once the one before is done: the sink (turn the valve, send the
// dishes away, put the new faucet onto the old), the cooker hood (plug four
// wires in their order) and the oven (tap the pot away, put the tray onto its
// blinking socket, steam the grease off). The celebration follows.
//
// The steps of the room view are in KitchenRoom.cpp and the close-ups' table in
// Kitchen.cpp. Each close-up is a pair of its own: KitchenSink.h declares the
// sink's sprites and the code its tool is held under, KitchenSink.cpp builds it
// and runs its steps (likewise KitchenChimney, KitchenOven). A new close-up is
// such a pair, its include, names and member here, and its row in
// Kitchen::buildDoors. The room view's positions are in KitchenLayout.h, each
// close-up's in its own file.

#include <array>
#include <span>

#include "engine/math/Geometry.h"
#include "frame/SceneFrame.h"
#include "frame/SceneWithLayer.h"
#include "venues/cleaning/CloseUps.h"

// The close-ups: each one's sprites, the codes its tools are held under and the
// function that adds it, in its own header beside its steps.
#include "venues/kitchen/KitchenSink.h"
#include "venues/kitchen/KitchenChimney.h"
#include "venues/kitchen/KitchenOven.h"

namespace eng {
class Node;
class ParticleSystem;
class Sprite;
class Touch;
}

// A close-up's steps, kept in the close-up's own file as KitchenView<its sprites>:
// they work on the kitchen's sprites and finger, and give the view's row of the
// table (KitchenSink.cpp, KitchenChimney.cpp, KitchenOven.cpp).
template <class View>
struct KitchenView;

class Kitchen : public SceneFrame {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Kitchen>(); }
    static Kitchen* create();

    bool init() override;

    // What the finger holds.
    enum Code {
        kSpray = 1,      // K36, the spray bottle
        kSponge = 2,     // K44
        kCloth = 3,      // K35
        kBrush = 4,      // K46
        // 5 to 78: the close-ups' tools, each view's codes in its own header (no
        // two views may share a number)
        kIdle = 79,
    };
    static constexpr int kSpots = 10;      // grease spots, foam, arrows
    static constexpr int kMudSpots = 4;

    // Each close-up's sprites and the codes its tools are held under, from its
    // own header, by the kitchen's names for them (Kitchen::Oven, Kitchen::kTray).
    using Sink = kitchen::Sink;
    using enum kitchen::SinkCode;
    using Chimney = kitchen::Chimney;
    using enum kitchen::ChimneyCode;
    using Oven = kitchen::Oven;
    using enum kitchen::OvenCode;

    // ---- what a test may look at ------------------------------------------------
    int touchState() const { return touch_state; }
    eng::Size visibleArea() const { return visible_; }

    struct Room {
        std::array<eng::Sprite*, kSpots> arrows{};
        std::array<eng::Sprite*, kSpots> grease{};   // "Kitchen_100.png" .. 109
        std::array<eng::Sprite*, kSpots> foam{};     // "Kitchen_301.png" .. 310; tag 1 foamed, 2 wiped
        std::array<eng::Sprite*, kMudSpots> mud{};   // "Kitchen_200.png" .. 203; tag 1 clean
        std::array<eng::ParticleSystem*, kSpots> sprays{};
        eng::Sprite* marker = nullptr;                // "showPoint.png"
        eng::Sprite* spray = nullptr;                 // K36
        eng::Sprite* sponge = nullptr;                // K44
        eng::Sprite* cloth = nullptr;                 // K35
        eng::Sprite* brush = nullptr;                 // K46; tag 1 once the room is clean
        eng::Sprite* brushBox = nullptr;              // its scrub box, 140 below the finger
    };
    const Room& room() const { return room_; }
    const Sink& sink() const { return sink_; }
    const Chimney& chimney() const { return chimney_; }
    const Oven& oven() const { return oven_; }
    eng::ParticleSystem* toolCompleteBurst() const { return toolBurst_; }
    eng::ParticleSystem* phaseCompleteBurst() const { return phaseBurst_; }
    // The completion view has been built.
    bool completionShown() const { return overlayLayer != nullptr; }

    // Positions: the centre, a point of the 1024 x 768 composition centred in the
    // visible area, and the rack where the room's tools wait.
    eng::Vec2 centre() const { return {visible_.width / 2, visible_.height / 2}; }
    eng::Vec2 base(float x, float y) const { return {visible_.width / 2 - 512 + x, visible_.height / 2 - 384 + y}; }
    eng::Vec2 rack() const { return centre() + eng::Vec2(450, 0); }

private:
    template <class View>
    friend struct KitchenView;

    // building (Kitchen.cpp and KitchenRoom.cpp; each close-up adds its own
    // sprites as it gives its row)
    void buildRoom();
    // The close-ups' table: the zone that opens each, in the order they come.
    void buildDoors();

    // touch dispatch
    bool onFingerDown(eng::Vec2 at);
    void onFingerMove(eng::Vec2 at);
    void onFingerUp();

    // the room view (KitchenRoom.cpp)
    void pickRoomTools(eng::Vec2 at);
    void moveRoomTool(eng::Vec2 at);
    void releaseRoomTool();
    void dragSpray(eng::Vec2 at);
    void startSprayTour();
    void foam(eng::Vec2 at);
    void wipe(eng::Vec2 at);
    void scrub(eng::Vec2 at);
    bool allFoamTagged(int tag) const;

    // hints and bursts
    // Arrow j waits `delay` s, then bounces above `over` for good; stopped first.
    void armArrow(size_t j, eng::Vec2 over, float delay);
    // Arrow i over spot i, for each spot; `show` also brings back the ones put out.
    void armArrowsOver(std::span<eng::Sprite* const> spots, float delay, bool show);
    // Spot i is done: its arrow goes and stays out.
    void putArrowOut(size_t i);
    void hideArrows(size_t count);
    // Arrow 0 shows the next thing to tap: it bounces there after 4 s.
    void pointArrowAt(const eng::Sprite* target);
    // The two boxes meet (edges count).
    static bool meets(const eng::Node* a, const eng::Node* b);
    void burstAt(eng::Vec2 at);
    void burstAtCentre() { burstAt(centre()); }

    int touch_state = kIdle;
    eng::Size visible_;
    Room room_;
    Sink sink_;
    Chimney chimney_;
    Oven oven_;
    // The close-ups' order and gates, and each one's row in it.
    CloseUps closeUps_;
    eng::ParticleSystem* toolBurst_ = nullptr;
    eng::ParticleSystem* phaseBurst_ = nullptr;
};
