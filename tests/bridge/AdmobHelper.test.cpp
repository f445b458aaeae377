/*
 * Puts one table of game-side functions through three situations: a host that has the methods, a
 * host from which they were removed, and no host. The in-process host reports each call as a line
 * of text, "host name" when the method was found and "host-miss name" when it was not, and the
 * tests compare those lines. scale_view and AdmobHelper::isAdShowing are shared by the whole
 * program, so tests set them to known values before looking for changes. Further tests follow the
 * ad flag and the banner factor in detail.
 */
#include "bridge/AdmobHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "bridge/HostFlags.h"
#include "engine/jni/HostBridge.h"
#include "host/InProcessHost.h"

namespace {

// Every game-side function and the host method it must reach (nullptr: none).
struct Row {
    // Used only in failure messages, to tell which row went wrong.
    const char* function;
    // Plain function pointer without arguments. Functions that take arguments or return something
    // are wrapped in lambdas, which convert to it as long as they capture nothing.
    void (*call)();
    const char* javaMethod;
};
// The host names are compared letter for letter and often differ from the game-side ones:
// getScale_View reaches getScaleLevel. Two rows may also share a host method, as viewBoard and
// showLeaderboards do with showLeaderBoard. A new function needs a row here to be covered by the
// three table tests.
const Row kRows[] = {
    {"keybackNativeAdDialog", &AdmobHelper::keybackNativeAdDialog, "keybackNativeAdDialog"},
    {"nativeAdDialog", &AdmobHelper::nativeAdDialog, "nativeAdDialog"},
    {"PopUp_Ads_Click", &AdmobHelper::PopUp_Ads_Click, "PopUp_Ads_Click"},
    {"hideAd", &AdmobHelper::hideAd, "hideAd"},
    {"getScale_View", &AdmobHelper::getScale_View, "getScaleLevel"},
    {"showAd", &AdmobHelper::showAd, "showAd"},
    {"hint_rewarded", &AdmobHelper::hint_rewarded, "callRewardedVideo"},
    {"showAdFullScreen", &AdmobHelper::showAdFullScreen, "showFullAd"},
    {"HideAdFullScreen", &AdmobHelper::HideAdFullScreen, nullptr},
    {"Prealod_fullad", &AdmobHelper::Prealod_fullad, "Prealod_fullad"},
    {"shareApp", &AdmobHelper::shareApp, "shareApp"},
    {"rateUs", &AdmobHelper::rateUs, "rateUs"},
    {"RateUS_PopUp", &AdmobHelper::RateUS_PopUp, "RateUS_PopUp"},
    {"moreGames", &AdmobHelper::moreGames, "moreGames"},
    {"Game_1_clicked", &AdmobHelper::Game_1_clicked, "game1_link"},
    {"Game_2_clicked", &AdmobHelper::Game_2_clicked, "game2_link"},
    {"Game_3_clicked", &AdmobHelper::Game_3_clicked, "game3_link"},
    {"Game_4_clicked", &AdmobHelper::Game_4_clicked, "game4_link"},
    {"Game_5_clicked", &AdmobHelper::Game_5_clicked, "game5_link"},
    {"isDataConnection", &AdmobHelper::isDataConnection, "isDataConnection"},
    {"game_desc", &AdmobHelper::game_desc, "game_desc"},
    {"playphone_showLederBoard", &AdmobHelper::playphone_showLederBoard, "playphone_showLederBoard"},
    {"playphone_submitscore", &AdmobHelper::playphone_submitscore, "playphone_submitscore"},
    {"exitDialog", &AdmobHelper::exitDialog, "extiDialog"},
    {"SHOW_CHARTBOOST_FULLSCREEN", &AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN, "showChartboost_FULLAD"},
    {"MORE_GAME_BUTTON", &AdmobHelper::MORE_GAME_BUTTON, "MORE_GAME_BUTTON"},
    {"SHOW_SHARTBOOST_MOREAPP", &AdmobHelper::SHOW_SHARTBOOST_MOREAPP, "showChartboost_MOREAPP"},
    {"SHOW_SHARTBOOST_VIDEO_ADD", &AdmobHelper::SHOW_SHARTBOOST_VIDEO_ADD, "showChartboost_MOREAPP"},
    {"SHOW_SHARTBOOST_REWARDED_VIDEO", &AdmobHelper::SHOW_SHARTBOOST_REWARDED_VIDEO, "showChartboost_VIDEOADD"},
    {"SHOW_ADCOLONY_REWARDED_VIDEO", &AdmobHelper::SHOW_ADCOLONY_REWARDED_VIDEO, "Adcolony_V4V_Video"},
    {"APPNEXT_VIDEO_AD", &AdmobHelper::APPNEXT_VIDEO_AD, "APPNEXT_VIDEO_AD"},
    {"AppLovin_FullAd", &AdmobHelper::AppLovin_FullAd, "AppLovin_FullAd"},
    {"LeaderBoard", &AdmobHelper::LeaderBoard, "viewBoard"},
    {"showVideo", &AdmobHelper::showVideo, "displayVideoAds"},
    {"viewBoard", &AdmobHelper::viewBoard, "showLeaderBoard"},
    {"shareTwitter", &AdmobHelper::shareTwitter, "shareTwitter"},
    {"ShareFb", &AdmobHelper::ShareFb, "shareFb"},
    {"isSignedIn", [] { EXPECT_FALSE(AdmobHelper::isSignedIn()); }, "isSignedIn"},
    {"signIn", &AdmobHelper::signIn, "gameServicesSignIn"},
    {"signOut", &AdmobHelper::signOut, "gameServicesSignOut"},
    {"submitScore", [] { AdmobHelper::submitScore(9876543210L); }, "Submit_Score"},
    {"unlockAchievement", [] { AdmobHelper::unlockAchievement("first-clean"); }, "unlockAchievement"},
    {"incrementAchievement", [] { AdmobHelper::incrementAchievement("tidy", 3); }, "incrementAchievement"},
    {"showAchievements", &AdmobHelper::showAchievements, "showAchievements"},
    {"showLeaderboards", &AdmobHelper::showLeaderboards, "showLeaderBoard"},
    {"showLeaderboard", [] { AdmobHelper::showLeaderboard("weekly"); }, "showLeaderboard"},
};

class AdmobHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each line from the host is collected here; tests clear the list before a call to see
        // that call alone.
        host.onEvent = [this](const std::string& line) { events.push_back(line); };
        eng::setHostBridge(host.makeBridge());
        // Earlier tests may have changed both values, as they outlive the fixture.
        scale_view = 1.0f;
        AdmobHelper::isAdShowing = true;
    }
    // The bridge is process-wide, while the host belongs to this fixture and is destroyed right
    // after; later tests must not find the old bridge.
    void TearDown() override { eng::setHostBridge(nullptr); }

    host::InProcessHost host;
    std::vector<std::string> events;
};

