/*
 * Runs a small test venue frame by frame against a fake host and fake audio, and checks what a
 * scene's frame does around the content: shrinking for the banner, mapping touches into the shrunk
 * layer, leaving on the back key and serving two host buttons. Two globals carry the outside
 * world's answers: scale_view the banner factor, Is_keyBackClicked the user's confirmation. Tests
 * set them, let frames pass, then read the layer, the host's call counts or scenesStarted. Timing
 * counts in frames, 60 to a second, so an extra frame in a test can change what it proves.
 */
#include "frame/SceneFrame.h"

#include <gtest/gtest.h>

#include <limits>

#include "bridge/HostFlags.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/frame/FrameTest.h"

namespace frametest {
namespace {

using BackKey = SceneFrameConfig::BackKey;

class SceneFrameTest : public FrameTest {};

// ---- banner adaptation -------------------------------------------------------

struct BannerCase {
    const char* name;
    float knownBefore;   // scale_view when the scene is built (a later scene already knows it)
    float hostAnswer;    // what "getScaleLevel" returns
    int callsIn10Frames;
    float finalScaleY;   // after 2 s
};

class BannerTest : public SceneFrameTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, ShrinksTowardsTheTopOnceTheFactorIsKnown) {
    const BannerCase& c = GetParam();
    // Set before the venue exists: a factor other than 1.0 counts as known from the start, and the
    // host is then not asked at all.
    scale_view = c.knownBefore;
    host->scaleLevel = c.hostAnswer;
    TestVenue* venue = runVenue();

    frames(10);
    EXPECT_EQ(host->count("getScaleLevel"), c.callsIn10Frames);
    // With the 10 frames above this makes 120 frames or 2 s, enough for a one-second shrink that
    // starts within the first few frames.
    frames(110);
    EXPECT_NEAR(venue->getScaleY(), c.finalScaleY, 1e-4);
    // Only the height shrinks. At 0.9 the layer shows 0.9 x 768 = 691.2 of its height, and as the
    // top edge stays put, the freed 76.8 lies at the bottom.
    EXPECT_NEAR(venue->getScaleX(), 1.0f, 1e-4);
    // The top edge stays where it was.
    EXPECT_NEAR(venue->convertToWorldSpace({512, 768}).y, 768, 1e-3);
}

// The call count shows when the asking ends: as soon as scale_view is no longer exactly 1.0, even
// if the new value is unusable. In FirstSceneAnswersTwo the host's 2.0 ends it after one call, yet
// the layer stays at 1.0. The accepted range includes 0.5 but not 0.49. NaN needs its own case
// because every ordered comparison with it is false, so a check that only looks for values too
// small or too large would let it through.
INSTANTIATE_TEST_SUITE_P(
    Factors, BannerTest,
    ::testing::Values(
        // 1.0 cannot be told from "no answer yet": asked every frame from frame 2 on, never scaled.
        BannerCase{"NoAnswer", 1.0f, 1.0f, 9, 1.0f},
        BannerCase{"FirstScene", 1.0f, 0.9f, 1, 0.9f},
        BannerCase{"LaterScene", 0.9f, 0.9f, 0, 0.9f},
        BannerCase{"HalfTheScreen", 0.5f, 0.5f, 0, 0.5f},
        // A factor that would fold the scene away, squash it to a line or push its
        // buttons off the top is not applied.
        BannerCase{"UnusableFactor", 0.0f, 0.9f, 0, 1.0f},
        BannerCase{"BelowHalf", 0.49f, 0.9f, 0, 1.0f},
        BannerCase{"Tiny", 1e-30f, 0.9f, 0, 1.0f},
        BannerCase{"AboveOne", 2.0f, 0.9f, 0, 1.0f},
        BannerCase{"Huge", 1e30f, 0.9f, 0, 1.0f},
        BannerCase{"FirstSceneAnswersTwo", 1.0f, 2.0f, 1, 1.0f},
        BannerCase{"Infinite", std::numeric_limits<float>::infinity(), 0.9f, 0, 1.0f},
        BannerCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.9f, 0, 1.0f}),
    [](const ::testing::TestParamInfo<BannerCase>& p) { return std::string(p.param.name); });

