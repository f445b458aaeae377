#pragma once
// The bathroom in the house, the biggest place of the game. One layer holds two
// levels of play: the room seen from the front (five pieces of litter, then six
// tools in a fixed order: B35 on the cobwebs, B36 on the mud, the vacuum cleaner,
// the spray onto the pulsing marker, B44 on the stains, the wollyball on the
// grime), then four close-ups of the toilet, mirror, sink and bathtub, built with
// the scene at scale 0 and opened by tapping their fixture in the room. The order
// of the room's steps is kept by tags: a step is open when its predecessor's
// sprite carries tag 1; the close-ups' order and gates are a table (CloseUps).
// After the bathtub the next arrow leads to the decoration of the bathroom.
//
// The work is split by phase: BathRoom.cpp builds the room, keeps the close-ups'
// table and dispatches the touches, BathRoomPhases.cpp holds the room's steps,
// and each close-up is a pair of its own: BathToilet.h declares the toilet's
// sprites and the codes its tools are held under, BathToilet.cpp builds it and
// runs its steps (likewise BathMirror, BathSink, BathTub). A new close-up is such
// a pair, its include and member here, and its row in BathRoom::buildDoors.

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"
#include "frame/SceneFrame.h"
#include "frame/SceneWithLayer.h"
#include "venues/cleaning/CloseUps.h"
#include "venues/cleaning/RoomSteps.h"

// The close-ups: each one's sprites, the codes its tools are held under and the
// function that adds it, in its own header beside its steps.
#include "venues/bathroom/BathToilet.h"
#include "venues/bathroom/BathMirror.h"
#include "venues/bathroom/BathSink.h"
#include "venues/bathroom/BathTub.h"

namespace eng {
class Label;
class Node;
class ParticleSystem;
class Sprite;
class Touch;
}

// What touch_state holds in the bathroom.
namespace bath {
enum Code : int {
    // 0..4: that litter piece
    kB36 = 22,
    kB35 = 23,
    kVacuum = 25,
    kSpray = 26,
    kB44 = 27,
    kWollyball = 28,
    // 29 to 78: the close-ups' tools, each view's codes in its own header (no two
    // views may share a number)
    kIdle = 79,
};

inline constexpr int kLitterCount = 5;
inline constexpr int kFixtureCount = 9;
inline constexpr int kArrowCount = 8;

// A group of dirt sprites rubbed away by one tool.
struct DirtGroup {
    std::vector<eng::Sprite*> sprites;
    bool done = false;
};

// The room seen from the front.
struct Room {
    std::array<eng::Sprite*, kFixtureCount> fixtures{};  // fixture i + 1 at index i
    std::array<eng::Sprite*, kLitterCount> litter{};
    std::array<eng::Vec2, kLitterCount> litterHome{};
    DirtGroup b2, b12, b4, b201;
    eng::Sprite* vacuumPatch = nullptr;
    eng::Sprite* marker = nullptr;  // the target marker, shared with the close-ups
    eng::Sprite* dropZone = nullptr;
    eng::Sprite* binBack = nullptr;
    eng::Sprite* binFront = nullptr;
    eng::Label* counter = nullptr;
    eng::Sprite* hand = nullptr;
    std::array<eng::Sprite*, kArrowCount> arrows{};
    eng::Sprite* b35 = nullptr;
    eng::Sprite* b36 = nullptr;
    eng::Sprite* b44 = nullptr;
    eng::Sprite* wollyball = nullptr;
    eng::Sprite* vacuum = nullptr;
    eng::Sprite* pipe = nullptr;
    eng::Sprite* spray = nullptr;
    eng::ParticleSystem* sprayEmitter = nullptr;
    eng::Sprite* b36Box = nullptr;
    eng::Sprite* b35Box = nullptr;
    eng::Sprite* b44Box = nullptr;
    eng::Sprite* vacuumBox = nullptr;
    eng::ParticleSystem* phaseBurst = nullptr;
    eng::ParticleSystem* toolBurst = nullptr;
    eng::Sprite* nextArrow = nullptr;
};
} // namespace bath

