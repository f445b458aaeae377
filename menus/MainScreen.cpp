#include "menus/MainScreen.h"

#include "core/GameController.h"
#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/Design.h"
#include "frame/SceneWithLayer.h"
#include "frame/SettingsPanel.h"

eng::Scene* MainScreen::createScene() { return sceneWithLayer<MainScreen>(); }

MainScreen* MainScreen::create() { return eng::makeAutoreleased<MainScreen>(); }

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ExitDialog, {609999, 623}, {609999, 723}};

bool MainScreen::init() {
    if (!eng::Layer::init()) return false;
    setName("MainScreen");
    const eng::Size win = winSize();
    const float w = win.width, h = win.height;

    setting_MainScreen = Baby_setting_panel::create();
    if (setting_MainScreen) {
        setting_MainScreen->setPosition(designPoint(-50, 600));
        addChild(setting_MainScreen, 500);
        // The panel comes up unfolded, every time the title screen is shown.
        setting_MainScreen->panel_clicked(setting_MainScreen->settingsButton());
    }

    beginFrame();

    // The middle background and a mirrored copy on each side.
    const float sideX[] = {w / 2, w / 2 - 1024, w / 2 + 1024};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* background = eng::Sprite::create("main-scrn-BG.jpg");
        background->setScale(w / 1024, h / 768);
        background->setPosition(sideX[i], h / 2);
        background->setFlippedX(i != 0);
        addChild(background, 0);
    }

    titleSprite = eng::Sprite::create("eng.png");
    titleSprite->setPosition(w / 2 + 250, h / 2 + 250);
    addChild(titleSprite, 0);

    eng::Sprite* character = eng::Sprite::create("main-scrn-char.png");
    character->setPosition(w / 2 - 200, h / 2);
    addChild(character, 0);

    playButton = eng::Sprite::create("play-btn.png");
    playButton->setPosition(w / 2 + 100, h / 2 - 150);
    addChild(playButton, 0);

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener, this);

    // The frame's more-games and rate-us buttons lie far off the right edge here:
    // the panel offers both.
    finishFrame(kFrame, nullptr);
    return true;
}

bool MainScreen::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The bounding box is in the layer's coordinates, so the touch has to be converted before the
    // two can be compared.
    if (playButton && playButton->getBoundingBox().containsPoint(toLayer(touch->getLocation()))) {
        GameController* game = GameController::getInstance();
        game->createScene(2, 0, 0);
        game->playSFX("tap.mp3");
    }
    return true;
}
