/*
 * Builds the town map from one table of places and turns taps on it into scene changes. A place's
 * index in the table runs through everything: it selects the picture, the position and the depth,
 * and it becomes the tag by which callLevel finds the scene to open. The pictures, tap targets and
 * background hang on mapLayer, which zooms, while the clouds and the home button hang on the
 * screen itself and keep their size. The home button is no menu item, so the touch listener tests
 * it by hand.
 */
#include "menus/LevelScreen.h"

#include <cstdio>

#include "bridge/AdmobHelper.h"
#include "core/GameController.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "frame/SceneWithLayer.h"
#include "frame/SettingsPanel.h"
#include "menus/PictureButton.h"

namespace {

// One row per place. Reordering rows changes the tags, and so which scene each tap target opens.
struct Place {
    const char* name;  // part of the picture's file name, spelled as the pictures are
    float x, y;        // design position
    int z;
    int sceneId;       // -1: a decoration, or a place that leads nowhere
};

// Index = tag of the place's tap target. Mind the two swapped ones: the
// "farmhouse" picture opens the garden and the "garden" picture the farm.
constexpr Place kPlaces[LevelScreen::kPlaceCount] = {
    {"airoplane", 149, 296, 1, 3},       {"basketball", 402, 319, 1, 5},
    {"clubhouse", 888, 658, 2, 6},       {"cricket-pitch", 648, 340, 1, 7},
    {"decoration", 108, 469, 1, -1},     {"farmhouse", 550, 481, 1, 8},
    {"football", 899, 453, 1, 9},        {"garden", 341, 496, 1, 13},
    {"garege", 440, 653, 1, 14},         {"house", 661, 657, 1, 12},
    {"mid-decoration", 980, 252, 1, -1}, {"mid-pool", 649, 220, 1, -1},
    {"playground", 823, 263, 1, 11},     {"smallhouse", 266, 378, 1, -1},
    {"sweemingpool", 157, 650, 1, 10},   {"tree-1", 325, 250, 1, -1},
    {"tree-2", 733, 448, 1, -1},
};

constexpr const char* kLogTag = "LevelScreen";

} // namespace

eng::Scene* LevelScreen::createScene() { return sceneWithLayer<LevelScreen>(); }

LevelScreen* LevelScreen::create() { return eng::makeAutoreleased<LevelScreen>(); }

int LevelScreen::sceneForTag(int tag) {
    // The pictures' own tags start at 30, so they fall outside the 17 rows and give -1 as well:
    // only the tap targets can open a scene.
    if (tag < 0 || tag >= kPlaceCount) return -1;
    return kPlaces[tag].sceneId;
}

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ToMainScreen, {746, 105}, {892, 105}};