// A close-up's steps, kept in the close-up's own file as BathView<its sprites>:
// they work on the bathroom's sprites and finger, and give the view's row of the
// table (BathToilet.cpp, BathMirror.cpp, BathSink.cpp, BathTub.cpp).
template <class View>
struct BathView;
struct BathViewSteps;

class BathRoom : public SceneFrame {
public:
    static eng::Scene* createScene() { return sceneWithLayer<BathRoom>(); }
    static BathRoom* create();
    bool init() override;

    // ---- what a test or the driver may look at -------------------------------
    int touchState() const { return touch_state; }
    int litterLeft() const { return litter_left; }
    eng::Size visibleArea() const { return visible_; }
    eng::Vec2 centre() const { return {visible_.width / 2, visible_.height / 2}; }
    eng::Vec2 base(float x, float y) const { return {visible_.width / 2 - 512 + x, visible_.height / 2 - 384 + y}; }
    eng::Vec2 rack() const { return centre() + eng::Vec2(450, 0); }
    const bath::Room& room() const { return room_; }
    const bath::Toilet& toilet() const { return toilet_; }
    const bath::Mirror& mirror() const { return mirror_; }
    const bath::Sink& sink() const { return sink_; }
    const bath::Tub& tub() const { return tub_; }
    bool completionShown() const { return overlayLayer != nullptr; }
    eng::MenuItemImage* dimming() const { return dimmingButton; }

private:
    template <class View>
    friend struct BathView;
    friend struct BathViewSteps;

    // building (BathRoom.cpp; each close-up adds its own sprites as it gives its row)
    void buildRoom();

    // touch dispatch (BathRoom.cpp)
    bool onFingerDown(eng::Vec2 at);
    void onFingerMove(eng::Vec2 at);
    void onFingerUp();
    void tapNextArrow(eng::Vec2 at);

    // the room (BathRoomPhases.cpp)
    void pickRoomTools(eng::Vec2 at);
    void dragLitter(int i, eng::Vec2 at);
    void dropLitter(int i);
    void endLitter();
    void releaseLitter(int i);
    void rehint();
    void startHandLoop();
    void dragB35(eng::Vec2 at);
    void dragB36(eng::Vec2 at);
    void dragVacuum(eng::Vec2 at);
    void dragSpray(eng::Vec2 at);
    void dragB44(eng::Vec2 at);
    void dragWollyball(eng::Vec2 at);
    void releaseRoomTool(int code);
    // One move of a rubbing area over a group; true on the move that finishes it.
    bool rubGroup(bath::DirtGroup& group, const eng::Node* area, int arrows);
    void armArrows(const bath::DirtGroup& group, int count, bool show);
    void hideArrows(int count);
    void burstAt(eng::Vec2 at);

    // the close-ups
    void setFixturesShown(bool shown, float after);
    // The close-ups' table: the fixture that opens each, in the order they come.
    void buildDoors();

    bath::Room room_;
    bath::Toilet toilet_;
    bath::Mirror mirror_;
    bath::Sink sink_;
    bath::Tub tub_;
    // The close-ups' order and gates.
    CloseUps closeUps_;
    eng::Size visible_;
    Setting_Playarea* panel_ = nullptr;

    int touch_state = 0;
    int litter_left = bath::kLitterCount;
    int hint_index = 0;
};

namespace bath {
// What a lift does with a close-up's tools: the one held (by its code) goes back
// to the bathroom's rack.
std::function<void(int code)> backToRack(const BathRoom& room, std::initializer_list<std::pair<int, eng::Sprite*>> tools);
} // namespace bath

// What every close-up's steps share: the bathroom, its room (the marker and the
// arrows are the room's) and its finger, and the room's bursts and fixtures.
struct BathViewSteps {
    explicit BathViewSteps(BathRoom& bathroom);
    BathRoom& b;
    bath::Room& room_;
    int& touch_state;
    eng::Vec2 centre() const { return b.centre(); }
    void burstAt(eng::Vec2 at);
    void setFixturesShown(bool shown, float after);
};
