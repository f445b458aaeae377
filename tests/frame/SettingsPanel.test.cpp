/*
 * Checks the settings panel in its two forms, the one a venue carries and the main screen's own,
 * by clicking buttons and letting frames pass. Clicks go either straight to panel_clicked or as
 * taps through the event dispatcher, which brings position and stacking into the test. The sound
 * state is the global is_music_on, and a venue panel's unfold direction is
 * setting_panel_open_mode. Building a venue overwrites that mode, so a test has to choose its
 * direction afterwards. Many waits are set just short of or just past the end of a move, a pulse
 * or the lock between taps.
 */
#include "frame/SettingsPanel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "bridge/HostFlags.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "tests/frame/FrameTest.h"

namespace frametest {
namespace {

class SettingsPanelTest : public FrameTest {
protected:
    // The main screen's panel in a scene of its own, placed as the main screen places it.
    Baby_setting_panel* runMainScreenPanel() {
        // Starts the scene without the check for a running one that runVenue makes, so use it only
        // for the first scene of a test.
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* screen = eng::Layer::create();
        Baby_setting_panel* panel = Baby_setting_panel::create();
        panel->setPosition(designPoint(-50, 600));
        screen->addChild(panel, 500);
        scene->addChild(screen);
        director().runWithScene(scene);
        return panel;
    }
    SettingsPanel* runPanel(bool mainScreen) {
        if (mainScreen) return runMainScreenPanel();
        return runVenue()->panel;
    }
    // Taken before a click, these positions are the base that expectMenusAt measures from, so the
    // tests need not know where the folded stack lies.
    static std::vector<eng::Vec2> menuPositions(const SettingsPanel* panel) {
        std::vector<eng::Vec2> at;
        for (eng::Menu* menu : panel->menus) at.push_back(menu->getPosition());
        return at;
    }
    static void expectMenusAt(const SettingsPanel* panel, const std::vector<eng::Vec2>& start, eng::Vec2 unit) {
        // Menu k travels k steps and menu 0 stays put. With a unit of {100, 0}, menu 3 ends 300 to
        // the right of its start; a unit of {0, 0} asks for the folded stack.
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(panel->menus[k]->getPositionX(), start[k].x + unit.x * float(k), 1e-3) << "menu " << k;
            EXPECT_NEAR(panel->menus[k]->getPositionY(), start[k].y + unit.y * float(k), 1e-3) << "menu " << k;
        }
    }
};

TEST_F(SettingsPanelTest, SettingsButtonLiesOnTopOfTheFoldedStack) {
    TestVenue* venue = runVenue();
    frames(1);
    Setting_Playarea* panel = venue->panel;
    EXPECT_EQ(setting_Gym, panel);
    EXPECT_EQ(panel->getLocalZOrder(), 500);
    // Every button is stacked at panel-local design (100, 100).
    eng::Vec2 top = centreOf(panel->settingsButton());
    for (eng::MenuItemImage* button : panel->buttons) {
        EXPECT_NEAR(centreOf(button).x, top.x, 1e-3);
        EXPECT_NEAR(centreOf(button).y, top.y, 1e-3);
    }
    // Panel-local (100, 100) lands on (50, 700), so the venue's panel has its origin at (-50,
    // 600), the same place runMainScreenPanel uses.
    EXPECT_NEAR(top.x, 50, 1e-3);
    EXPECT_NEAR(top.y, 700, 1e-3);
    // A tap on the stack reaches the settings button alone.
    tap(panel->settingsButton());
    EXPECT_TRUE(panel->isOpen);
    EXPECT_EQ(audio->count("Tap.mp3"), 1);
    // The sound button lies in the same spot, so music that is still on shows that it did not get
    // the tap as well.
    EXPECT_TRUE(is_music_on);
}

// ---- the fan ---------------------------------------------------------------

struct FanCase {
    const char* name;
    bool mainScreen;
    int mode;        // setting_panel_open_mode for a venue's panel; the main screen's panel uses its own
    eng::Vec2 unit;  // one step of the unfold, in points at the design size
};

class FanTest : public SettingsPanelTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(FanTest, UnfoldsInStepsOf100AndFoldsBack) {
    const FanCase& c = GetParam();
    SettingsPanel* panel = runPanel(c.mainScreen);
    // Written once the panel exists, because building a venue sets the mode to 3; the value in
    // force at the click decides the direction. The main screen's panel does not use this global.
    if (!c.mainScreen) setting_panel_open_mode = c.mode;
    frames(1);
    std::vector<eng::Vec2> start = menuPositions(panel);
    // Without a direction the test claims nothing about running actions, only that the menus end
    // where they began.
    bool moves = c.unit.x != 0 || c.unit.y != 0;

