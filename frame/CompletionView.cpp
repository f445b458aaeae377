// The celebration when a place is done: balloons, a cheer, the scene dimmed
// under a button that takes every tap, and the settings panel opened as the way on.

#include "bridge/AdmobHelper.h"
#include "bridge/HostFlags.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/SystemServices.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "frame/SceneFrame.h"
#include "frame/SettingsPanel.h"

namespace {

struct Balloons {
    const char* file;
    eng::Color3B colour;
    float designX;
};

constexpr Balloons kBalloons[] = {
    {"ballon_Red.plist", eng::Color3B::red(), 100},
    {"ballon_Green.plist", eng::Color3B::green(), 200},
    {"ballon_Purple.plist", eng::Color3B::magenta(), 300},
    {"ballon_Blue.plist", eng::Color3B::blue(), 400},
};

} // namespace

void SceneFrame::ComleteView(float) {
    eng::Size win = winSize();
    float sx = win.width / 1024, sy = win.height / 768;

    // Three completions in four ask for a full-screen ad.
    if ((eng::systemServices().nonDeterministicRandom() & 3u) != 0) AdmobHelper::showAdFullScreen();

    // As a tap on the settings button: a closed panel opens, an open one folds.
    if (Setting_Playarea* panel = config_.panel) panel->panel_clicked(panel->settingsButton());

    overlayLayer = eng::LayerColor::create(eng::Color4B{0, 0, 0, 0}, sx * 768, sy * 1024);
    if (overlayLayer) {
        overlayLayer->setPosition(0, 0);
        addChild(overlayLayer, 999);
    }

    eng::audioEngine().playEffect("cheering.mp3", false, 1.0f, 0.0f, 1.0f);

    for (const Balloons& b : kBalloons) {
        eng::ParticleSystem* emitter = eng::ParticleSystem::create(b.file);
        if (!emitter) continue;
        emitter->setScale(sx, sy);
        emitter->setColor(b.colour);
        emitter->setPosition(designPoint(b.designX, 0));
        addChild(emitter, 100);
    }

    dimmingButton = eng::MenuItemImage::create("black_bg.png", "black_bg.png",
                                               [this](eng::Ref* sender) { BlackBG_clicked(sender); });
    dimmingMenu = dimmingButton ? eng::Menu::createWithItem(dimmingButton) : nullptr;
    if (dimmingMenu) {
        dimmingButton->setScale(sx + sy);
        dimmingButton->setOpacity(150);
        dimmingMenu->setPosition(0, 0);
        addChild(dimmingMenu, 100);
    } else {
        eng::logPrint(eng::LogPriority::Error, "SceneFrame", "could not make the dimming button");
    }

    if (!Is_App_Rated) AdmobHelper::RateUS_PopUp();
}

// Only there so that the dimming button takes the taps meant for the scene below.
void SceneFrame::BlackBG_clicked(eng::Ref*) {}
