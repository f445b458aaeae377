/*
 * Builds the five-button settings panel and carries out what its buttons do. The init of either
 * panel class picks a fan direction and calls initPanel, which stacks the buttons on one spot and
 * tags them; from then on a tap goes through panel_clicked, which branches on the tag. Folding is
 * the opening move negated, so the direction must stay the same while a panel is open. The sound
 * state is one global: a new panel takes its icon and volumes from it, and the sound button flips
 * it. The way to the level screen goes through the host's back dialog and a poll for its answer.
 */
#include "frame/SettingsPanel.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "bridge/AdmobHelper.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "frame/Destinations.h"
#include "frame/SceneWithLayer.h"

int setting_panel_open_mode = 0;
bool is_music_on = true;

Setting_Playarea* setting_AiroPlane = nullptr;
Setting_Playarea* setting_BasketBall = nullptr;
Setting_Playarea* setting_BathRoom = nullptr;
Setting_Playarea* setting_BathRoomDecoration = nullptr;
Setting_Playarea* setting_BedRoom = nullptr;
Setting_Playarea* setting_CarDecoration = nullptr;
Setting_Playarea* setting_ClubHouse = nullptr;
Setting_Playarea* setting_Cricket = nullptr;
Setting_Playarea* setting_Farm = nullptr;
Setting_Playarea* setting_FootBall = nullptr;
Setting_Playarea* setting_Garage = nullptr;
Setting_Playarea* setting_Garden = nullptr;
Setting_Playarea* setting_Gym = nullptr;
Setting_Playarea* setting_House = nullptr;
Setting_Playarea* setting_Kitchen = nullptr;
Setting_Playarea* setting_LevelScreen = nullptr;
Setting_Playarea* setting_PlayGround = nullptr;
Setting_Playarea* setting_Swiming = nullptr;
Setting_Playarea* setting_Theater = nullptr;
Baby_setting_panel* setting_MainScreen = nullptr;

namespace {

constexpr const char* kLogTag = "SettingsPanel";
constexpr const char* kSoundOn = "Setting_Sound-On.png";
constexpr const char* kSoundOff = "Setting_Sound-Off.png";

// Button indices in member order; the tag is the index + 1.
enum : int { kSettings = 0, kSecond = 1, kSound = 2, kMore = 3, kShare = 4 };

void playTap() { eng::audioEngine().playEffect("Tap.mp3", false, 1.0f, 0.0f, 1.0f); }

// A pulse: scale-to steps of (seconds, factor of the button's own scale).
void pulse(eng::Node* button, std::initializer_list<std::pair<float, float>> steps) {
    // ScaleTo sets an absolute scale, so each factor is multiplied by the button's normal scale:
    // in a 2048 x 1536 window the base is 2 and a factor of 0.9 means 1.8. A pulse has to end on
    // factor 1.0, or the button keeps the wrong size.
    float base = buttonScale();
    std::vector<eng::FiniteTimeAction*> actions;
    for (const auto& [seconds, factor] : steps) actions.push_back(eng::ScaleTo::create(seconds, base * factor));
    button->runAction(eng::Sequence::create(std::move(actions)));
}

// The volumes of sound on (music kept low under the effects) and sound off.
void applySoundVolumes(bool on) {
    eng::AudioEngine& audio = eng::audioEngine();
    audio.setEffectsVolume(on ? 1.0f : 0);
    // Music is muted, not stopped, so turning sound on again only needs the volume.
    audio.setBackgroundMusicVolume(on ? 0.3f : 0);
}

void pulseTwoStep(eng::Node* button) { pulse(button, {{0.2f, 0.9f}, {0.2f, 1.0f}}); }
void pulseThreeStep(eng::Node* button) { pulse(button, {{0.3f, 0.5f}, {0.3f, 1.2f}, {0.2f, 1.0f}}); }

} // namespace

