/*
 * Passes the game's requests to static methods of the host activity. Most functions are one call
 * to callHost, which looks the method up by name through findHostMethod, calls it and releases the
 * class reference; getScale_View and submitScore do the same steps themselves because their
 * signatures differ. A request the host lacks is dropped without telling the caller. Two pieces of
 * shared state come out of this: isAdShowing, changed by the banner functions, and scale_view, set
 * from the host's answer.
 */
#include "bridge/AdmobHelper.h"

#include <cmath>
#include <cstdint>

#include "bridge/HostFlags.h"
#include "engine/base/Log.h"
#include "engine/jni/HostBridge.h"

bool AdmobHelper::isAdShowing = true;
bool AdmobHelper::isFullAdShowing = false;

namespace {

// Looks the host method up; false (and nothing else happens) when the host lacks it.
bool findHostMethod(eng::StaticMethodInfo& info, const char* name, const char* signature) {
    // The class is the same for each lookup and comes from the build setting behind
    // AppActivityClassName, so only name and signature vary here.
    return eng::hostBridge().getStaticMethodInfo(info, AppActivityClassName, name, signature);
}

// Calls a "()V" host method; false when the host has no such method.
bool callHost(const char* name) {
    eng::StaticMethodInfo info;
    // "()V" is the JNI signature for no arguments and no result. A host method with any other
    // signature is not found here and needs its own call, as in submitScore.
    if (!findHostMethod(info, name, "()V")) return false;
    eng::hostBridge().callStaticVoidMethod(info);
    eng::hostBridge().releaseClass(info);
    return true;
}

} // namespace

void AdmobHelper::keybackNativeAdDialog() { callHost("keybackNativeAdDialog"); }
void AdmobHelper::nativeAdDialog() { callHost("nativeAdDialog"); }

void AdmobHelper::PopUp_Ads_Click() {
    // The flag moves only when the host had the method; otherwise no request went out and the old
    // value stands.
    if (callHost("PopUp_Ads_Click")) isAdShowing = false;
}

void AdmobHelper::hideAd() {
    if (callHost("hideAd")) isAdShowing = false;
}

// Asks the host for the banner factor and keeps it in scale_view. An answer of 0.75 is stored; 0,
// -1 or NaN leaves scale_view as it was.
void AdmobHelper::getScale_View() {
    eng::StaticMethodInfo info;
    if (!findHostMethod(info, "getScaleLevel", "()F")) return;
    float factor = eng::hostBridge().callStaticFloatMethod(info);
    // Released before the value is checked, so the early return below needs no release of its own.
    eng::hostBridge().releaseClass(info);
    // A factor that is not a positive number (or a call that threw) would squash or
    // erase the scene: keep the old value, so the scenes simply ask again.
    if (!(std::isfinite(factor) && factor > 0.0f)) {
        // A rejected factor makes the scenes ask again, so without this static flag the same
        // warning could fill the log.
        static bool reported = false;
        if (!reported) {
            eng::logPrint(eng::LogPriority::Warn, "AdmobHelper", "getScaleLevel returned %f; ignored", factor);
            reported = true;
        }
        return;
    }
    scale_view = factor;
}

void AdmobHelper::showAd() {
    if (callHost("showAd")) isAdShowing = true;
}

// The string is what the host is asked for and need not match the C++ name. Renaming a function
// here is harmless to the host; changing its string is not.
void AdmobHelper::hint_rewarded() { callHost("callRewardedVideo"); }
void AdmobHelper::showAdFullScreen() { callHost("showFullAd"); }
void AdmobHelper::HideAdFullScreen() {}
void AdmobHelper::Prealod_fullad() { callHost("Prealod_fullad"); }
void AdmobHelper::shareApp() { callHost("shareApp"); }
void AdmobHelper::rateUs() { callHost("rateUs"); }
void AdmobHelper::RateUS_PopUp() { callHost("RateUS_PopUp"); }
void AdmobHelper::moreGames() { callHost("moreGames"); }
void AdmobHelper::Game_1_clicked() { callHost("game1_link"); }
void AdmobHelper::Game_2_clicked() { callHost("game2_link"); }
void AdmobHelper::Game_3_clicked() { callHost("game3_link"); }
void AdmobHelper::Game_4_clicked() { callHost("game4_link"); }
void AdmobHelper::Game_5_clicked() { callHost("game5_link"); }
void AdmobHelper::isDataConnection() { callHost("isDataConnection"); }
void AdmobHelper::game_desc() { callHost("game_desc"); }
void AdmobHelper::playphone_showLederBoard() { callHost("playphone_showLederBoard"); }
void AdmobHelper::playphone_submitscore() { callHost("playphone_submitscore"); }
void AdmobHelper::exitDialog() { callHost("extiDialog"); }
void AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN() { callHost("showChartboost_FULLAD"); }
void AdmobHelper::MORE_GAME_BUTTON() { callHost("MORE_GAME_BUTTON"); }
void AdmobHelper::SHOW_SHARTBOOST_MOREAPP() { callHost("showChartboost_MOREAPP"); }
// The host has no separate video method for this one: it opens the more-apps page too.
void AdmobHelper::SHOW_SHARTBOOST_VIDEO_ADD() { callHost("showChartboost_MOREAPP"); }
void AdmobHelper::SHOW_SHARTBOOST_REWARDED_VIDEO() { callHost("showChartboost_VIDEOADD"); }
void AdmobHelper::SHOW_ADCOLONY_REWARDED_VIDEO() { callHost("Adcolony_V4V_Video"); }
void AdmobHelper::APPNEXT_VIDEO_AD() { callHost("APPNEXT_VIDEO_AD"); }
void AdmobHelper::AppLovin_FullAd() { callHost("AppLovin_FullAd"); }
void AdmobHelper::LeaderBoard() { callHost("viewBoard"); }
void AdmobHelper::showVideo() { callHost("displayVideoAds"); }
void AdmobHelper::viewBoard() { callHost("showLeaderBoard"); }
void AdmobHelper::shareTwitter() { callHost("shareTwitter"); }
void AdmobHelper::ShareFb() { callHost("shareFb"); }

bool AdmobHelper::isSignedIn() {
    callHost("isSignedIn");
    return false;
}

void AdmobHelper::signIn() { callHost("gameServicesSignIn"); }
void AdmobHelper::signOut() { callHost("gameServicesSignOut"); }

void AdmobHelper::submitScore(long score) {
    eng::StaticMethodInfo info;
    if (!findHostMethod(info, "Submit_Score", "(J)V")) return;
    // J in the signature is a 64-bit Java long, while a C++ long has 32 bits on some platforms.
    // The cast gives the call the full width on both.
    eng::hostBridge().callStaticVoidMethodLong(info, static_cast<int64_t>(score));
    eng::hostBridge().releaseClass(info);
}

// The host's achievement and leaderboard methods take no arguments: the ids are not passed on.
void AdmobHelper::unlockAchievement(const char*) { callHost("unlockAchievement"); }
void AdmobHelper::incrementAchievement(const char*, int) { callHost("incrementAchievement"); }
void AdmobHelper::showAchievements() { callHost("showAchievements"); }
void AdmobHelper::showLeaderboards() { callHost("showLeaderBoard"); }
// Java method names are case-sensitive: "showLeaderboard" is a different host method from the
// "showLeaderBoard" that viewBoard and showLeaderboards call.
void AdmobHelper::showLeaderboard(const char*) { callHost("showLeaderboard"); }