TEST_F(AdmobHelperTest, EveryFunctionReachesItsHostMethodByNameAndSignature) {
    for (const Row& row : kRows) {
        events.clear();
        row.call();
        std::vector<std::string> expected;
        // Without a host name the expected list stays empty, so HideAdFullScreen must not reach
        // the host at all. For the rest exactly one line is allowed, which also catches double
        // calls.
        if (row.javaMethod) expected.push_back(std::string("host ") + row.javaMethod);
        EXPECT_EQ(events, expected) << row.function;
    }
    // 9876543210 is above 4294967296, the count of values that 32 bits can hold, so a shortened
    // score would arrive as a different number.
    EXPECT_EQ(host.lastLongArgument(), 9876543210LL) << "the score reaches the host in 64 bits";
}

TEST_F(AdmobHelperTest, AMissingMethodIsSkippedWithoutAnySideEffect) {
    for (const Row& row : kRows) {
        // Names shared by two rows are removed twice; the second removal finds nothing left to
        // remove.
        if (row.javaMethod) host.removeMethod(row.javaMethod);
    }
    // Both starting values are needed: a function that wrongly set the flag to true would go
    // unnoticed if it were true already.
    for (bool adShowing : {true, false}) {
        AdmobHelper::isAdShowing = adShowing;
        // Differs from the starting value of 1, so a reset to 1 would show up as well as a new
        // factor.
        scale_view = 0.75f;
        for (const Row& row : kRows) {
            events.clear();
            row.call();
            std::vector<std::string> expected;
            if (row.javaMethod) expected.push_back(std::string("host-miss ") + row.javaMethod);
            EXPECT_EQ(events, expected) << row.function;
            // Checked after each row, not once at the end, so that the failure names the function
            // that caused it.
            EXPECT_EQ(AdmobHelper::isAdShowing, adShowing) << row.function;
            EXPECT_EQ(scale_view, 0.75f) << row.function;
        }
    }
}

TEST_F(AdmobHelperTest, AdFlagFollowsTheCallsThatReachTheHost) {
    EXPECT_TRUE(AdmobHelper::isAdShowing) << "an ad is assumed to show from the start";
    EXPECT_FALSE(AdmobHelper::isFullAdShowing);
    struct Step {
        void (*call)();
        bool after;
    };
    // The steps build on each other. showAd comes between the two calls that clear the flag, so
    // that PopUp_Ads_Click has a true value to clear, and moreGames at the end must leave it true.
    const Step steps[] = {
        {&AdmobHelper::hideAd, false}, {&AdmobHelper::showAd, true}, {&AdmobHelper::PopUp_Ads_Click, false},
        {&AdmobHelper::showAd, true},  {&AdmobHelper::moreGames, true},
    };
    for (const Step& step : steps) {
        step.call();
        EXPECT_EQ(AdmobHelper::isAdShowing, step.after);
    }
}

TEST_F(AdmobHelperTest, TheBannerFactorIsKeptOnlyWhenItIsAUsableScale) {
    struct Case {
        float hostAnswer;
        float kept;
    };
    // NaN fails every ordered comparison, so a test for "zero or less" would let it through.
    // Infinity passes a test for "above zero", so the factor has to be finite as well.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.9f, 0.9f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {-0.9f, 1.0f}, {nan, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const Case& c : cases) {
        // Set back for each case, or a refused answer would keep the factor of the case before: 0
        // after 0.5 would leave 0.5 instead of the expected 1.
        scale_view = 1.0f;
        host.setScaleLevel(c.hostAnswer);
        AdmobHelper::getScale_View();
        // Exact comparison is right for these floats, because an accepted answer is stored without
        // any calculation.
        EXPECT_EQ(scale_view, c.kept) << "host answered " << c.hostAnswer;
    }
}

// Does not use the fixture, which would install a host. The bridge is cleared explicitly, so the
// result does not depend on which test ran before.
TEST(AdmobHelperNoHost, WithoutAHostNothingHappens) {
    eng::setHostBridge(nullptr);
    scale_view = 1.0f;
    AdmobHelper::isAdShowing = true;
    // The calls must simply return. The isSignedIn row brings its own check, so it must answer
    // false here too.
    for (const Row& row : kRows) row.call();
    EXPECT_EQ(scale_view, 1.0f);
    EXPECT_TRUE(AdmobHelper::isAdShowing);
}

} // namespace
