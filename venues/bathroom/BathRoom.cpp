#include "venues/bathroom/BathRoom.h"

#include <cstdio>
#include <string>

#include "core/GameController.h"
#include "core/SceneIds.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "frame/Design.h"
#include "frame/SettingsPanel.h"
#include "frame/Bursts.h"
#include "venues/cleaning/CleaningVenue.h"
#include "venues/cleaning/RoomSteps.h"

using namespace bath;

namespace {

constexpr const char* kName = "BathRoom";

// The fixtures of the room, as points of the composition (fixture 1 first).
constexpr eng::Vec2 kFixtureAt[kFixtureCount] = {{268, 360}, {644, 367}, {840, 229}, {268, 360}, {194, 292},
                                                 {542, 447}, {542, 310}, {542, 131}, {781, 446}};

// Each close-up's row in the table (buildDoors).
constexpr size_t kToiletView = 0, kMirrorView = 1, kSinkView = 2, kTubView = 3;

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

} // namespace

BathRoom* BathRoom::create() { return createVenue<BathRoom>(); }

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ToLevelScreen, {60, 80}, {180, 80}};

bool BathRoom::init() {
    if (!SceneFrame::init()) return false;
    setName(kName);
    panel_ = addPlayareaPanel(this, setting_BathRoom);
    visible_ = ::visibleSize();
    beginFrame();

    buildRoom();
    buildDoors();

    listenToOneFinger({.down = [this](eng::Vec2 at) { return onFingerDown(at); },
                       .move = [this](eng::Vec2 at) { onFingerMove(at); },
                       .up = [this](eng::Vec2) { onFingerUp(); },
                       .downLog = "onTouchBegan touchLoc Vec2= %f, %f",
                       .downLogAfter = true});

    finishFrame(kFrame, panel_);
    return true;
}

void BathRoom::buildRoom() {
    const float w = visible_.width, h = visible_.height;
    const eng::Vec2 c = centre();
    const eng::Vec2 offRight{2 * w, h / 2};

    add("Toilet_bg.jpg", c);
    add("Toilet_bg.jpg", c - eng::Vec2(1024, 0))->setFlippedX(true);
    add("Toilet_bg.jpg", c + eng::Vec2(1024, 0))->setFlippedX(true);
    for (int i = 0; i < kFixtureCount; ++i)
        room_.fixtures[i] = add(numbered("Tool_BathRoom_%d.png", i + 1).c_str(), base(kFixtureAt[i].x, kFixtureAt[i].y));

    room_.litterHome = {c + eng::Vec2(100, -280), c + eng::Vec2(-350, 0), base(542, 131), c + eng::Vec2(-52, -20),
                        c + eng::Vec2(-300, -148)};
    for (int i = 0; i < kLitterCount; ++i)
        room_.litter[i] = add(numbered("BathRoom_%d.png", 27 + i).c_str(), room_.litterHome[i], 100);

    auto group = [&](DirtGroup& g, std::initializer_list<std::pair<int, eng::Vec2>> patches) {
        for (auto [n, at] : patches) g.sprites.push_back(add(numbered("BathRoom_%d.png", n).c_str(), at));
    };
    group(room_.b2, {{2, c + eng::Vec2(-320, 10)}, {3, c + eng::Vec2(320, 10)}});
    group(room_.b12, {{12, c + eng::Vec2(80, -124)}, {13, c + eng::Vec2(-62, -184)}});
    group(room_.b4, {{4, base(290, 370)}, {5, base(290, 420)}, {6, base(840, 229)}, {7, base(194, 292)}});
    group(room_.b201, {{201, c + eng::Vec2(380, 250)}, {202, c + eng::Vec2(-380, 250)}});
    room_.vacuumPatch = add("Vacume_BathRoom_4.png", base(542, 131));
    room_.marker = addHidden("showPoint.png", base(512, 420));

    room_.dropZone = add("demo.png", {120, 300});
    room_.dropZone->setOpacity(0);
    room_.binBack = add("dustbeen-2.png", {120, 200});
    room_.binFront = add("dustbeen-1.png", {120, 200}, 11);
    room_.counter = eng::Label::createWithBMFont("game_level_text.fnt", std::to_string(litter_left));
    room_.counter->setColor(eng::Color3B::blue());
    room_.counter->setPosition(120, 170);
    addChild(room_.counter, 12);
    room_.hand = add("hand.png", room_.litterHome[0] - eng::Vec2(0, 25), 20);
    room_.hand->setScale(0.6f);
    for (eng::Sprite*& a : room_.arrows) {
        a = addHidden("arrow.png", {});
        a->setRotation(270);
    }

    room_.b35 = add("BathRoom_35.png", offRight);
    room_.b36 = add("BathRoom_36.png", offRight);
    room_.b44 = add("BathRoom_44.png", offRight);
    room_.wollyball = add("Tools_Wollyball_4.png", offRight - eng::Vec2(0, 170));
    room_.vacuum = add("VacumeCleaner.png", offRight);
    room_.pipe = add("VacumeCleanerPipe.png", {2 * w, 2 * h});
    room_.spray = addHidden("BathRoom_42.png", {w + 420, h / 2 + 100});
    room_.sprayEmitter = eng::ParticleSystem::create("SprayToilet.plist");
    addChild(room_.sprayEmitter);
    room_.sprayEmitter->stopSystem();
    room_.b36Box = add("CloseNormal.png", offRight - eng::Vec2(0, 140), 1);
    room_.b35Box = addHidden("CloseNormal.png", {70, 300});
    room_.b44Box = add("demo1.png", offRight - eng::Vec2(0, 170));
    room_.vacuumBox = add("CloseNormal.png", room_.vacuum->getPosition() - eng::Vec2(300, 40));
    for (eng::Sprite* box : {room_.b36Box, room_.b35Box, room_.b44Box, room_.vacuumBox}) box->setOpacity(0);

    room_.phaseBurst = addBurst(this, Burst::PhaseComplete, 500);
    room_.toolBurst = addBurst(this, Burst::ToolComplete, 500);
    room_.nextArrow = add("Setting_Back.png", {w - 60, h - 60}, 300);
    room_.nextArrow->setRotation(180);

    startHandLoop();
}