TEST_F(SceneFrameTest, LaterSceneStartsScalingWithinThreeFramesAndTakesOneSecond) {
    scale_view = 0.9f;
    TestVenue* venue = runVenue();
    frames(2);
    EXPECT_EQ(venue->getNumberOfRunningActions(), 0u);
    frames(1);
    EXPECT_EQ(venue->getNumberOfRunningActions(), 1u);
    // The shrink started in frame 3. In frame 61 it must still be under way and by frame 63 it
    // must be over, which pins its length to about one second from both sides.
    frames(58);
    EXPECT_GT(venue->getScaleY(), 0.9f + 1e-4f);
    frames(2);
    EXPECT_NEAR(venue->getScaleY(), 0.9f, 1e-4);
    EXPECT_EQ(venue->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneFrameTest, WaitsWhileSomethingElseHasScaledTheLayer) {
    scale_view = 0.9f;
    TestVenue* venue = runVenue();
    // Plays the part of another animation on the same layer. A height scale other than 1.0 holds
    // the shrink back, although the factor is already known.
    venue->setScaleY(0.5f);
    frames(20);
    EXPECT_EQ(venue->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(venue->getScaleY(), 0.5f);

    venue->setScaleY(1.0f);
    // The frame has kept looking all the while, so a single frame at scale 1.0 starts the shrink
    // without any new trigger.
    frames(1);
    EXPECT_EQ(venue->getNumberOfRunningActions(), 1u);
    frames(61);
    EXPECT_NEAR(venue->getScaleY(), 0.9f, 1e-4);
}

// ---- touches in the scaled layer ----------------------------------------------

TEST_F(SceneFrameTest, ToLayerUndoesTheBannerScale) {
    TestVenue* venue = runVenue();
    frames(1);
    // Unscaled: scene and layer coordinates are the same.
    EXPECT_NEAR(venue->toLayer({300, 200}).x, 300, 1e-3);
    EXPECT_NEAR(venue->toLayer({300, 200}).y, 200, 1e-3);

    // Changed after frame 1 and before frame 2, the first in which the host would be asked, so the
    // factor is simply found as known.
    scale_view = 0.9f;
    frames(70);
    ASSERT_NEAR(venue->getScaleY(), 0.9f, 1e-4);
    // A point of the layer at height 384 now shows 0.9 x 384 below the top edge.
    eng::Vec2 shown{512, 768 - 0.9f * 384};
    // Here 0.9 x 384 = 345.6, so the point shows at height 768 - 345.6 = 422.4 and has to map back
    // to 384, with x unchanged.
    eng::Vec2 local = venue->toLayer(shown);
    EXPECT_NEAR(local.x, 512, 1e-3);
    EXPECT_NEAR(local.y, 384, 1e-3);
    // And a child placed there is found under the finger.
    eng::Node* held = eng::Node::create();
    held->setContentSize({40, 40});
    held->setAnchorPoint({0.5f, 0.5f});
    held->setPosition(local);
    venue->addChild(held);
    EXPECT_TRUE(held->getBoundingBox().containsPoint(venue->toLayer(shown)));
    // The box covers heights 364 to 404 of the layer, and the raw 422.4 misses it. Hit tests on
    // children therefore need the point from toLayer, not the touch's own.
    EXPECT_FALSE(held->getBoundingBox().containsPoint(shown));
}

// ---- back key ------------------------------------------------------------------

struct BackCase {
    const char* name;
    BackKey back;
    const char* dialog;       // host method each release reaches (twice)
    const char* destination;  // "" when the scene never changes
};

class BackKeyTest : public SceneFrameTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, OneReleaseAsksTwiceAndOneConfirmationLeavesOnce) {
    const BackCase& c = GetParam();
    TestVenue::Options options;
    options.back = c.back;
    runVenue(options);
    frames(1);

    releaseKey(eng::KeyCode::Back);
    EXPECT_EQ(host->count(c.dialog), 2);
    frames(10);
    // The venue itself is entry 0 of scenesStarted, so a size of 1 means that no scene change has
    // happened.
    ASSERT_EQ(scenesStarted.size(), 1u) << "a cancelled dialog keeps the scene";

    // A second press before confirming only restarts the same poll.
    releaseKey(eng::KeyCode::Back);
    EXPECT_EQ(host->count(c.dialog), 4);

    // The host's answer arrives through this global, not as a result of the dialog call, which is
    // why the scene has to poll for it.
    Is_keyBackClicked = true;
    frames(30);
    if (*c.destination) {
        ASSERT_EQ(scenesStarted.size(), 2u);
        EXPECT_EQ(scenesStarted[1], c.destination);
        // The poll clears the flag as it takes the answer. Left true, it would confirm the next
        // back press before the user had answered.
        EXPECT_FALSE(Is_keyBackClicked);
    } else {
        EXPECT_EQ(scenesStarted.size(), 1u);
        EXPECT_TRUE(Is_keyBackClicked) << "the main screen leaves the answer to the host";
        EXPECT_EQ(host->count("keybackNativeAdDialog"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Destinations, BackKeyTest,
                         ::testing::Values(BackCase{"Venue", BackKey::ToLevelScreen, "keybackNativeAdDialog", "LevelScreen"},
                                           BackCase{"Map", BackKey::ToMainScreen, "keybackNativeAdDialog", "MainScreen"},
                                           BackCase{"MainScreen", BackKey::ExitDialog, "extiDialog", ""}),
                         [](const ::testing::TestParamInfo<BackCase>& p) { return std::string(p.param.name); });

TEST_F(SceneFrameTest, LeavesThroughAShortFade) {
    runVenue();
    frames(1);
    releaseKey(eng::KeyCode::Back);
    Is_keyBackClicked = true;
    // Two frames let the poll see the flag and the change begin. The 17 that follow, about 0.28 s,
    // must be enough to end the fade.
    frames(2);
    ASSERT_EQ(scenesStarted.size(), 2u);
    EXPECT_TRUE(director().isInTransition());
    frames(17);
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(SceneFrameTest, OtherKeysAreIgnored) {
    runVenue();
    frames(1);
    releaseKey(eng::KeyCode::Menu);
    releaseKey(eng::KeyCode::Enter);
    // Set on purpose: if either key had started a poll, this confirmation would make it leave the
    // venue and the scene count would show it.
    Is_keyBackClicked = true;
    frames(10);
    EXPECT_EQ(host->count("keybackNativeAdDialog"), 0);
    EXPECT_EQ(scenesStarted.size(), 1u);
}

TEST_F(SceneFrameTest, ConfirmationThatArrivedEarlierIsTakenOnTheFirstPoll) {
    Is_keyBackClicked = true;  // confirmed while no scene was polling
    runVenue();
    frames(5);
    EXPECT_EQ(scenesStarted.size(), 1u) << "nothing polls before a back press";
    releaseKey(eng::KeyCode::Back);  // the first poll runs in the frame the key arrives
    frames(1);                       // the change takes effect
    ASSERT_EQ(scenesStarted.size(), 2u);
    EXPECT_EQ(scenesStarted[1], "LevelScreen");
}

TEST_F(SceneFrameTest, PanelPollAndScenePollTakeOneConfirmationOnce) {
    TestVenue* venue = runVenue();
    frames(1);
    venue->panel->panel_clicked(venue->panel->buttons[1]);  // the menu button
    // The panel asks the host only after its button's pulse, hence the wait before the first
    // count. The key release then adds its two calls, 1 + 2 = 3, and from there two polls wait for
    // the same flag.
    seconds(0.6f);
    ASSERT_EQ(host->count("keybackNativeAdDialog"), 1);
    releaseKey(eng::KeyCode::Back);
    ASSERT_EQ(host->count("keybackNativeAdDialog"), 3);
    Is_keyBackClicked = true;
    frames(30);
    ASSERT_EQ(scenesStarted.size(), 2u);
    EXPECT_EQ(scenesStarted[1], "LevelScreen");
    EXPECT_FALSE(Is_keyBackClicked);
}

// ---- more games and rate us -----------------------------------------------------

struct FrameButtonCase {
    const char* name;
    bool moreGames;
    const char* hostCall;
};

class FrameButtonTest : public SceneFrameTest, public ::testing::WithParamInterface<FrameButtonCase> {};

TEST_P(FrameButtonTest, ClicksAndCallsTheHost) {
    const FrameButtonCase& c = GetParam();
    TestVenue::Options options;
    options.moreGamesAt = {300, 300};
    options.rateUsAt = {600, 300};
    runVenue(options);
    frames(1);
    // Sent through the event dispatcher instead of calling the handler, so the button's place and
    // its reaction to touches are tested too.
    tap(eng::Vec2{c.moreGames ? 300.0f : 600.0f, 300.0f});
    EXPECT_EQ(host->count(c.hostCall), 1);
    EXPECT_EQ(audio->count("click.mp3"), 1);
    EXPECT_EQ(audio->count("Tap.mp3"), 0) << "the panel did not take the tap";
}

INSTANTIATE_TEST_SUITE_P(Buttons, FrameButtonTest,
                         ::testing::Values(FrameButtonCase{"MoreGames", true, "moreGames"},
                                           FrameButtonCase{"RateUs", false, "rateUs"}),
                         [](const ::testing::TestParamInfo<FrameButtonCase>& p) { return std::string(p.param.name); });

TEST_F(SceneFrameTest, MissingHostMethodsAreSkippedQuietly) {
    // The host's lookup fails for these names. The 0.9 below would shrink the layer if it were
    // ever read, so a height still at 1.0 after 70 more frames shows that the failed lookup ended
    // the matter.
    host->missing = {"keybackNativeAdDialog", "getScaleLevel", "moreGames"};
    host->scaleLevel = 0.9f;
    TestVenue* venue = runVenue();
    frames(5);
    releaseKey(eng::KeyCode::Back);
    venue->MoreGame_clicked(nullptr);
    frames(70);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FLOAT_EQ(venue->getScaleY(), 1.0f);
    // The click sound does not depend on the host: it plays although moreGames cannot be called.
    EXPECT_EQ(audio->count("click.mp3"), 1);
}

} // namespace
} // namespace frametest
