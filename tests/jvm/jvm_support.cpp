// Natives of scrubtest.GameSide: let the Java test call AdmobHelper functions by
// name, read and set the flags they touch, and read the engine's log.

#include <jni.h>

#include <cstring>
#include <mutex>
#include <string>

#include "bridge/AdmobHelper.h"
#include "bridge/HostFlags.h"
#include "engine/base/Log.h"

namespace {

// The pointer takes no arguments and returns nothing, so a function with another signature needs a
// lambda without captures around it.
struct Helper {
    const char* name;
    void (*call)();
};

// callHelper compares these names exactly, case included. The lambdas fix the arguments the Java
// side can expect: submitScore gets 9876543210, which does not fit in 32 bits, and
// incrementAchievement gets "tidy" and 3. The result of isSignedIn is dropped, since the table has
// no place for it.
const Helper kHelpers[] = {
    {"keybackNativeAdDialog", &AdmobHelper::keybackNativeAdDialog},
    {"nativeAdDialog", &AdmobHelper::nativeAdDialog},
    {"PopUp_Ads_Click", &AdmobHelper::PopUp_Ads_Click},
    {"hideAd", &AdmobHelper::hideAd},
    {"getScale_View", &AdmobHelper::getScale_View},
    {"showAd", &AdmobHelper::showAd},
    {"hint_rewarded", &AdmobHelper::hint_rewarded},
    {"showAdFullScreen", &AdmobHelper::showAdFullScreen},
    {"HideAdFullScreen", &AdmobHelper::HideAdFullScreen},
    {"Prealod_fullad", &AdmobHelper::Prealod_fullad},
    {"shareApp", &AdmobHelper::shareApp},
    {"rateUs", &AdmobHelper::rateUs},
    {"RateUS_PopUp", &AdmobHelper::RateUS_PopUp},
    {"moreGames", &AdmobHelper::moreGames},
    {"Game_1_clicked", &AdmobHelper::Game_1_clicked},
    {"Game_2_clicked", &AdmobHelper::Game_2_clicked},
    {"Game_3_clicked", &AdmobHelper::Game_3_clicked},
    {"Game_4_clicked", &AdmobHelper::Game_4_clicked},
    {"Game_5_clicked", &AdmobHelper::Game_5_clicked},
    {"isDataConnection", &AdmobHelper::isDataConnection},
    {"game_desc", &AdmobHelper::game_desc},
    {"playphone_showLederBoard", &AdmobHelper::playphone_showLederBoard},
    {"playphone_submitscore", &AdmobHelper::playphone_submitscore},
    {"exitDialog", &AdmobHelper::exitDialog},
    {"SHOW_CHARTBOOST_FULLSCREEN", &AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN},
    {"MORE_GAME_BUTTON", &AdmobHelper::MORE_GAME_BUTTON},
    {"SHOW_SHARTBOOST_MOREAPP", &AdmobHelper::SHOW_SHARTBOOST_MOREAPP},
    {"SHOW_SHARTBOOST_VIDEO_ADD", &AdmobHelper::SHOW_SHARTBOOST_VIDEO_ADD},
    {"SHOW_SHARTBOOST_REWARDED_VIDEO", &AdmobHelper::SHOW_SHARTBOOST_REWARDED_VIDEO},
    {"SHOW_ADCOLONY_REWARDED_VIDEO", &AdmobHelper::SHOW_ADCOLONY_REWARDED_VIDEO},
    {"APPNEXT_VIDEO_AD", &AdmobHelper::APPNEXT_VIDEO_AD},
    {"AppLovin_FullAd", &AdmobHelper::AppLovin_FullAd},
    {"LeaderBoard", &AdmobHelper::LeaderBoard},
    {"showVideo", &AdmobHelper::showVideo},
    {"viewBoard", &AdmobHelper::viewBoard},
    {"shareTwitter", &AdmobHelper::shareTwitter},
    {"ShareFb", &AdmobHelper::ShareFb},
    {"isSignedIn", [] { AdmobHelper::isSignedIn(); }},
    {"signIn", &AdmobHelper::signIn},
    {"signOut", &AdmobHelper::signOut},
    {"submitScore", [] { AdmobHelper::submitScore(9876543210L); }},
    {"unlockAchievement", [] { AdmobHelper::unlockAchievement("first-clean"); }},
    {"incrementAchievement", [] { AdmobHelper::incrementAchievement("tidy", 3); }},
    {"showAchievements", &AdmobHelper::showAchievements},
    {"showLeaderboards", &AdmobHelper::showLeaderboards},
    {"showLeaderboard", [] { AdmobHelper::showLeaderboard("weekly"); }},
};

// Keeps the pointer from before a test changes the class, so that useHostClass can go back to it.
const char* const kBuiltInHostClass = AppActivityClassName;
std::string hostClassPath;  // storage for a class path the test chose

// Guards logText, which the sink appends to on whichever thread logs while takeLog empties it.
std::mutex logMutex;
std::string logText;
bool capturing = false;

// Installs the sink on the first call and returns at once on later ones. The sink stays in place
// between calls, and text gathered so far is kept. Each message becomes one entry with a line end,
// such as "D/tag: message" for a priority whose letter is D.
void captureLog() {
    if (capturing) return;
    capturing = true;
    eng::setLogSink([](eng::LogPriority p, const std::string& tag, const std::string& message) {
        std::lock_guard<std::mutex> lock(logMutex);
        logText += std::string(1, eng::logPriorityLetter(p)) + "/" + tag + ": " + message + "\n";
    });
}

// Copies the characters before giving them back to the JVM, as the pointer is not valid after the
// release. A null string gives an empty one. So does a failed GetStringUTFChars, which has nothing
// to release but leaves a Java exception pending.
std::string javaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

} // namespace

