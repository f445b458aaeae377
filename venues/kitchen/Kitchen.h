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
// The steps of the room view are in KitchenRoom.cpp, those of the close-ups in
// KitchenSink.cpp, KitchenChimney.cpp and KitchenOven.cpp; the positions of
// everything in KitchenLayout.h.

#include <array>
#include <span>

#include "engine/math/Geometry.h"
#include "frame/SceneFrame.h"
#include "frame/SceneWithLayer.h"
#include "venues/cleaning/CloseUps.h"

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
        kNewFaucet = 5,  // sink tool 8
        kFirstWire = 6,  // wires 1, 4, 3, 2 are 6, 7, 8, 9
        kTray = 11,      // oven tool 4
        kSteamer = 12,   // oven tool 6
        kIdle = 79,
    };
    static constexpr int kSpots = 10;      // grease spots, foam, arrows
    static constexpr int kMudSpots = 4;
    static constexpr int kWires = 4;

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
    struct Sink {
        eng::Sprite* zone = nullptr;       // "FakeSink.png"; tag 1 once opened
        eng::Sprite* basin = nullptr;      // sink sprite 1
        eng::Sprite* water = nullptr;      // 3
        eng::Sprite* grime = nullptr;      // 4
        eng::Sprite* oldFaucet = nullptr;  // 6; tag 1 = the sink is done
        eng::Sprite* newFaucet = nullptr;  // tool 8
        eng::Sprite* valve = nullptr;      // button 5
        eng::Sprite* dishes = nullptr;     // 9
        eng::Sprite* drip = nullptr;       // 7; tag 1 = the drip is stopped
        eng::Sprite* tapBox = nullptr;     // tag 1 = the dishes are sent away
    };
    struct Chimney {
        eng::Sprite* zone = nullptr;       // tag 1 once opened
        eng::Sprite* hood = nullptr;       // "Chimney_2.png"
        eng::Sprite* fuseBox = nullptr;    // 7
        eng::Sprite* plugBoard = nullptr;  // 8
        // In the order they are plugged: wires 1, 4, 3, 2 (tag 1 = plugged).
        std::array<eng::Sprite*, kWires> wires{};
        std::array<eng::Sprite*, kWires> sockets{};
    };
    struct Oven {
        eng::Sprite* zone = nullptr;       // "OvenDemo.png"; tag 1 once opened
        eng::Sprite* body = nullptr;       // oven sprite 1
        eng::Sprite* window = nullptr;     // 2
        eng::Sprite* pot = nullptr;        // 12
        eng::Sprite* burntTray = nullptr;  // 3
        eng::Sprite* lid = nullptr;        // 7
        eng::Sprite* tray = nullptr;       // tool 4
        eng::Sprite* traySocket = nullptr; // "Oven_4.png" blinking where the tray goes
        eng::Sprite* grease = nullptr;     // 11; tag 1 = the kitchen is finished
        eng::Sprite* steamBox = nullptr;   // the steamer's scrub box
        eng::Sprite* steamer = nullptr;    // tool 6
        eng::Sprite* steamHead = nullptr;  // 5
        eng::Sprite* shine = nullptr;      // 10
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
