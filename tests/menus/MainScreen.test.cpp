/*
 * Drives the title screen and checks its settings panel, play button, Back key and off-screen
 * buttons. Tests bring the screen up through show(), which relies on the recording sound engine
 * and host that MenusTest installs. Those that send input run frames before reading the scene
 * name, because a scene change takes effect only once frames run.
 */
#include "menus/MainScreen.h"

#include "engine/scene/Sprite.h"
#include "frame/Design.h"
#include "menus/LevelScreen.h"
#include "tests/menus/MenusTest.h"

namespace {

using menustest::MenusTest;

class MainScreenTest : public MenusTest {
protected:
    // Gives null if the layer is missing or of another type: gtest's ASSERT cannot be used in a
    // function that returns a value.
    MainScreen* show() {
        start(MainScreen::createScene());
        auto* layer = dynamic_cast<MainScreen*>(director().getRunningScene()->getChildByName("MainScreen"));
        EXPECT_NE(layer, nullptr);
        return layer;
    }
};

TEST_F(MainScreenTest, PanelComesUpUnfolded) {
    show();
    ASSERT_NE(setting_MainScreen, nullptr);
    EXPECT_TRUE(setting_MainScreen->isOpen);
    EXPECT_EQ(setting_MainScreen->getLocalZOrder(), 500);
    EXPECT_EQ(setting_MainScreen->getPosition(), designPoint(-50, 600));
    EXPECT_EQ(audioLines("audio effect Tap.mp3"), 1);
    // Coming back to the title screen unfolds the new panel again.
    director().reset();
    show();
    EXPECT_TRUE(setting_MainScreen->isOpen);
}

TEST_F(MainScreenTest, OnlyThePlayButtonOpensTheMap) {
    MainScreen* screen = show();
    const eng::Rect play = screen->playButton->getBoundingBox();
    // The points are worked out while the first screen is still up; the loop resets the director
    // and must not go back to screen. Edges count as inside the button, corners included.
    struct Case {
        const char* what;
        eng::Vec2 at;
        bool opensMap;
    } cases[] = {
        {"centre", {play.getMidX(), play.getMidY()}, true},
        {"bottom-left corner", {play.getMinX(), play.getMinY()}, true},
        {"top-right corner", {play.getMaxX(), play.getMaxY()}, true},
        {"just left", {play.getMinX() - 1, play.getMidY()}, false},
        {"just above", {play.getMidX(), play.getMaxY() + 1}, false},
        {"the title", screen->titleSprite->getPosition(), false},
    };
    for (const Case& c : cases) {
        director().reset();
        show();
        frames(1);
        audio.clear();
        tap(c.at);
        frames(1);
        EXPECT_EQ(sceneName(), c.opensMap ? "LevelScreen" : "MainScreen") << c.what;
        EXPECT_EQ(audioLines("audio effect tap.mp3"), c.opensMap ? 1 : 0) << c.what;
    }
}

TEST_F(MainScreenTest, PlayButtonFollowsTheLayerShrunkForTheBanner) {
    host.scaleLevel = 0.5f;
    MainScreen* screen = show();
    seconds(1.5f);  // the factor is known on the first frames, then the layer shrinks over 1 s
    ASSERT_FLOAT_EQ(screen->getScaleY(), 0.5f);
    // Where the play button is drawn now, and where it would be unscaled.
    const eng::Vec2 drawn = screen->convertToWorldSpace(screen->playButton->getPosition());
    const eng::Vec2 unscaled = screen->playButton->getPosition();
    // Guards the taps below: if both points were close, the first tap could land on the button.
    // The miss is tried first because the hit leaves the screen.
    ASSERT_GT(drawn.y - unscaled.y, 50) << "the shrink pulled the button up";

    tap(unscaled);
    frames(1);
    EXPECT_EQ(sceneName(), "MainScreen") << "the button is no longer there";
    tap(drawn);
    frames(1);
    EXPECT_EQ(sceneName(), "LevelScreen");
}

TEST_F(MainScreenTest, SilentTapWhenEffectsAreStoredOff) {
    MainScreen* screen = show();
    // Set after the screen is up, so the flag has to be honoured at the tap itself.
    GameController::getInstance()->sfxEnabled = false;
    frames(1);
    tap(screen->playButton->getPosition());
    frames(1);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_EQ(audioLines("audio effect tap.mp3"), 0);
}

TEST_F(MainScreenTest, BackKeyOnlyAsksForTheExitDialog) {
    show();
    frames(1);
    releaseBackKey();
    EXPECT_EQ(hostCalls("extiDialog"), 2) << "both key listeners hear one release";
    EXPECT_EQ(hostCalls("keybackNativeAdDialog"), 0);
    Is_keyBackClicked = true;  // even a confirmation from the host does not leave
    frames(30);
    EXPECT_EQ(sceneName(), "MainScreen");
}

TEST_F(MainScreenTest, FrameButtonsLieOffTheScreen) {
    MainScreen* screen = show();
    const eng::Size win = winSize();
    int buttons = 0;
    for (eng::Node* menu : screen->getChildren()) {
        if (menu->getLocalZOrder() != 100 || menu->getChildrenCount() != 1) continue;
        ++buttons;
        const eng::Rect box = menu->getChildren().front()->getBoundingBox();
        // The item's box is relative to its menu, so the menu's x is added before comparing.
        EXPECT_GT(menu->getPosition().x + box.getMinX(), win.width);
    }
    // Without this count the loop would pass even if no menu matched the filter.
    EXPECT_EQ(buttons, 2) << "the more-games and rate-us menus";
}

} // namespace
