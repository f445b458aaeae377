#include "frame/SceneFrame.h"

#include <cmath>
#include <memory>

#include "bridge/AdmobHelper.h"
#include "bridge/HostFlags.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "frame/Destinations.h"

namespace {
constexpr const char* kLogTag = "SceneFrame";
// The most room a banner may take: half the height of the screen.
constexpr float kSmallestBannerFactor = 0.5f;
}

bool leaveIfBackConfirmed(const std::function<eng::Scene*()>& destination) {
    // exchange: the host's thread only ever sets the flag, and of two polls in one
    // frame only the first sees it.
    if (!Is_keyBackClicked.exchange(false)) return false;
    eng::Scene* next = destination ? destination() : nullptr;
    if (!next) {
        eng::logPrint(eng::LogPriority::Error, kLogTag, "back confirmed but the destination scene could not be built");
        return true;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.3f, next));
    return true;
}

void SceneFrame::beginFrame() { setAnchorPoint({0.5f, 1.0f}); }

void SceneFrame::finishFrame(const FrameLayout& layout, Setting_Playarea* panel) {
    SceneFrameConfig config;
    config.back = layout.back;
    config.moreGamesAt = designPoint(layout.moreGames.x, layout.moreGames.y);
    config.rateUsAt = designPoint(layout.rateUs.x, layout.rateUs.y);
    config.panel = panel;
    finishFrame(config);
}

void SceneFrame::finishFrame(const SceneFrameConfig& config) {
    config_ = config;

    // The keypad listener and a keyboard listener of our own both lead to
    // onKeyReleased, so each release arrives twice.
    setKeypadEnabled(true);
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode key, eng::Event* event) { onKeyReleased(key, event); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

    scheduleOnce([this](float dt) { delay_5_second(dt); }, 0, "delay_5_second");

    auto addButton = [this](const char* file, eng::MenuItem::Callback callback, eng::Vec2 at,
                            eng::MenuItemImage*& item, eng::Menu*& menu) {
        item = eng::MenuItemImage::create(file, file, std::move(callback));
        if (!item) {
            eng::logPrint(eng::LogPriority::Error, kLogTag, "could not make the %s button", file);
            return;
        }
        item->setScale(buttonScale());
        menu = eng::Menu::createWithItem(item);
        if (!menu) {
            eng::logPrint(eng::LogPriority::Error, kLogTag, "could not make the menu of the %s button", file);
            return;
        }
        menu->setPosition(at);
        addChild(menu, 100);
    };
    addButton("Setting_More.png", [this](eng::Ref* sender) { MoreGame_clicked(sender); }, config_.moreGamesAt,
              moreGamesItem, moreGamesMenu);
    addButton("Setting_Rate-Us.png", [this](eng::Ref* sender) { RateUs_clicked(sender); }, config_.rateUsAt,
              rateUsItem, rateUsMenu);
}

eng::Sprite* SceneFrame::add(const std::string& picture, eng::Vec2 at, int z) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(at);
    addChild(sprite, z);
    return sprite;
}

eng::Sprite* SceneFrame::addHidden(const std::string& picture, eng::Vec2 at, int z) {
    eng::Sprite* sprite = add(picture, at, z);
    sprite->setScale(0);
    return sprite;
}

void SceneFrame::listenToOneFinger(OneFinger finger) {
    auto shared = std::make_shared<const OneFinger>(std::move(finger));
    // The lines the scene asks for, with the touch's location in the scene.
    auto say = [this, shared](eng::Touch* t, const char* line) {
        if (!line) return;
        const eng::Vec2 location = t->getLocation();
        const std::string tag = shared->logTag ? shared->logTag : getName();
        eng::logPrint(eng::LogPriority::Debug, tag.c_str(), line, location.x, location.y);
    };
    // The one place a touch becomes a point of this layer.
    auto at = [this](eng::Touch* t) { return toLayer(t->getLocation()); };
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [say, at, shared](eng::Touch* t, eng::Event*) {
        if (!shared->downLogAfter) say(t, shared->downLog);
        const bool claimed = shared->down ? shared->down(at(t)) : false;
        if (shared->downLogAfter) say(t, shared->downLog);
        return claimed;
    };
    listener->onTouchMoved = [at, shared](eng::Touch* t, eng::Event*) {
        if (shared->move) shared->move(at(t));
    };
    listener->onTouchEnded = [say, at, shared](eng::Touch* t, eng::Event*) {
        if (shared->sayOnUp) shared->sayOnUp(t->getLocation());
        say(t, shared->upLog);
        if (shared->up) shared->up(at(t));
    };
    if (shared->cancelled)
        listener->onTouchCancelled = [at, shared](eng::Touch* t, eng::Event*) { shared->cancelled(at(t)); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// Despite its name it waits no five seconds: it only starts the banner poll.
void SceneFrame::delay_5_second(float) {
    schedule([this](float dt) { getscale_method(dt); }, "getscale_method");
}

void SceneFrame::getscale_method(float) {
    // 1.0 means the host has not told us its banner factor yet: ask again next frame.
    if (scale_view == 1.0f) {
        AdmobHelper::getScale_View();
        return;
    }
    unschedule("getscale_method");
    schedule([this](float dt) { view_scale(dt); }, "view_scale");
}

void SceneFrame::view_scale(float) {
    // Something else is scaling the layer: wait until it is back at 1.
    if (getScaleY() != 1.0f) return;
    unschedule("view_scale");
    // A banner only takes room away, and never half the screen: a factor above 1 would
    // push the buttons off the top, a tiny one would squash every layer to a line.
    if (!(scale_view >= kSmallestBannerFactor && scale_view <= 1.0f)) {
        eng::logPrint(eng::LogPriority::Warn, kLogTag, "ignoring unusable banner factor %g", double(scale_view));
        return;
    }
    eng::Size win = winSize();
    runAction(eng::Sequence::create(eng::ScaleTo::create(1.0f, win.width / 1024, win.height / 768 * scale_view)));
}

void SceneFrame::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) return;
    if (config_.back == SceneFrameConfig::BackKey::ExitDialog) {
        AdmobHelper::exitDialog();
        return;
    }
    AdmobHelper::keybackNativeAdDialog();
    // Scheduling the same key again only repeats the first: one poll runs.
    schedule([this](float dt) { keyBackClicked1(dt); }, "keyBackClicked1");
}

void SceneFrame::keyBackClicked1(float) {
    leaveIfBackConfirmed([this] { return backDestination(); });
}

eng::Scene* SceneFrame::backDestination() const {
    switch (config_.back) {
    case SceneFrameConfig::BackKey::ToLevelScreen: return createLevelScreenScene();
    case SceneFrameConfig::BackKey::ToMainScreen: return createMainScreenScene();
    case SceneFrameConfig::BackKey::ExitDialog: return nullptr;
    }
    return nullptr;
}

void SceneFrame::MoreGame_clicked(eng::Ref*) {
    eng::audioEngine().playEffect("click.mp3", false, 1.0f, 0.0f, 1.0f);
    AdmobHelper::moreGames();
}

void SceneFrame::RateUs_clicked(eng::Ref*) {
    eng::audioEngine().playEffect("click.mp3", false, 1.0f, 0.0f, 1.0f);
    AdmobHelper::rateUs();
}

void SceneFrame::menuCloseCallback(eng::Ref*) { eng::Director::getInstance()->end(); }

eng::Vec2 SceneFrame::toLayer(eng::Vec2 sceneLocation) const { return convertToNodeSpace(sceneLocation); }
