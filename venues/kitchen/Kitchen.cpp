#include "venues/kitchen/Kitchen.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/Design.h"
#include "frame/SettingsPanel.h"
#include "frame/Bursts.h"
#include "venues/kitchen/KitchenLayout.h"
#include "venues/cleaning/RoomSteps.h"

Kitchen* Kitchen::create() { return eng::makeAutoreleased<Kitchen>(); }

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ToLevelScreen, {60, 522.9999f}, {60, 400.99988f}};

bool Kitchen::init() {
    if (!SceneFrame::init()) return false;
    setName("Kitchen");
    Setting_Playarea* panel = addPlayareaPanel(this, setting_Kitchen);
    beginFrame();
    visible_ = ::visibleSize();

    buildRoom();
    buildDoors();
    toolBurst_ = addBurst(this, Burst::ToolComplete, 500);
    phaseBurst_ = addBurst(this, Burst::PhaseComplete, 500);

    listenToOneFinger({.down = [this](eng::Vec2 at) { return onFingerDown(at); },
                       .move = [this](eng::Vec2 at) { onFingerMove(at); },
                       .up = [this](eng::Vec2) { onFingerUp(); },
                       .downLog = "onTouchBegan touchLoc Vec2= %f, %f"});

    finishFrame(kFrame, panel);
    return true;
}

// The close-ups in their order, once the brush has scrubbed the room clean: each
// opens when the one before has led on, and never twice (its zone takes tag 1 as
// it opens). Each row also names its view's tools: a finger-down tries them
// after the view's zone, a move drags the one held, a lift puts it back where it
// waited. The rows are made in this order, which is also their sprites' order.
void Kitchen::buildDoors() {
    closeUps_ = CloseUps([this] { return room_.brush->getTag() == 1; },
                         {addSinkView(*this), addChimneyView(*this), addOvenView(*this)});
}

// ---- touch dispatch -----------------------------------------------------------------
// Every test runs on every finger-down, in the order the kitchen is played; where
// two hit, the later one decides what the finger holds.

bool Kitchen::onFingerDown(eng::Vec2 at) {
    touch_state = kIdle;
    pickRoomTools(at);
    closeUps_.press(at);
    return true;
}

void Kitchen::onFingerMove(eng::Vec2 at) {
    switch (touch_state) {
    case kSpray:
    case kSponge:
    case kCloth:
    case kBrush: moveRoomTool(at); break;
    default: closeUps_.drag(touch_state, at); break;
    }
}

// The close-ups' tools go back where they waited and leave touch_state alone:
// the next finger-down starts from idle anyway.
void Kitchen::onFingerUp() {
    switch (touch_state) {
    case kSpray:
    case kSponge:
    case kCloth:
    case kBrush: releaseRoomTool(); break;
    default: closeUps_.lift(touch_state); break;
    }
}

// ---- hints and bursts -------------------------------------------------------------------

// An arrow put out by a finished spot stays out when the others are armed again.
void Kitchen::armArrow(size_t j, eng::Vec2 over, float delay) {
    eng::Sprite* arrow = room_.arrows[j];
    const bool shown = arrow->isVisible();
    roomsteps::pointArrowAt(arrow, over + kitchen::kArrowAbove, delay);
    arrow->setVisible(shown);
}

void Kitchen::armArrowsOver(std::span<eng::Sprite* const> spots, float delay, bool show) {
    for (size_t i = 0; i < spots.size() && i < room_.arrows.size(); ++i) {
        if (show) room_.arrows[i]->setVisible(true);
        armArrow(i, spots[i]->getPosition(), delay);
    }
}

void Kitchen::putArrowOut(size_t i) {
    room_.arrows[i]->setScale(0);
    room_.arrows[i]->setVisible(false);
}

void Kitchen::hideArrows(size_t count) {
    for (size_t j = 0; j < count && j < room_.arrows.size(); ++j) {
        room_.arrows[j]->stopAllActions();
        room_.arrows[j]->setScale(0);
    }
}

void Kitchen::pointArrowAt(const eng::Sprite* target) {
    roomsteps::pointArrowAt(room_.arrows[0], target->getPosition() + kitchen::kArrowAbove, kitchen::kArrowToNextView);
}

bool Kitchen::meets(const eng::Node* a, const eng::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

void Kitchen::burstAt(eng::Vec2 at) {
    toolBurst_->setPosition(at);
    toolBurst_->resetSystem();
}
