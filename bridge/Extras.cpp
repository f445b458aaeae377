/*
 * Hands platform requests on to an optional delegate that Extras owns. Each forwarding method
 * tests platformDelegate first, so it can be called before a delegate is attached or after it is
 * detached; the two text queries then return constants. The delegate may be swapped at run time,
 * and the old one dies at that moment.
 */
#include "bridge/Extras.h"

// The caller owns the new object; GameController::getExtras keeps the one it makes.
Extras* Extras::create() { return new Extras(); }

Extras::~Extras() {
    delete platformDelegate;
    platformDelegate = nullptr;
}

void Extras::setPlatformDelegate(ExtrasDelegate* delegate) {
    // Setting the same delegate again must stop here: the delete below would otherwise destroy the
    // object that is then stored.
    if (delegate == platformDelegate) return;
    delete platformDelegate;
    platformDelegate = delegate;
}

const char* Extras::getUniqueID() {
    if (platformDelegate) {
        // A null id from the delegate falls through to the constant, so callers get a non-null
        // pointer either way. The delegate's pointer is passed on uncopied.
        if (const char* id = platformDelegate->getUniqueID()) return id;
    }
    return "TWEVLO1234567890";
}

const char* Extras::getVersion() {
    if (platformDelegate) {
        if (const char* version = platformDelegate->getVersion()) return version;
    }
    return "1.0.0";
}

void Extras::doVibrate() {
    if (platformDelegate) platformDelegate->doVibrate();
}
void Extras::loadAds(int kind) {
    // The kind goes through unchecked; its meaning is up to the delegate.
    if (platformDelegate) platformDelegate->loadAds(kind);
}
void Extras::showAds(int kind) {
    if (platformDelegate) platformDelegate->showAds(kind);
}
void Extras::hideAds(int kind) {
    if (platformDelegate) platformDelegate->hideAds(kind);
}
void Extras::signInUser() {
    if (platformDelegate) platformDelegate->signInUser();
}
void Extras::signOutUser() {
    if (platformDelegate) platformDelegate->signOutUser();
}
void Extras::showAllAchievements() {
    if (platformDelegate) platformDelegate->showAllAchievements();
}
void Extras::showAllLeaderboards() {
    if (platformDelegate) platformDelegate->showAllLeaderboards();
}
void Extras::unlockAchievementThis(std::string id) {
    if (platformDelegate) platformDelegate->unlockAchievementThis(id);
}
void Extras::incrementAchievementThis(std::string id, int steps) {
    if (platformDelegate) platformDelegate->incrementAchievementThis(id, steps);
}
void Extras::updateLeaderboardThis(std::string id, long score) {
    if (platformDelegate) platformDelegate->updateLeaderboardThis(id, score);
}
void Extras::showShareContent() {
    if (platformDelegate) platformDelegate->showShareContent();
}
void Extras::showFBPage() {
    if (platformDelegate) platformDelegate->showFBPage();
}
void Extras::showTwitterPage() {
    if (platformDelegate) platformDelegate->showTwitterPage();
}
void Extras::openAppStore() {
    if (platformDelegate) platformDelegate->openAppStore();
}
void Extras::openMoreGamePage() {
    if (platformDelegate) platformDelegate->openMoreGamePage();
}
