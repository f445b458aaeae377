#include "venues/garage/Garage.h"

#include "core/GameController.h"
#include "core/SceneIds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "frame/Design.h"
#include "frame/SettingsPanel.h"
#include "venues/cleaning/VenueDef.h"

using cleaning::At;
using cleaning::C;
using cleaning::Place;

namespace {

constexpr const char* kTag = "Garage";

// An emitter riding on a tool, placed from the top-right corner of the tool's
// picture: the art puts it where the finger is.
struct EmitterDef {
    const char* file = nullptr;
    eng::Vec2 fromTopRight{};
    float rotation = 0;
    int z = 0;
};

struct PartDef {
    const char* picture = nullptr;  // nullptr: no such part
    int z = 0;
    Place start{};
    eng::Vec2 fromFinger{};         // where it is drawn while the finger holds the station
    EmitterDef emitter{};
    const char* builtLog = nullptr;    // debug lines once it (and its emitter) are built
    const char* emitterLog = nullptr;
};

enum class Work {
    RubDirt,  // every move with contact takes 2 off its dirt layer's opacity
    FillBar,  // every move, touching the car or not, adds 1 % to the bar
};

// What the progress bar does when the station is finished.
enum class BarAtEnd { Untouched, ShowsLater, SlidesAway };

struct StationDef {
    const char* button = nullptr;
    int buttonZ = 0;
    PartDef rider{};            // created before the tool, follows beside it (the polisher's spray)
    PartDef tool{};
    Work work = Work::RubDirt;
    int dirtLayer = 0;          // RubDirt: 1 or 2
    bool takenByTool = false;   // the brush is taken itself; the others through their buttons
    bool marksDone = true;      // the station's flag gets tag 1 at its end
    bool restartsBar = false;   // every press starts the bar again at 0 %
    bool spins = false;         // every move restarts the tool's spin
    bool hiddenAtEnd = false;   // the tool is stopped and hidden at its end (else shrunk away)
    bool burstAtCentre = true;  // the tool-complete burst plays at the centre at its end
    BarAtEnd bar = BarAtEnd::Untouched;
    float handOver = 0.2f;      // seconds before its button rolls out and the next rolls in
    bool stopsOwnButton = false;
    bool stopsNextButton = false;
};

const StationDef kStations[Garage::kStationCount] = {
    // The brush waits on the row and is taken itself; its end leaves no flag
    // (nothing else ever brings it back: it is shrunk away).
    {.button = "brush-btn.png",
     .tool = {.picture = "brush-use.png", .z = 101, .start = At(0.5f, 0, 0, Garage::kRowY)},
     .dirtLayer = 2,
     .takenByTool = true,
     .marksDone = false,
     .burstAtCentre = false},
    {.button = "water-sprey-btn.png",
     .buttonZ = 12,
     .tool = {.picture = "water-sprey-use.png",
              .z = 12,
              .start = C(0, 0),
              .fromFinger = {760, -90},
              .emitter = {"WaterparSpray.plist", {-1710, -20}, 0, 12}},
     .dirtLayer = 1,
     .bar = BarAtEnd::ShowsLater},
    {.button = "dryer-btn.png",
     .buttonZ = 12,
     .tool = {.picture = "dryer-1.png",
              .z = 12,
              .start = C(0, 0),
              .fromFinger = {860, -90},
              .emitter = {"drier.plist", {-1750, -40}, -90, 12},
              .builtLog = "5",
              .emitterLog = "6"},
     .work = Work::FillBar,
     .bar = BarAtEnd::SlidesAway,
     .handOver = 2,
     .stopsNextButton = true},
    {.button = "clean-btn.png",
     .rider = {.picture = "ToolCarShine1.png",
               .z = 1,
               .start = At(2, 0, 0, Garage::kRowY),
               .fromFinger = {750, -50},
               .emitter = {"CarShiner.plist", {-1554, -30}, -90, 0}},
     .tool = {.picture = "ToolCarShine.png", .start = At(2, 0, 0, Garage::kRowY)},
     .work = Work::FillBar,
     .restartsBar = true,
     .spins = true,
     .hiddenAtEnd = true,
     .bar = BarAtEnd::SlidesAway,
     .handOver = 2,
     .stopsOwnButton = true},
};

constexpr float kRollSeconds = 3;
constexpr float kRollDegrees = 1080;
constexpr float kBarShowsAfter = 3.2f;
constexpr float kSpinSeconds = 2;
constexpr unsigned kSpinTurns = 4294967295u;

const StationDef& def(Garage::Station s) { return kStations[s]; }

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 at, int z = 0) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// The box test of a tap. A node shrunk to nothing covers no point: a tool that
// waits at scale 0 to be shown cannot be taken (nor its waiting be stopped).
bool tapHits(const eng::Node* node, eng::Vec2 at) {
    return node && node->getScaleX() != 0 && node->getScaleY() != 0 && node->getBoundingBox().containsPoint(at);
}

} // namespace

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ToLevelScreen, {60, 548.000366f}, {60, 448.000366f}};

