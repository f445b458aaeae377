/*
 * Answers the bridge's method lookups from a fixed table of names and signatures, and turns each
 * call into an event line plus an optional handler. A lookup in getStaticMethodInfo fills a
 * StaticMethodInfo that points back at the host, and the later call passes only its method name to
 * recordCall. The bridge keeps a plain reference, so the host has to outlive it.
 */
#include "host/InProcessHost.h"

#include <utility>

#include "host/InProcessHostBridge.h"

namespace host {

namespace {

// The activity's static methods, by name and JNI signature.
const std::pair<const char*, const char*> kHostMethods[] = {
    {"keybackNativeAdDialog", "()V"},
    {"nativeAdDialog", "()V"},
    {"PopUp_Ads_Click", "()V"},
    {"hideAd", "()V"},
    {"getScaleLevel", "()F"},
    {"showAd", "()V"},
    {"callRewardedVideo", "()V"},
    {"showFullAd", "()V"},
    {"Prealod_fullad", "()V"},
    {"shareApp", "()V"},
    {"rateUs", "()V"},
    {"RateUS_PopUp", "()V"},
    {"moreGames", "()V"},
    {"game1_link", "()V"},
    {"game2_link", "()V"},
    {"game3_link", "()V"},
    {"game4_link", "()V"},
    {"game5_link", "()V"},
    {"isDataConnection", "()V"},
    {"game_desc", "()V"},
    {"playphone_showLederBoard", "()V"},
    {"playphone_submitscore", "()V"},
    {"extiDialog", "()V"},
    {"showChartboost_FULLAD", "()V"},
    {"MORE_GAME_BUTTON", "()V"},
    {"showChartboost_MOREAPP", "()V"},
    {"showChartboost_VIDEOADD", "()V"},
    {"Adcolony_V4V_Video", "()V"},
    {"APPNEXT_VIDEO_AD", "()V"},
    {"AppLovin_FullAd", "()V"},
    {"viewBoard", "()V"},
    {"displayVideoAds", "()V"},
    {"showLeaderBoard", "()V"},
    {"shareTwitter", "()V"},
    {"shareFb", "()V"},
    {"isSignedIn", "()V"},
    {"gameServicesSignIn", "()V"},
    {"gameServicesSignOut", "()V"},
    {"Submit_Score", "(J)V"},
    {"unlockAchievement", "()V"},
    {"incrementAchievement", "()V"},
    {"showAchievements", "()V"},
    {"showLeaderboard", "()V"},
};

} // namespace

InProcessHost::InProcessHost() {
    // The key is the pair, so a lookup matches only when both parts agree: "Submit_Score" is found
    // with "(J)V" but not with "()V".
    for (const auto& [name, signature] : kHostMethods) methods_.emplace(name, signature);
}

bool InProcessHost::hasMethod(const std::string& name, const std::string& signature) const {
    return methods_.count({name, signature}) != 0;
}

void InProcessHost::removeMethod(const std::string& name) {
    // erase returns the next element, so the iterator advances by itself only when nothing was
    // removed. A handler set under the name stays in handlers_.
    for (auto it = methods_.begin(); it != methods_.end();) {
        if (it->first == name) it = methods_.erase(it);
        else ++it;
    }
}

void InProcessHost::setHandler(const std::string& name, std::function<void()> handler) {
    // An empty function removes the entry, so handlers_ holds only callable functions and
    // recordCall need not test for an empty one.
    if (handler) handlers_[name] = std::move(handler);
    else handlers_.erase(name);
}

bool InProcessHost::callNative(const std::string& javaName) { return eng::NativeMethods::call(javaName); }

std::unique_ptr<eng::HostBridge> InProcessHost::makeBridge() { return std::make_unique<InProcessHostBridge>(*this); }

void InProcessHost::recordCall(const std::string& name) {
    // The event goes out before the handler runs, so whatever the handler reports comes after the
    // call that caused it.
    if (onEvent) onEvent("host " + name);
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return;
    // A copy: the handler may replace itself or others.
    std::function<void()> handler = it->second;
    handler();
}

void InProcessHost::recordMiss(const std::string& name) {
    if (onEvent) onEvent("host-miss " + name);
}

// ---- the bridge ----

bool InProcessHostBridge::getStaticMethodInfo(eng::StaticMethodInfo& info, const char* classPath,
                                              const char* methodName, const char* signature) {
    // A null name or signature fails without a "host-miss" event; neither could be made into a
    // std::string.
    if (!methodName || !signature) return false;
    if (!host_.hasMethod(methodName, signature)) {
        host_.recordMiss(methodName);
        return false;
    }
    info.classRef = &host_;
    // No id is needed, because the call methods find their target by methodName.
    info.methodId = nullptr;
    info.className = classPath ? classPath : "";
    info.methodName = methodName;
    info.signature = signature;
    return true;
}

void InProcessHostBridge::callStaticVoidMethod(const eng::StaticMethodInfo& info) { host_.recordCall(info.methodName); }

void InProcessHostBridge::callStaticVoidMethodLong(const eng::StaticMethodInfo& info, int64_t argument) {
    // Stored before the call is recorded, so a handler that reads lastLongArgument sees this
    // call's value and not the previous one.
    host_.recordArgument(argument);
    host_.recordCall(info.methodName);
}

float InProcessHostBridge::callStaticFloatMethod(const eng::StaticMethodInfo& info) {
    // The handler runs before the factor is read, so a setScaleLevel inside it already changes
    // this call's result.
    host_.recordCall(info.methodName);
    return host_.scaleLevel();
}

// Only the pointer is dropped, since classRef refers to the host and the info does not own it.
void InProcessHostBridge::releaseClass(eng::StaticMethodInfo& info) { info.classRef = nullptr; }

} // namespace host