// Call it from init, after the base layer's init: it adds children, and it asks isMainScreenPanel,
// which is pure virtual here and so cannot be called from the base constructor.
bool SettingsPanel::initPanel() {
    buttonCount = 5;
    bool mainScreen = isMainScreenPanel();
    const char* files[5] = {"Setting_Setting.png", mainScreen ? "Setting_Rate-Us.png" : "Setting_Menu.png",
                            is_music_on ? kSoundOn : kSoundOff, "Setting_More.png", "Setting_Share.png"};
    // The settings button comes last, so it lies on top of the folded stack.
    const int playareaOrder[5] = {kSecond, kSound, kMore, kShare, kSettings};
    const int mainScreenOrder[5] = {kSecond, kSound, kShare, kMore, kSettings};
    const int* order = mainScreen ? mainScreenOrder : playareaOrder;

    for (int n = 0; n < 5; ++n) {
        // The order array decides only what is added first; i stays the member index, so
        // buttons[kSound] is the sound button whichever order was used.
        int i = order[n];
        eng::MenuItemImage* item =
            eng::MenuItemImage::create(files[i], files[i], [this](eng::Ref* sender) { panel_clicked(sender); });
        eng::Menu* menu = item ? eng::Menu::createWithItem(item) : nullptr;
        // Catches a failed item as well as a failed menu. The slot then stays nullptr, which is
        // why the loops over menus test each entry.
        if (!menu) {
            eng::logPrint(eng::LogPriority::Error, kLogTag, "could not make the %s button", files[i]);
            continue;
        }
        item->setScale(buttonScale());
        item->setTag(i + 1);
        menu->setPosition(designPoint(100, 100));
        addChild(menu, 100);
        buttons[i] = item;
        menus[i] = menu;
    }

    // Applied when sound is off too, so that a panel built after muting keeps the game silent.
    applySoundVolumes(is_music_on);
    if (is_music_on) eng::audioEngine().resumeBackgroundMusic();

    // Touches are taken but do nothing: the handlers keep the defaults.
    setTouchEnabled(true);
    return true;
}

void SettingsPanel::panel_desable(float) {
    for (eng::Menu* menu : menus)
        if (menu) menu->setEnabled(false);
}

void SettingsPanel::panel_enable(float) {
    for (eng::Menu* menu : menus)
        if (menu) menu->setEnabled(true);
}

void SettingsPanel::panel_clicked(eng::Ref* sender) {
    // For a second after any tap the buttons ignore taps, so a fan is not reversed half-way.
    panel_desable(0);
    // Scheduled before the switch, so the early return for an unknown fan direction still gets its
    // buttons back.
    scheduleOnce([this](float dt) { panel_enable(dt); }, 1.0f, "panel_enable");
    playTap();

    auto* button = dynamic_cast<eng::Node*>(sender);
    // A null sender, or one that is no node, gives tag 0, which no button has: the tap sounds and
    // nothing else happens.
    int tag = button ? button->getTag() : 0;
    bool mainScreen = isMainScreenPanel();

    switch (tag) {
    case 1: {
        isOpen = !isOpen;
        eng::Size win = winSize();
        // The step from one button to the next, scaled to the window: in mode 3 a 2048 wide window
        // gives {200, 0}.
        eng::Vec2 unit;
        switch (fanMode()) {
        case 1: unit = {0, -100 * win.height / 768}; break;
        case 2: unit = {0, 100 * win.height / 768}; break;
        case 3: unit = {100 * win.width / 1024, 0}; break;
        case 4: unit = {-100 * win.width / 1024, 0}; break;
        default: return;  // no direction: the state flips, nothing moves
        }
        if (!isOpen) unit = {-unit.x, -unit.y};
        // Button k travels k steps, so the settings button (k = 0) stays put. With a step of 100
        // the others move 100, 200, 300 and 400, taking 0.7, 0.9, 1.1 and 1.3 s.
        for (int k = 0; k < buttonCount && k < 5; ++k) {
            if (!menus[k]) continue;
            eng::Vec2 by{unit.x * float(k), unit.y * float(k)};
            menus[k]->runAction(eng::Sequence::create(
                eng::DelayTime::create(0), eng::EaseBackOut::create(eng::MoveBy::create(0.5f + 0.2f * float(k), by))));
        }
        break;
    }
    case 2:
        if (mainScreen) {
            pulseThreeStep(button);
            AdmobHelper::rateUs();
        } else if (auto* playarea = dynamic_cast<Setting_Playarea*>(this)) {
            pulseTwoStep(button);
            // The 0.5 s wait lets the 0.4 s pulse finish before the host's dialog is asked for.
            scheduleOnce([playarea](float dt) { playarea->goto_levelScreen(dt); }, 0.5f, "goto_levelScreen");
        }
        break;
    case 3: {
        if (mainScreen) pulseThreeStep(button);
        else pulseTwoStep(button);
        is_music_on = !is_music_on;
        // The sound button may be missing if its picture failed; the state and the volumes change
        // all the same.
        if (auto* item = buttons[kSound]) {
            const char* icon = is_music_on ? kSoundOn : kSoundOff;
            item->setNormalImageFile(icon);
            item->setSelectedImageFile(icon);
        }
        applySoundVolumes(is_music_on);
        // Turning sound on is heard at once.
        if (is_music_on) playTap();
        break;
    }
    case 4:
        if (mainScreen) pulseThreeStep(button);
        else pulse(button, {{0.3f, 0.5f}, {0.3f, 1.0f}, {0.2f, 1.0f}});
        AdmobHelper::moreGames();
        break;
    case 5:
        if (mainScreen) playTap();
        pulse(button, {{0.2f, 0.5f}, {0.2f, 1.0f}});
        AdmobHelper::shareApp();
        break;
    default: break;
    }
}

