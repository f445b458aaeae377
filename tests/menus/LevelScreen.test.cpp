#include "menus/LevelScreen.h"

#include "engine/director/GLView.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "menus/MainScreen.h"
#include "tests/menus/MenusTest.h"

namespace {

using menustest::MenusTest;

class LevelScreenTest : public MenusTest {
protected:
    LevelScreen* show() {
        start(LevelScreen::createScene());
        auto* layer = dynamic_cast<LevelScreen*>(director().getRunningScene()->getChildByName("LevelScreen"));
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    // Where a place's tap target is on the screen now.
    static eng::Vec2 onScreen(LevelScreen* map, int tag) {
        return map->mapLayer->convertToWorldSpace(map->hitButtons[tag]->getPosition());
    }
    void useDesignSize(float w, float h) {
        auto* view = new eng::GLView("test", eng::Size(w, h));
        view->setDesignResolutionSize(w, h, eng::ResolutionPolicy::ExactFit);
        director().setOpenGLView(view);
        view->release();
    }
};

// Tag of the tap target -> the scene it opens. Note the farmhouse picture (5)
// opening the garden and the garden picture (7) opening the farm.
struct PlaceCase {
    int tag;
    int sceneId;        // -1: only a pulse
    const char* scene;  // the class name of that scene
};
constexpr PlaceCase kPlaceCases[] = {
    {0, 3, "AiroPlane"},  {1, 5, "BasketBall"}, {2, 6, "ClubHouse"},  {3, 7, "Cricket"},
    {4, -1, nullptr},     {5, 8, "Garden"},     {6, 9, "FootBall"},   {7, 13, "Farm"},
    {8, 14, "Garage"},    {9, 12, "House"},     {10, -1, nullptr},    {11, -1, nullptr},
    {12, 11, "PlayGround"}, {13, -1, nullptr},  {14, 10, "Swiming"},  {15, -1, nullptr},
    {16, -1, nullptr},
};

TEST_F(LevelScreenTest, EachTapTargetOpensItsScene) {
    for (const PlaceCase& c : kPlaceCases) {
        // Places still being written have no scene yet; those taps then only pulse and click.
        const std::string built = c.sceneId >= 0 ? sceneBuiltFor(c.sceneId) : "";
        if (!built.empty()) {
            EXPECT_EQ(built, c.scene) << "scene id " << c.sceneId;
        }

        LevelScreen* map = show();
        seconds(2.5f);  // zoomed out
        ASSERT_FLOAT_EQ(map->mapLayer->getScale(), 1.0f);
        audio.clear();
        tap(onScreen(map, c.tag));
        EXPECT_GT(map->hitButtons[c.tag]->getNumberOfRunningActions(), 0u) << "tag " << c.tag << " pulses";
        EXPECT_EQ(audioLines("audio effect tap.mp3"), c.sceneId >= 0 ? 1 : 0) << "tag " << c.tag;
        frames(1);
        EXPECT_EQ(sceneName(), built.empty() ? "LevelScreen" : built) << "tag " << c.tag;
        director().reset();
    }
}

TEST_F(LevelScreenTest, PictureTagsOnlyPulse) {
    LevelScreen* map = show();
    for (int i = 0; i < LevelScreen::kPlaceCount; ++i) {
        ASSERT_EQ(map->venueButtons[i]->getTag(), LevelScreen::kPictureTagBase + i);
        map->callLevel(map->venueButtons[i]);
        EXPECT_GT(map->venueButtons[i]->getNumberOfRunningActions(), 0u);
    }
    frames(1);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_EQ(audioLines("audio effect tap.mp3"), 0);
}

TEST_F(LevelScreenTest, ASecondTapDuringThePulseIsIgnored) {
    LevelScreen* map = show();
    seconds(2.5f);
    eng::MenuItemSprite* decoration = map->hitButtons[4];
    tap(onScreen(map, 4));
    frames(12);  // half-way through the 0.4 s pulse
    tap(onScreen(map, 4));
    frames(13);  // the first pulse is over; a restarted one would still run
    EXPECT_EQ(decoration->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(decoration->getScale(), 1.0f);
    tap(onScreen(map, 4));  // after the pulse a tap works again
    EXPECT_GT(decoration->getNumberOfRunningActions(), 0u);
}

TEST_F(LevelScreenTest, TwoQuickTapsOnAPlaceOpenItOnce) {
    LevelScreen* map = show();
    seconds(2.5f);
    audio.clear();
    tap(onScreen(map, 9));
    tap(onScreen(map, 9));
    EXPECT_EQ(audioLines("audio effect tap.mp3"), 1);
    frames(1);
    EXPECT_EQ(sceneName(), "House");
}

TEST_F(LevelScreenTest, ZoomsOutWhileTheCloudsPart) {
    LevelScreen* map = show();
    const eng::Size win = winSize();
    EXPECT_FLOAT_EQ(map->mapLayer->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(map->leftCloud->getPositionX(), win.width / 2 - 310);
    EXPECT_FLOAT_EQ(map->rightCloud->getPositionX(), win.width / 2 + 310);
    EXPECT_TRUE(map->leftCloud->isFlippedX());
    seconds(2.5f);
    EXPECT_FLOAT_EQ(map->mapLayer->getScale(), 1.0f);
    EXPECT_LT(map->leftCloud->getPositionX(), win.width / 2 - 310);
    seconds(2.5f);
    EXPECT_FLOAT_EQ(map->leftCloud->getPositionX(), win.width / 2 - 2024);
    EXPECT_FLOAT_EQ(map->rightCloud->getPositionX(), win.width / 2 + 2024);
}

TEST_F(LevelScreenTest, TapsWorkDuringTheZoom) {
    LevelScreen* map = show();
    seconds(2.0f);
    ASSERT_GT(map->mapLayer->getScale(), 1.1f);
    tap(onScreen(map, 9));  // where the house is drawn at this moment
    frames(1);
    EXPECT_EQ(sceneName(), "House");
}

TEST_F(LevelScreenTest, HomeButtonStaysInPointsWhateverTheWindow) {
    const eng::Size sizes[] = {{1024, 768}, {2048, 1536}, {800, 600}};
    for (const eng::Size& size : sizes) {
        director().reset();
        useDesignSize(size.width, size.height);
        LevelScreen* map = show();
        EXPECT_EQ(map->homeButton->getPosition(), eng::Vec2(100, 120)) << size.width;
        EXPECT_EQ(map->hitButtons[0]->getPosition(), eng::Vec2(size.width / 1024 * 149, size.height / 768 * 296));
        // The map's own panel is parked far off the right edge.
        ASSERT_NE(setting_LevelScreen, nullptr);
        EXPECT_GT(setting_LevelScreen->getPositionX(), size.width * 40);
        // During the zoom a place's tap target may pass over the button and take the tap.
        seconds(2.5f);
        audio.clear();
        tap({100, 120});
        EXPECT_EQ(audioLines("audio effect tap.mp3"), 1);
        frames(1);
        EXPECT_EQ(sceneName(), "MainScreen") << size.width;
        EXPECT_TRUE(director().isInTransition());
    }
}

TEST_F(LevelScreenTest, FingerUpLogsWhereItWasLifted) {
    show();
    frames(1);
    director().getEventDispatcher().touchBegan(0, {500, 400});
    director().getEventDispatcher().touchEnded(0, {512.5f, 384});
    EXPECT_EQ(count(log, "LevelScreen: onTouchMoved location Vec2 = 512.500000, 384.000000"), 1);
}

// Every way back to the map builds it anew, and every build asks for the full-screen ad.
TEST_F(LevelScreenTest, EveryReturnToTheMapAsksForTheFullScreenAd) {
    start(MainScreen::createScene());
    frames(1);
    auto* title = dynamic_cast<MainScreen*>(director().getRunningScene()->getChildByName("MainScreen"));
    ASSERT_NE(title, nullptr);
    tap(title->playButton->getPosition());
    frames(1);
    ASSERT_EQ(sceneName(), "LevelScreen");
    EXPECT_EQ(hostCalls("showFullAd"), 1);

    for (int visit = 2; visit <= 3; ++visit) {
        auto* map = dynamic_cast<LevelScreen*>(director().getRunningScene()->getChildByName("LevelScreen"));
        ASSERT_NE(map, nullptr);
        tap(onScreen(map, 9));
        frames(1);
        ASSERT_EQ(sceneName(), "House");
        releaseBackKey();
        Is_keyBackClicked = true;  // the host's dialog was confirmed
        frames(1);
        frames(1);
        EXPECT_EQ(sceneName(), "LevelScreen") << "visit " << visit;
        EXPECT_EQ(hostCalls("showFullAd"), visit);
        seconds(0.5f);  // the fade is over
    }

    // From the map the back key leads to the title screen.
    releaseBackKey();
    EXPECT_EQ(hostCalls("keybackNativeAdDialog"), 2 + 2 + 2) << "twice per release: two visits to the house, one on the map";
    Is_keyBackClicked = true;
    frames(2);
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_EQ(hostCalls("showFullAd"), 3);
}

} // namespace
