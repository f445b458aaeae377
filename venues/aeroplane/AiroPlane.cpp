#include "venues/aeroplane/AiroPlane.h"

#include <cstdio>

#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "frame/Design.h"
#include "frame/SettingsPanel.h"

using namespace cleaning;

namespace {

// Wet patches and dust layers: x from the left edge of the composition, y as it stands.
constexpr float kPatchX[9] = {155, 253, 286, 461, 432, 813, 661, 646, 523};
constexpr float kPatchY[9] = {397, 480, 319, 533, 406, 483, 419, 346, 404};
constexpr float kDustX[9] = {105, 258, 294, 473, 402, 597, 504, 736, 877};
constexpr float kDustY[9] = {385, 459, 332, 519, 357, 381, 229, 345, 454};
// Cracks: x of the composition, y as it stands.
constexpr float kCrackX[4] = {290, 582, 490, 772};
constexpr float kCrackY[4] = {497, 415, 337, 502};
// From the centre: nets "dask_10..12.png", puddles "dask_6..9.png".
constexpr eng::Vec2 kNetAt[3] = {{-23, -157}, {-102, 23}, {270, -48}};
constexpr eng::Vec2 kPuddleAt[4] = {{-371, -296}, {-199, -302}, {138, -290}, {277, -317}};

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

} // namespace

AiroPlane* AiroPlane::create() { return eng::makeAutoreleased<AiroPlane>(); }

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ToLevelScreen, {60, 351}, {60, 203}};

bool AiroPlane::init() {
    if (!SceneFrame::init()) return false;
    setName("AiroPlane");
    touchLogLine = "onTouchMoved location Vec2 = %f, %f";
    Setting_Playarea* panel = addPlayareaPanel(this, setting_AiroPlane);
    beginFrame();
    readVisibleArea();
    w = visibleArea().width;
    h = visibleArea().height;
    const eng::Vec2 c = centre();

    addBackground();
    plane_sprite = add("airoplane.png", c);
    for (size_t i = 0; i < nets.size(); ++i) nets[i] = add(numbered("dask_%d.png", 10 + int(i)), c + kNetAt[i]);

    timer_label = eng::Label::createWithTTF("0:0", "Marker Felt.ttf", 24);
    timer_label->setPosition(w / 2, h / 2 + 200);
    timer_label->setColor(eng::Color3B::blue());
    addChild(timer_label, 1);
    schedule([this](float dt) { TimerMethode(dt); }, 0.01f, "TimerMethode");

    for (size_t k = 0; k < wet_patches.size(); ++k) {
        wet_patches[k] = add(numbered("WaterDry%d.png", int(k) + 1), {w / 2 - 512 + kPatchX[k], kPatchY[k]});
        wet_patches[k]->setOpacity(0);
    }
    for (size_t k = 0; k < dust_layers.size(); ++k)
        dust_layers[k] = add(numbered("DustLayer%d.png", int(k) + 1), {w / 2 - 512 + kDustX[k], kDustY[k]});

    addToolBar();
    addTools();

    for (size_t k = 0; k < cracks.size(); ++k)
        cracks[k] = add(numbered("Crack%d.png", int(k) + 1), {w / 1024 * kCrackX[k], kCrackY[k]});
    for (size_t i = 0; i < puddles.size(); ++i) {
        puddles[i] = add(numbered("dask_%d.png", 6 + int(i)), c + kPuddleAt[i]);
        puddles[i]->setScale(0);
    }
    puddle_scrub_box = add("demo1.png", puddle_button->getPosition(), 1);
    puddle_scrub_box->setScale(0);
    puddle_scrub_box->setRotation(60);
    puddle_scrub_box->setOpacity(0);

    tablePhases();
    listenForTouches();

    finishFrame(kFrame, panel);
    return true;
}

void AiroPlane::addBackground() {
    add("airoplane-view bg.jpg", centre());
    for (float dx : {-1024.f, 1024.f}) add("airoplane-view bg.jpg", {w / 2 + dx, h / 2})->setFlippedX(true);
}

// Left to right: shower, dryer, puddle, net, scratch.
void AiroPlane::addToolBar() {
    const float y = h / 2 + 270;
    shower_button = add("clean-tool-2-btn.png", {w / 2 - 300, y});
    dryer_button = add("clean-tool-1-btn.png", {w / 2 - 150, y});
    scratch_button = add("screch-remover-btn.png", {w / 2 + 362, y});
    puddle_button = add("BtnPuddle.png", {w / 2 + 50, y});
    net_button = add("BtnNetRemover.png", {w / 2 + 212, y});
}