std::function<void(int)> bath::backToRack(const BathRoom& room,
                                          std::initializer_list<std::pair<int, eng::Sprite*>> tools) {
    std::vector<std::pair<int, eng::Sprite*>> byCode(tools);
    const BathRoom* bathroom = &room;
    return [bathroom, byCode](int code) {
        for (auto [held, tool] : byCode)
            if (held == code) tool->setPosition(bathroom->rack());
    };
}

BathViewSteps::BathViewSteps(BathRoom& bathroom)
    : b(bathroom), room_(bathroom.room_), touch_state(bathroom.touch_state) {}
void BathViewSteps::burstAt(eng::Vec2 at) { b.burstAt(at); }
void BathViewSteps::setFixturesShown(bool shown, float after) { b.setFixturesShown(shown, after); }

// The close-ups in their order, once the wollyball has taken the last grime of
// the room: each opens when the one before has led on and never twice. The rows
// are made in this order, which is also their sprites' order.
// A finger-down tries the doors and tools in the order below, the room's own
// tools among them: each view's second pass comes after the room's tools, and a
// later hit decides what the finger holds. A move drags the held tool through
// its view, a lift puts it back on the rack.
void BathRoom::buildDoors() {
    closeUps_ = CloseUps(
        [this] { return room_.wollyball->getTag() == 1; },
        {addToiletView(*this), addMirrorView(*this), addSinkView(*this), addTubView(*this)},
        {{PressStep::Door, kTubView},
         {PressStep::Tools, kTubView},
         {PressStep::Door, kToiletView},
         {PressStep::Door, kMirrorView},
         {PressStep::Door, kSinkView},
         {PressStep::Tools, kSinkView},
         {PressStep::Tools, kMirrorView},
         {PressStep::Tools, kToiletView},
         {PressStep::RoomTools},
         {PressStep::LateTools, kToiletView},
         {PressStep::LateTools, kMirrorView},
         {PressStep::LateTools, kSinkView}});
}

// ---- touch dispatch ---------------------------------------------------------

// The next arrow, then every test in the close-ups' order (buildDoors), with no
// early exit: a later hit decides what the finger holds. Every box test uses the
// finger in the layer's own frame and skips nodes at scale 0 (parked tools,
// closed views).
bool BathRoom::onFingerDown(eng::Vec2 at) {
    touch_state = kIdle;
    tapNextArrow(at);
    closeUps_.press(at, [this](eng::Vec2 p) { pickRoomTools(p); });
    return true;
}

// Live once the bathtub is finished and its closing shrink is over. The new
// scene replaces this one at the start of the next frame, so the rest of this
// touch still runs on a live layer.
void BathRoom::tapNextArrow(eng::Vec2 at) {
    if (!roomsteps::touches(room_.nextArrow, at)) return;
    if (tub_.markerA->getTag() != 1 || tub_.grime->getNumberOfRunningActions() != 0) return;
    GameController::getInstance()->createScene(kSceneBathRoomDecoration, 0, 0);
}

void BathRoom::onFingerMove(eng::Vec2 at) {
    if (touch_state >= 0 && touch_state < kLitterCount) {
        dragLitter(touch_state, at);
        return;
    }
    switch (touch_state) {
    case kB35: dragB35(at); break;
    case kB36: dragB36(at); break;
    case kVacuum: dragVacuum(at); break;
    case kSpray: dragSpray(at); break;
    case kB44: dragB44(at); break;
    case kWollyball: dragWollyball(at); break;
    default: closeUps_.drag(touch_state, at); break;
    }
}

void BathRoom::onFingerUp() {
    const int held = touch_state;
    touch_state = kIdle;
    if (held >= 0 && held < kLitterCount) {
        releaseLitter(held);
        return;
    }
    // A close-up's scrub box stays where it is; the next pick brings it back.
    if (!closeUps_.lift(held)) releaseRoomTool(held);
}

void BathRoom::burstAt(eng::Vec2 at) {
    room_.toolBurst->setPosition(at);
    room_.toolBurst->resetSystem();
}

void BathRoom::setFixturesShown(bool shown, float after) {
    for (eng::Sprite* f : room_.fixtures) {
        if (after <= 0)
            f->setScale(shown ? 1 : 0);
        else if (shown)
            roomsteps::showAfter(after, {f});
        else
            roomsteps::hideAfter(after, {f});
    }
}