Setting_Playarea* Setting_Playarea::create() { return eng::makeAutoreleased<Setting_Playarea>(); }

eng::Scene* Setting_Playarea::scene() { return sceneWithLayer<Setting_Playarea>(); }

bool Setting_Playarea::init() {
    if (!eng::Layer::init()) return false;
    setName("Setting_Playarea");
    // The direction is global, so creating a panel sets it back to "right" for the existing ones
    // as well.
    setting_panel_open_mode = 3;
    return initPanel();
}

// Read at tap time, so a mode written after init still takes effect.
int Setting_Playarea::fanMode() const { return setting_panel_open_mode; }

// Only asks the question. The poll scheduled here looks for the answer frame after frame and
// changes the scene once the host has confirmed.
void Setting_Playarea::goto_levelScreen(float) {
    AdmobHelper::keybackNativeAdDialog();
    schedule([this](float dt) { Setting_keyBackClicked1(dt); }, "Setting_keyBackClicked1");
}

void Setting_Playarea::Setting_keyBackClicked1(float) { leaveIfBackConfirmed(&createLevelScreenScene); }

Baby_setting_panel* Baby_setting_panel::create() { return eng::makeAutoreleased<Baby_setting_panel>(); }

eng::Scene* Baby_setting_panel::scene() { return sceneWithLayer<Baby_setting_panel>(); }

bool Baby_setting_panel::init() {
    if (!eng::Layer::init()) return false;
    setName("Baby_setting_panel");
    // Fans downwards; unlike the other panel's, this direction belongs to the instance.
    openMode = 1;
    return initPanel();
}

// On failure it returns nullptr and leaves the slot as it was. The slot does not own the panel;
// the scene does, as its parent.
Setting_Playarea* addPlayareaPanel(eng::Layer* scene, Setting_Playarea*& slot, float designX) {
    Setting_Playarea* panel = Setting_Playarea::create();
    if (!panel) {
        eng::logPrint(eng::LogPriority::Error, kLogTag, "could not make the settings panel");
        return nullptr;
    }
    slot = panel;
    // The buttons sit at design (100, 100) inside the panel, so with designX = -50 the stack lands
    // at (50, 700), near the top-left corner.
    panel->setPosition(designPoint(designX, 600));
    // z 500 puts the panel above the completion view's dimming button (z 100), so it can still be
    // tapped there.
    scene->addChild(panel, 500);
    return panel;
}