bool Garage::init() {
    if (!SceneFrame::init()) return false;
    setName("Garage");
    panel_ = addPlayareaPanel(this, setting_Garage);
    touch_state = kBuilt;
    eng::logPrint(eng::LogPriority::Debug, kTag, "garage ivew start");
    beginFrame();
    readVisibleArea();

    addBackground();
    addStations();
    addProgressBar();
    eng::logPrint(eng::LogPriority::Debug, kTag, "garage 10");
    tableStations();

    // The car wash's finger: no line on a press, one on a lift; a lifted tool
    // goes back to the row (touch_state kReleased) and a cancelled touch leaves
    // it where it was. Its buttons turn as they roll: a press is taken on their box.
    touchLogLine = nullptr;
    liftLogLine = "onTouchended touchLoc Vec2= %f, %f";
    releasedState = kReleased;
    heldToolOnTop = false;
    takesByBox = true;
    cancelPutsToolAway = false;
    beforePress = [this](eng::Vec2 at) { tapNextArrow(at); };
    listenForTouches();

    finishFrame(kFrame, panel_);
    return true;
}

void Garage::addBackground() {
    const eng::Vec2 c = centre();
    addSprite(this, "car-view_bg.jpg", c);
    addSprite(this, "car-view_bg.jpg", c - eng::Vec2(1024, 0))->setFlippedX(true);
    addSprite(this, "car-view_bg.jpg", c + eng::Vec2(1024, 0))->setFlippedX(true);
    car_ = addSprite(this, "car-use.png", c + eng::Vec2(0, 100));
    addSprite(this, "tyre.png", c + eng::Vec2(227, -39));
    addSprite(this, "tyre.png", c + eng::Vec2(-219, -39));
    dirt1_ = addSprite(this, "dasek1.png", c + eng::Vec2(0, 80), 11);
    dirt2_ = addSprite(this, "dasek2.png", c + eng::Vec2(0, 80), 11);
}

void Garage::addStations() {
    const eng::Size visible = visibleArea();
    auto addPart = [&](const PartDef& part) -> eng::Sprite* {
        if (!part.picture) return nullptr;
        eng::Sprite* sprite = addSprite(this, part.picture, part.start.in(visible), part.z);
        sprite->setScale(0);
        if (part.builtLog) eng::logPrint(eng::LogPriority::Debug, kTag, "%s", part.builtLog);
        if (const EmitterDef& e = part.emitter; e.file) {
            eng::ParticleSystem* emitter = eng::ParticleSystem::create(e.file);
            const eng::Size size = sprite->getContentSize();
            emitter->setPosition(size.width + e.fromTopRight.x, size.height + e.fromTopRight.y);
            emitter->setRotation(e.rotation);
            sprite->addChild(emitter, e.z);
            if (part.emitterLog) eng::logPrint(eng::LogPriority::Debug, kTag, "%s", part.emitterLog);
        }
        return sprite;
    };
    for (int i = 0; i < kStationCount; ++i) {
        const StationDef& d = kStations[i];
        buttons_[i] = addSprite(this, d.button, {2 * visible.width, kRowY}, d.buttonZ);
        if (eng::Sprite* rider = addPart(d.rider)) polisherSpray_ = rider;
        tools_[i] = addPart(d.tool);
    }
    rollIn(buttons_[Brush], 0);
    tools_[Brush]->runAction(eng::Sequence::create(eng::DelayTime::create(3), eng::ScaleTo::create(0, 1)));

    nextArrow_ = addSprite(this, "Setting_Back.png", {visible.width - 60, visible.height - 60}, 300);
    nextArrow_->setRotation(180);
}

void Garage::addProgressBar() {
    const eng::Size visible = visibleArea();
    progressFrame_ = addSprite(this, "steam_progress.png", {visible.width * 0.9f, visible.height / 2 + 51.2f});
    progressFrame_->setScale(0);
    progressBar_ = eng::ProgressTimer::create(eng::Sprite::create("steam_progress_bar.png"));
    progressBar_->setType(eng::ProgressTimer::Type::Bar);
    progressBar_->setMidpoint({1, 0});
    progressBar_->setBarChangeRate({0, 1});
    progressBar_->setPercentage(0);
    progressBar_->setPosition(visible.width * 0.899f, visible.height / 2 + 23.552f);
    // Hidden like its frame until the dryer comes: an empty bar is no use on screen.
    progressBar_->setScale(0);
    addChild(progressBar_, 0);
    addBursts(500);
}

