/*
 * Checks how Extras deals with its platform delegate: it forwards calls, answers with its own
 * values when there is no delegate, and deletes the delegate it was given. One table pairs each
 * forwarded call with the text expected for it, and RecordingDelegate writes its records in the
 * same form, so the two lists can be compared directly. The same table also runs without a
 * delegate, where the calls must do nothing.
 */
#include "bridge/Extras.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes each forwarded call into a vector owned by the test. It keeps references to that vector
// and to the flag, so both must outlive the delegate.
class RecordingDelegate : public ExtrasDelegate {
public:
    RecordingDelegate(std::vector<std::string>& calls, bool& deleted) : calls_(calls), deleted_(deleted) {}
    // The flag lies outside the object, so the test can still read it once the delegate is gone.
    ~RecordingDelegate() override { deleted_ = true; }

    // Public and changeable, so that a test can set it to nullptr while the delegate is in use.
    const char* id = "PLATFORM-ID";
    const char* version = "7.1";

    const char* getUniqueID() override { return id; }
    const char* getVersion() override { return version; }
    void doVibrate() override { calls_.push_back("doVibrate"); }
    // The argument is part of the record, so loadAds(1) gives "loadAds 1" and a wrong number fails
    // the comparison.
    void loadAds(int k) override { calls_.push_back("loadAds " + std::to_string(k)); }
    void showAds(int k) override { calls_.push_back("showAds " + std::to_string(k)); }
    void hideAds(int k) override { calls_.push_back("hideAds " + std::to_string(k)); }
    void signInUser() override { calls_.push_back("signInUser"); }
    void signOutUser() override { calls_.push_back("signOutUser"); }
    void showAllAchievements() override { calls_.push_back("showAllAchievements"); }
    void showAllLeaderboards() override { calls_.push_back("showAllLeaderboards"); }
    void unlockAchievementThis(std::string id) override { calls_.push_back("unlockAchievementThis " + id); }
    void incrementAchievementThis(std::string id, int steps) override {
        // Keeps the order of the parameters, id before steps, as the table spells it.
        calls_.push_back("incrementAchievementThis " + id + " " + std::to_string(steps));
    }
    void updateLeaderboardThis(std::string id, long score) override {
        // The table sends 5000000000, which does not fit in 32 bits, so a score cut short on the
        // way would print as another number.
        calls_.push_back("updateLeaderboardThis " + id + " " + std::to_string(score));
    }
    void showShareContent() override { calls_.push_back("showShareContent"); }
    void openAppStore() override { calls_.push_back("openAppStore"); }
    void showFBPage() override { calls_.push_back("showFBPage"); }
    void showTwitterPage() override { calls_.push_back("showTwitterPage"); }
    void openMoreGamePage() override { calls_.push_back("openMoreGamePage"); }

private:
    std::vector<std::string>& calls_;
    bool& deleted_;
};

// Each entry holds a call and its expected record. The list is built on the first use and then
// shared, so callers get a reference that stays valid.
const std::vector<std::pair<std::function<void(Extras&)>, std::string>>& forwardedCalls() {
    static const std::vector<std::pair<std::function<void(Extras&)>, std::string>> calls = {
        {[](Extras& e) { e.doVibrate(); }, "doVibrate"},
        {[](Extras& e) { e.loadAds(1); }, "loadAds 1"},
        {[](Extras& e) { e.showAds(2); }, "showAds 2"},
        {[](Extras& e) { e.hideAds(3); }, "hideAds 3"},
        {[](Extras& e) { e.signInUser(); }, "signInUser"},
        {[](Extras& e) { e.signOutUser(); }, "signOutUser"},
        {[](Extras& e) { e.showAllAchievements(); }, "showAllAchievements"},
        {[](Extras& e) { e.showAllLeaderboards(); }, "showAllLeaderboards"},
        {[](Extras& e) { e.unlockAchievementThis("gold"); }, "unlockAchievementThis gold"},
        {[](Extras& e) { e.incrementAchievementThis("silver", 4); }, "incrementAchievementThis silver 4"},
        {[](Extras& e) { e.updateLeaderboardThis("week", 5000000000L); }, "updateLeaderboardThis week 5000000000"},
        {[](Extras& e) { e.showShareContent(); }, "showShareContent"},
        {[](Extras& e) { e.showFBPage(); }, "showFBPage"},
        {[](Extras& e) { e.showTwitterPage(); }, "showTwitterPage"},
        {[](Extras& e) { e.openAppStore(); }, "openAppStore"},
        {[](Extras& e) { e.openMoreGamePage(); }, "openMoreGamePage"},
    };
    return calls;
}