// Every tool waits at scale 0 until its button brings it out.
void AiroPlane::addTools() {
    auto hiddenTool = [this](const char* file, eng::Vec2 at) {
        eng::Sprite* tool = add(file, at, 10);
        tool->setScale(0);
        return tool;
    };
    // The emitters ride on their tools, placed in the tool's own frame.
    auto emitterOn = [](eng::Sprite* tool, const char* file, eng::Vec2 fromMiddle) {
        eng::ParticleSystem* emitter = eng::ParticleSystem::create(file);
        const eng::Size size = tool->getContentSize();
        emitter->setPosition(size.width / 2 + fromMiddle.x, size.height / 2 + fromMiddle.y);
        tool->addChild(emitter, 12);
        return emitter;
    };

    shower_tool = hiddenTool("clean-tool-2.png", {w / 2 + 700, h / 2});
    net_tool = hiddenTool("Tools_Wollyball_3.png", {});
    addBursts(500);
    dryer_tool = hiddenTool("clean-tool-1.png", dryer_button->getPosition());
    dryer_scrub_box = add("demo.png", dryer_tool->getPosition());
    dryer_scrub_box->setScale(0);
    dryer_scrub_box->setOpacity(0);
    scratch_tool = hiddenTool("screch-remover.png", scratch_button->getPosition());
    scratch_sparks = emitterOn(scratch_tool, "ScratchRemover.plist", {-20, 100});
    puddle_tool = hiddenTool("Tools_Wollyball_1.png", puddle_button->getPosition());
    shower_spray = emitterOn(shower_tool, "ShowerAiroplane.plist", {-610, 330});
}

void AiroPlane::tablePhases() {
    auto all = [](const auto& sprites) { return std::vector<eng::Sprite*>(sprites.begin(), sprites.end()); };
    phases_.resize(kPhaseCount);
    // Washing: the big shower hangs below and right of the finger; it waits off
    // to the bottom right until the first move. Its press starts the stopwatch.
    phases_[Shower] = {
        .button = shower_button,
        .tool = shower_tool,
        .pickedUpAt = eng::Vec2(w / 2 + 1000, h / 2 - 400),
        .toolFromFinger = {580, -320},
        .patches = all(wet_patches),
        .rule = kWetting,
        .onPress = [this] { timer_label->setTag(1); },
        .onDone = [this] {
            for (eng::Sprite* p : puddles) p->runAction(eng::ScaleTo::create(2, 1));
        },
    };
    // Drying waits until the puddles the washing left have grown to full size;
    // the blowing area sits up-left of the finger. Dry patches take the dust with them.
    phases_[Dryer] = {
        .button = dryer_button,
        .tool = dryer_tool,
        .scrubBox = dryer_scrub_box,
        .doneMark = dryer_button,
        .alsoWaitsFor = [this] { return puddles[0]->getScale() == 1.0f; },
        .pickedUpAt = eng::Vec2(w / 2 + 400, h / 2),
        .scrubBoxFromFinger = {-110, 125},
        .scrubBoxRotation = -60.f,
        .patches = all(wet_patches),
        .rule = kDrying,
        .onDone = [this] {
            for (eng::Sprite* d : dust_layers) d->setScale(0);
        },
    };
    phases_[PuddleTool] = {
        .button = puddle_button,
        .tool = puddle_tool,
        .scrubBox = puddle_scrub_box,
        .scrubBoxFromFinger = {0, -140},
        .patches = all(puddles),
        .rule = kRubbingAway,
    };
    phases_[NetTool] = {
        .button = net_button,
        .tool = net_tool,
        .patches = all(nets),
        .rule = kRubbingAway,
    };
    // The last crack stops the stopwatch (it reads the scratch tool's tag).
    phases_[ScratchTool] = {
        .button = scratch_button,
        .tool = scratch_tool,
        .patches = all(cracks),
        .rule = kRubbingAway,
        .onDone = [this] { playPhaseCompleteBurst(2); },
    };
}

// Runs from the first shower press until the last crack; the last text stays.
void AiroPlane::TimerMethode(float dt) {
    if (timer_label->getTag() != 1 || scratch_tool->getTag() == 1) return;
    elapsed_seconds += dt;
    if (elapsed_seconds >= 60) {
        elapsed_seconds = 0;
        ++elapsed_minutes;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d : %0.2f", elapsed_minutes, double(elapsed_seconds));
    timer_label->setString(text);
}