// Each station as a row of the tool bar, in the order they come.
void Garage::tableStations() {
    phases_.clear();
    for (int i = 0; i < kStationCount; ++i) {
        const Station s = Station(i);
        const StationDef& d = kStations[i];
        cleaning::ToolBarPhase row{
            .button = buttons_[i],
            .tool = tools_[i],
            .takenByTool = d.takenByTool,
            .rider = d.rider.picture ? polisherSpray_ : nullptr,
            .riderFromFinger = d.rider.fromFinger,
            // A layer of dirt says the rubbing is done; the bar's stations say it on their tool.
            .doneMark = d.work == Work::RubDirt ? dirtOf(s) : nullptr,
            .toolFromFinger = d.tool.fromFinger,
            .rule = cleaning::kWashingAway,
            .marksDone = d.marksDone,
            .hidesToolAtEnd = d.hiddenAtEnd,
            .burstAtEnd = d.burstAtCentre,
            .onDone = [this, s] { afterStation(s); },
            .onLift = [this, s] { putToolAway(s); },
        };
        if (d.work == Work::RubDirt) {
            row.patches = {dirtOf(s)};
        } else {
            row.onMove = [this, s] { return fillBar(s); };
        }
        if (d.restartsBar) row.onPress = [this] { restartBar(); };
        phases_.push_back(std::move(row));
    }
}

// ---- buttons ------------------------------------------------------------------

void Garage::rollIn(eng::Node* button, float delay) {
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::MoveTo::create(kRollSeconds, {visibleArea().width / 2, kRowY}),
                           eng::RotateBy::create(kRollSeconds, kRollDegrees))));
}

void Garage::rollOut(eng::Node* button, float delay) {
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::MoveTo::create(kRollSeconds, {visibleArea().width / 2 - 1024, kRowY}),
                           eng::RotateBy::create(kRollSeconds, kRollDegrees))));
}

// ---- the stations at work -------------------------------------------------------

eng::Sprite* Garage::dirtOf(Station s) const {
    switch (def(s).dirtLayer) {
        case 1: return dirt1_;
        case 2: return dirt2_;
        default: return nullptr;
    }
}

// The next scene only replaces this one at the start of the next frame.
void Garage::tapNextArrow(eng::Vec2 at) {
    if (tapHits(nextArrow_, at) && tools_[Polisher]->getTag() == 1)
        GameController::getInstance()->createScene(kSceneCarDecoration, 0, 0);
}

// Every press of the polisher starts the bar again at 0 %.
void Garage::restartBar() {
    const eng::Size visible = visibleArea();
    progressFrame_->setScale(1);
    progressBar_->setScale(1);
    progressBar_->setPercentage(0);
    progressFrame_->setPosition(visible.width * 0.9f, visible.height / 2 + 51.2f);
    progressBar_->setPosition(visible.width * 0.899f, visible.height / 2 + 23.552f);
}

bool Garage::fillBar(Station s) {
    progressBar_->setPercentage(progressBar_->getPercentage() + kBarStep);
    if (def(s).spins) {
        eng::Sprite* tool = tools_[s];
        tool->stopAllActions();
        tool->runAction(eng::Repeat::create(eng::RotateBy::create(kSpinSeconds, kRollDegrees), kSpinTurns));
    }
    return progressBar_->getPercentage() == 100;
}

// What follows a station's end on the tool bar: the bar, and the next button.
void Garage::afterStation(Station s) {
    const StationDef& d = def(s);
    switch (d.bar) {
        case BarAtEnd::Untouched: break;
        case BarAtEnd::ShowsLater: showBar(); break;
        case BarAtEnd::SlidesAway: sendBarAway(); break;
    }
    if (d.stopsOwnButton) buttons_[s]->stopAllActions();
    rollOut(buttons_[s], d.handOver);
    if (s + 1 < kStationCount) {
        eng::Sprite* next = buttons_[s + 1];
        if (d.stopsNextButton) next->stopAllActions();
        rollIn(next, d.handOver);
    } else {
        celebrate();
    }
}

void Garage::showBar() {
    for (eng::Node* part : {static_cast<eng::Node*>(progressFrame_), static_cast<eng::Node*>(progressBar_)})
        part->runAction(eng::Sequence::create(eng::DelayTime::create(kBarShowsAfter), eng::ScaleTo::create(0, 1)));
}

void Garage::sendBarAway() {
    for (eng::Node* part : {static_cast<eng::Node*>(progressFrame_), static_cast<eng::Node*>(progressBar_)}) {
        part->stopAllActions();
        part->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::MoveBy::create(1.5f, {500, 0}),
                                              eng::ScaleTo::create(0, 0)));
    }
}

void Garage::celebrate() {
    playPhaseCompleteBurst(2);
    scheduleOnce([this](float dt) { ComleteView(dt); }, 1, "ComleteView");
}

// A lifted tool goes back to the row: the brush waits there to be taken again;
// the others come back through their buttons.
void Garage::putToolAway(Station s) {
    const StationDef& d = def(s);
    const eng::Vec2 rest{visibleArea().width / 2, kRowY};
    tools_[s]->stopAllActions();
    tools_[s]->setPosition(rest);
    if (!d.takenByTool) tools_[s]->setVisible(false);
    if (polisherSpray_ && d.rider.picture) {
        polisherSpray_->stopAllActions();
        polisherSpray_->setPosition(rest);
        polisherSpray_->setVisible(false);
    }
}