    panel->panel_clicked(panel->settingsButton());
    EXPECT_TRUE(panel->isOpen);
    seconds(0.7f);
    // The k-th move lasts 0.5 + 0.2 k s: the one of the menu button (k = 1) is over, the last is not.
    EXPECT_EQ(panel->menus[1]->getNumberOfRunningActions(), 0u);
    if (moves) {
        EXPECT_EQ(panel->menus[4]->getNumberOfRunningActions(), 1u);
    }
    // The last move takes 0.5 + 0.2 x 4 = 1.3 s. Together with the 0.7 s above, 1.35 s have passed
    // and all five menus must have arrived. Folding back gets the same time in one go.
    seconds(0.65f);
    expectMenusAt(panel, start, c.unit);

    panel->panel_clicked(panel->settingsButton());
    EXPECT_FALSE(panel->isOpen);
    seconds(1.35f);
    expectMenusAt(panel, start, {0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FanTest,
    ::testing::Values(FanCase{"Down", false, 1, {0, -100}}, FanCase{"Up", false, 2, {0, 100}},
                      FanCase{"Right", false, 3, {100, 0}}, FanCase{"Left", false, 4, {-100, 0}},
                      FanCase{"None", false, 0, {0, 0}}, FanCase{"Unknown", false, 9, {0, 0}},
                      FanCase{"MainScreenDown", true, 0, {0, -100}}),
    [](const ::testing::TestParamInfo<FanCase>& p) { return std::string(p.param.name); });

TEST_F(SettingsPanelTest, EveryVenuePanelSetsTheModeToRight) {
    setting_panel_open_mode = 1;
    runVenue();
    EXPECT_EQ(setting_panel_open_mode, 3);
    // Created without joining a scene: it must start with its own mode of 1 while the global is 3,
    // and leave the global as it is.
    Baby_setting_panel* mainPanel = Baby_setting_panel::create();
    EXPECT_EQ(mainPanel->openMode, 1);
    EXPECT_EQ(setting_panel_open_mode, 3) << "the main screen's panel has its own mode";
}

TEST_F(SettingsPanelTest, ButtonsIgnoreTapsForOneSecondAfterAnyTap) {
    Setting_Playarea* panel = runVenue()->panel;
    frames(1);
    tap(panel->settingsButton());
    ASSERT_TRUE(panel->isOpen);
    seconds(0.5f);
    tap(panel->settingsButton());
    EXPECT_TRUE(panel->isOpen) << "the second tap within 1 s is ignored";
    // The sound button's move lasts 0.5 + 0.2 x 2 = 0.9 s, which is what has now passed since the
    // first tap. The button is in place, but the lock still holds.
    seconds(0.4f);
    tap(panel->buttons[2]);  // the sound button, fanned out by now
    EXPECT_TRUE(is_music_on);
    EXPECT_EQ(audio->count("Tap.mp3"), 1);

    // Brings the time since the opening tap to about 1.1 s. The two ignored taps must not have
    // renewed the lock, or the next one would be lost too.
    seconds(0.2f);
    tap(panel->buttons[2]);
    EXPECT_FALSE(is_music_on);
    seconds(0.5f);
    tap(panel->settingsButton());
    EXPECT_TRUE(panel->isOpen) << "locked again by the sound tap";
    // 0.5 + 0.6 = 1.1 s after the sound tap the lock is over, again counted from the last accepted
    // tap and not from the ignored one.
    seconds(0.6f);
    tap(panel->settingsButton());
    EXPECT_FALSE(panel->isOpen);
}

// ---- sound ------------------------------------------------------------------

TEST_F(SettingsPanelTest, SoundOffStaysOffOnTheNextSceneAndSilencesDirectPlays) {
    Setting_Playarea* first = runVenue()->panel;
    // No frame has run yet: building a panel with the sound on sets both volumes and resumes the
    // music by itself.
    EXPECT_FLOAT_EQ(audio->musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(audio->effectsVolume, 1.0f);
    EXPECT_EQ(audio->musicResumes, 1);
    frames(1);

    first->panel_clicked(first->buttons[2]);
    EXPECT_FALSE(is_music_on);
    EXPECT_EQ(first->buttons[2]->getNormalImageName(), "Setting_Sound-Off.png");
    EXPECT_FLOAT_EQ(audio->musicVolume, 0);
    EXPECT_FLOAT_EQ(audio->effectsVolume, 0);

    // is_music_on outlives the scene, so the new panel has to take its image and both volumes from
    // it while being built, without a click.
    TestVenue* next = runVenue();
    frames(2);
    ASSERT_EQ(scenesStarted.size(), 2u);
    EXPECT_EQ(next->panel->buttons[2]->getNormalImageName(), "Setting_Sound-Off.png");
    EXPECT_FLOAT_EQ(audio->musicVolume, 0);
    EXPECT_FLOAT_EQ(audio->effectsVolume, 0);
    EXPECT_EQ(audio->musicResumes, 1) << "a silent panel does not resume the music";

    // The frame's direct plays still happen, but at volume 0.
    next->MoreGame_clicked(nullptr);
    ASSERT_FALSE(audio->effects.empty());
    EXPECT_EQ(audio->effects.back().file, "click.mp3");
    EXPECT_FLOAT_EQ(audio->effects.back().effectsVolume, 0);

    // Switching on again: volumes back and one more tap sound, now audible.
    audio->effects.clear();
    next->panel->panel_clicked(next->panel->buttons[2]);
    EXPECT_TRUE(is_music_on);
    EXPECT_EQ(next->panel->buttons[2]->getNormalImageName(), "Setting_Sound-On.png");
    EXPECT_FLOAT_EQ(audio->musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(audio->effectsVolume, 1.0f);
    // The order matters here: the click's own sound comes before the switch and is therefore
    // silent, the second one follows once the volume is back at 1.0.
    ASSERT_EQ(audio->effects.size(), 2u);
    EXPECT_EQ(audio->effects[0].file, "Tap.mp3");
    EXPECT_FLOAT_EQ(audio->effects[0].effectsVolume, 0);
    EXPECT_EQ(audio->effects[1].file, "Tap.mp3");
    EXPECT_FLOAT_EQ(audio->effects[1].effectsVolume, 1.0f);
}

// ---- the other buttons --------------------------------------------------------

struct ButtonCase {
    const char* name;
    bool mainScreen;
    int tag;
    std::vector<std::string> hostCalls;  // at once, before any frame
    int taps;                            // "Tap.mp3" plays
    std::vector<std::pair<float, float>> pulse;  // (seconds after the tap, scale as a factor of the button's own)
};

class ButtonTest : public SettingsPanelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, PulsesAndCallsTheHostAtOnce) {
    const ButtonCase& c = GetParam();
    SettingsPanel* panel = runPanel(c.mainScreen);
    frames(1);
    // The calls are compared as a whole list, so it has to be empty before the click. The
    // comparison also has to come before the next frame, in which a venue starts asking for
    // getScaleLevel.
    host->calls.clear();
    // Tags count from 1 and the array from 0, so tag 4 is buttons[3]. The assertion below stops
    // the test if that order ever changes.
    eng::MenuItemImage* button = panel->buttons[c.tag - 1];
    ASSERT_EQ(button->getTag(), c.tag);
    float base = buttonScale();

    panel->panel_clicked(button);
    EXPECT_EQ(host->calls, c.hostCalls);
    EXPECT_EQ(audio->count("Tap.mp3"), c.taps);
    int done = 0;
    for (const auto& [at, factor] : c.pulse) {
        // Rounds to the nearest frame, as truncating could lose one where the float product falls
        // just short. For 0.3 s and 0.6 s this gives frames 18 and 36, so the second step runs 36
        // - 18 = 18 frames.
        int frame = int(at * 60 + 0.5f);
        frames(frame - done);
        done = frame;
        EXPECT_NEAR(button->getScale(), base * factor, 1e-3) << "at " << at << " s";
    }
    // One more second after the last sample, the button must rest at its own scale again, so that
    // repeated clicks cannot make it drift.
    frames(60);
    EXPECT_NEAR(button->getScale(), base, 1e-4);
}

// Only immediate host calls are listed, so VenueMenu has none: its dialog waits for the pulse. The
// sample at 0.6 s tells the two panels apart: a venue's more button is back at 1.0, while the main
// screen's overshoots to 1.2 and settles by 0.8 s. MainShare is the one case with two tap sounds.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(
        ButtonCase{"VenueMenu", false, 2, {}, 1, {{0.2f, 0.9f}, {0.4f, 1.0f}}},
        ButtonCase{"VenueSound", false, 3, {}, 1, {{0.2f, 0.9f}, {0.4f, 1.0f}}},
        ButtonCase{"VenueMore", false, 4, {"moreGames"}, 1, {{0.3f, 0.5f}, {0.6f, 1.0f}, {0.8f, 1.0f}}},
        ButtonCase{"VenueShare", false, 5, {"shareApp"}, 1, {{0.2f, 0.5f}, {0.4f, 1.0f}}},
        ButtonCase{"MainRateUs", true, 2, {"rateUs"}, 1, {{0.3f, 0.5f}, {0.6f, 1.2f}, {0.8f, 1.0f}}},
        ButtonCase{"MainSound", true, 3, {}, 1, {{0.3f, 0.5f}, {0.6f, 1.2f}, {0.8f, 1.0f}}},
        ButtonCase{"MainMore", true, 4, {"moreGames"}, 1, {{0.3f, 0.5f}, {0.6f, 1.2f}, {0.8f, 1.0f}}},
        ButtonCase{"MainShare", true, 5, {"shareApp"}, 2, {{0.2f, 0.5f}, {0.4f, 1.0f}}}),
    [](const ::testing::TestParamInfo<ButtonCase>& p) { return std::string(p.param.name); });

TEST_F(SettingsPanelTest, MenuButtonLeadsToTheMapAfterTheHostsDialog) {
    Setting_Playarea* panel = runVenue()->panel;
    frames(1);
    tap(panel->settingsButton());
    // Outlasts both the one-second lock and the menu button's move of 0.7 s, so the next tap is
    // accepted and finds the button in its new place.
    seconds(1.1f);
    host->calls.clear();
    tap(panel->buttons[1]);  // fanned out one step to the right
    // The button is back at full size 0.4 s after the tap, and the dialog must follow between here
    // and 0.6 s.
    seconds(0.4f);
    EXPECT_EQ(host->count("keybackNativeAdDialog"), 0) << "the dialog waits for the pulse";
    seconds(0.2f);
    EXPECT_EQ(host->count("keybackNativeAdDialog"), 1);

    // Cancelling leaves the flag false, which looks the same as no answer yet. The poll therefore
    // goes on, and this is why the late confirmation below still works.
    seconds(2);  // the user cancelled: nothing changes
    EXPECT_EQ(scenesStarted.size(), 1u);

    Is_keyBackClicked = true;  // a later confirmation still leads to the map
    frames(2);
    ASSERT_EQ(scenesStarted.size(), 2u);
    EXPECT_EQ(scenesStarted[1], "LevelScreen");
    EXPECT_FALSE(Is_keyBackClicked);
}

TEST_F(SettingsPanelTest, PanelTouchesPassToTheSceneBelow) {
    TestVenue* venue = runVenue();
    frames(1);
    tap(eng::Vec2{500, 400});  // inside the panel layer's area, away from its buttons
    EXPECT_EQ(venue->touchesReceived, 1);
    // No sound means that no button reacted, while the count above shows that the panel's layer
    // did not keep the touch to itself.
    EXPECT_TRUE(audio->effects.empty());
}

} // namespace
} // namespace frametest