extern "C" {

// The JVM finds this function by its exported name, made of the package, class and method, so
// renaming either side breaks the link. The log is captured before the helper runs so that its own
// lines are caught. A null or unknown name calls nothing and returns false.
JNIEXPORT jboolean JNICALL Java_scrubtest_GameSide_callHelper(JNIEnv* env, jclass, jstring function) {
    captureLog();
    const std::string name = javaString(env, function);
    for (const Helper& helper : kHelpers) {
        if (name == helper.name) {
            helper.call();
            return JNI_TRUE;
        }
    }
    return JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_scrubtest_GameSide_scaleView(JNIEnv*, jclass) { return scale_view; }
JNIEXPORT void JNICALL Java_scrubtest_GameSide_setScaleView(JNIEnv*, jclass, jfloat value) { scale_view = value; }
JNIEXPORT jboolean JNICALL Java_scrubtest_GameSide_isAdShowing(JNIEnv*, jclass) {
    return AdmobHelper::isAdShowing ? JNI_TRUE : JNI_FALSE;
}
JNIEXPORT void JNICALL Java_scrubtest_GameSide_setAdShowing(JNIEnv*, jclass, jboolean value) {
    // Compares with JNI_TRUE instead of converting, so a value other than 1 counts as false.
    AdmobHelper::isAdShowing = value == JNI_TRUE;
}
JNIEXPORT jboolean JNICALL Java_scrubtest_GameSide_keyBackClicked(JNIEnv*, jclass) {
    return Is_keyBackClicked ? JNI_TRUE : JNI_FALSE;
}
JNIEXPORT jboolean JNICALL Java_scrubtest_GameSide_appRated(JNIEnv*, jclass) {
    return Is_App_Rated ? JNI_TRUE : JNI_FALSE;
}
// Resets the two flags that have a getter but no setter here. The scale and the ad flag keep their
// values and have to be set back through their own setters.
JNIEXPORT void JNICALL Java_scrubtest_GameSide_clearFlags(JNIEnv*, jclass) {
    Is_keyBackClicked = false;
    Is_App_Rated = false;
}

JNIEXPORT void JNICALL Java_scrubtest_GameSide_useHostClass(JNIEnv* env, jclass, jstring classPath) {
    if (!classPath) {
        AppActivityClassName = kBuiltInHostClass;
        return;
    }
    // The pointer is taken after the assignment because assigning may move the text. The string
    // lives outside the function, so the pointer stays good after the return, until the next call
    // with a path.
    hostClassPath = javaString(env, classPath);
    AppActivityClassName = hostClassPath.c_str();
}

JNIEXPORT jstring JNICALL Java_scrubtest_GameSide_hostClass(JNIEnv* env, jclass) {
    return env->NewStringUTF(AppActivityClassName);
}

// Returns what was logged since the last call and empties the store. The first call may also be
// the one that starts the capture, and then there is nothing to return yet.
JNIEXPORT jstring JNICALL Java_scrubtest_GameSide_takeLog(JNIEnv* env, jclass) {
    captureLog();
    std::string text;
    {
        std::lock_guard<std::mutex> lock(logMutex);
        // Swapping under the lock reads and empties in one step, so a line logged meanwhile is
        // neither lost nor returned twice. The Java string is made after the lock is released, so
        // logging threads do not wait for the JVM.
        text.swap(logText);
    }
    return env->NewStringUTF(text.c_str());
}

} // extern "C"