bool LevelScreen::init() {
    if (!eng::Layer::init()) return false;
    setName("LevelScreen");
    const eng::Size win = winSize();
    const float w = win.width, h = win.height;

    // The map's panel lies far off the screen: the map has no reachable panel.
    addPlayareaPanel(this, setting_LevelScreen, 50000);

    // The build sits between beginFrame here and finishFrame at the end; keep new nodes between
    // the two.
    beginFrame();
    AdmobHelper::showAdFullScreen();

    mapLayer = eng::Layer::create();
    addChild(mapLayer, 0);
    // Starts at double size; the ScaleTo below brings it back to 1 in 2.5 seconds.
    mapLayer->setScale(2.0f);

    // With a width of 1024 the copies centre on -512 and 1536, the middle picture on 512.
    // Mirroring gives each copy the same picture edge as the middle one where they face each
    // other.
    for (float x : {w / 2 - 1024, w / 2 + 1024}) {
        eng::Sprite* side = eng::Sprite::create("LevelScreenBG.jpg");
        side->setPosition(x, h / 2);
        side->setFlippedX(true);
        mapLayer->addChild(side, 0);
    }
    centreBackground = eng::Sprite::create("LevelScreenBG.jpg");
    centreBackground->setPosition(w / 2, h / 2);
    mapLayer->addChild(centreBackground, 1);

    for (int i = 0; i < kPlaceCount; ++i) {
        venueNames[i] = kPlaces[i].name;
        venuePositions[i] = designPoint(kPlaces[i].x, kPlaces[i].y);
        venueZ[i] = kPlaces[i].z;
    }

    auto onTap = [this](eng::Ref* sender) { callLevel(sender); };
    for (int i = 0; i < kPlaceCount; ++i) {
        char file[64];
        // The longest name, "mid-decoration", makes 27 characters with prefix and ending, well
        // inside the buffer; a much longer name would be cut off and name the wrong file.
        std::snprintf(file, sizeof file, "Lvl-scrn_%s.png", venueNames[i].c_str());
        venueButtons[i] = pictureButton(file, onTap);
        venueButtons[i]->setPosition(venuePositions[i]);
        venueButtons[i]->setTag(kPictureTagBase + i);
        // A menu for each button, not one for all, lets every picture have its own depth in the
        // map. With the menu at the origin, the button's position is a map position.
        eng::Menu* menu = eng::Menu::createWithItem(venueButtons[i]);
        menu->setPosition(0, 0);
        mapLayer->addChild(menu, venueZ[i]);
    }
    // Invisible tap targets above the pictures: their size, not the picture's, is a place's tap area.
    for (int i = 0; i < kPlaceCount; ++i) {
        hitButtons[i] = pictureButton("DemoLevel.png", onTap);
        hitButtons[i]->setPosition(venuePositions[i]);
        hitButtons[i]->setTag(i);
        hitButtons[i]->setOpacity(0);
        eng::Menu* menu = eng::Menu::createWithItem(hitButtons[i]);
        menu->setPosition(0, 0);
        // Above the depths 1 and 2 that the pictures use, so no picture covers a tap target.
        mapLayer->addChild(menu, 100);
    }

    leftCloud = eng::Sprite::create("Cloudnet.png");
    leftCloud->setPosition(w / 2 - 310, h / 2);
    leftCloud->setFlippedX(true);
    // Added to the screen and not to mapLayer, so the zoom neither scales nor shifts the clouds.
    addChild(leftCloud, 100);
    rightCloud = eng::Sprite::create("Cloudnet.png");
    rightCloud->setPosition(w / 2 + 310, h / 2);
    addChild(rightCloud, 100);

    // In plain points: the home button keeps its place whatever the window's size.
    homeButton = eng::Sprite::create("Setting_Home.png");
    homeButton->setPosition(100, 120);
    addChild(homeButton, 100);

    // Each cloud travels 1714 points outward, from 310 to 2024 off the centre. The zoom takes half
    // as long, so the map is at its final size while the clouds are still moving.
    leftCloud->runAction(eng::MoveTo::create(5, eng::Vec2(w / 2 - 2024, h / 2)));
    rightCloud->runAction(eng::MoveTo::create(5, eng::Vec2(w / 2 + 2024, h / 2)));
    mapLayer->runAction(eng::ScaleTo::create(2.5f, 1.0f));

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener, this);

    finishFrame(kFrame, nullptr);
    return true;
}

void LevelScreen::callLevel(eng::Ref* sender) {
    // Null means the button is still pulsing. Leaving here keeps a quick second tap from opening
    // the same scene twice.
    eng::Node* button = pulseTappedButton(sender);
    if (!button) return;
    const int id = sceneForTag(button->getTag());
    // Checked after the pulse, so a decoration such as "tree-1" answers a tap with the pulse but
    // plays no sound and opens nothing.
    if (id < 0) return;
    GameController* game = GameController::getInstance();
    game->createScene(id, 0, 0);
    game->playSFX("tap.mp3");
}

bool LevelScreen::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The touch is converted to this layer's coordinates because the bounding box is in those of
    // the button's parent. The button acts as soon as the finger goes down, without waiting for it
    // to lift.
    if (homeButton && homeButton->getBoundingBox().containsPoint(toLayer(touch->getLocation()))) {
        GameController* game = GameController::getInstance();
        game->createScene(1, 0, 0);
        game->playSFX("tap.mp3");
    }
    // True even when the home button was missed, so the listener keeps the touch and onTouchEnded
    // gets its end.
    return true;
}

void LevelScreen::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    const eng::Vec2 at = touch->getLocation();
    eng::logPrint(eng::LogPriority::Debug, kLogTag, "onTouchMoved location Vec2 = %f, %f", at.x, at.y);
}