TEST(Extras, WithoutADelegateEverythingFallsBack) {
    Extras* extras = Extras::create();
    // createObject returns the object it is called on, so there is still just one to delete.
    EXPECT_EQ(extras->createObject(), extras);
    EXPECT_EQ(extras->platformDelegate, nullptr);
    EXPECT_TRUE(extras->text.empty());
    EXPECT_STREQ(extras->getUniqueID(), "TWEVLO1234567890");
    EXPECT_STREQ(extras->getVersion(), "1.0.0");
    EXPECT_FALSE(extras->isInternetConnected());
    // The name is not needed here: the loop passes if no call fails for want of a delegate.
    for (const auto& [call, name] : forwardedCalls()) call(*extras);  // nothing to forward to
    delete extras;
}

TEST(Extras, ADelegateGetsEveryCallWithItsArgumentsAndIsDeletedWithIt) {
    std::vector<std::string> calls;
    bool deleted = false;
    auto* extras = Extras::create();
    // The test keeps this pointer to change the delegate later, but Extras owns it, so it must not
    // be used after extras is deleted.
    auto* delegate = new RecordingDelegate(calls, deleted);
    extras->setPlatformDelegate(delegate);

    std::vector<std::string> expected;
    for (const auto& [call, name] : forwardedCalls()) {
        call(*extras);
        // Built in the order of the calls, so the comparison also shows that none is dropped,
        // repeated or moved.
        expected.push_back(name);
    }
    EXPECT_EQ(calls, expected);
    EXPECT_STREQ(extras->getUniqueID(), "PLATFORM-ID");
    EXPECT_STREQ(extras->getVersion(), "7.1");
    EXPECT_FALSE(extras->isInternetConnected()) << "the delegate is not asked";

    // The delegate stays the same and only its answers change, so Extras has to ask again on each
    // call instead of keeping the first answer.
    delegate->id = nullptr;
    delegate->version = nullptr;
    EXPECT_STREQ(extras->getUniqueID(), "TWEVLO1234567890") << "a delegate without an id falls back";
    EXPECT_STREQ(extras->getVersion(), "1.0.0");

    // Together with the check after the delete, this ties the deletion to the destructor of Extras
    // and not to an earlier call.
    EXPECT_FALSE(deleted);
    delete extras;
    EXPECT_TRUE(deleted);
}

TEST(Extras, ReplacingTheDelegateDeletesTheOldOne) {
    std::vector<std::string> calls;
    // One flag for each delegate, to tell which of the two was deleted.
    bool firstDeleted = false, secondDeleted = false;
    Extras extras;
    extras.setPlatformDelegate(new RecordingDelegate(calls, firstDeleted));
    extras.setPlatformDelegate(new RecordingDelegate(calls, secondDeleted));
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);
    // Passing nullptr removes the delegate and deletes it at once, without waiting for extras to
    // go.
    extras.setPlatformDelegate(nullptr);
    EXPECT_TRUE(secondDeleted);
    // Must be a quiet no-op now; reaching the deleted delegate would be a use after free.
    extras.doVibrate();
    EXPECT_TRUE(calls.empty());
}

} // namespace
