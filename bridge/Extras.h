#pragma once
// Platform services owned by GameController: vibration, the unique id, ads,
// sign-in, sharing and store pages. Each forwards to a platform delegate when
// one is attached; the game attaches none, so every call falls back to a fixed
// answer or to doing nothing.

#include <string>

// What a platform layer implements to give Extras real services.
class ExtrasDelegate {
public:
    virtual const char* getUniqueID() = 0;
    virtual const char* getVersion() = 0;
    virtual void doVibrate() = 0;
    virtual void loadAds(int kind) = 0;
    virtual void showAds(int kind) = 0;
    virtual void hideAds(int kind) = 0;
    virtual void signInUser() = 0;
    virtual void signOutUser() = 0;
    virtual void showAllAchievements() = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void unlockAchievementThis(std::string id) = 0;
    virtual void incrementAchievementThis(std::string id, int steps) = 0;
    virtual void updateLeaderboardThis(std::string id, long score) = 0;
    virtual void showShareContent() = 0;
    virtual void openAppStore() = 0;
    virtual void showFBPage() = 0;
    virtual void showTwitterPage() = 0;
    virtual void openMoreGamePage() = 0;
    // Extras deletes its delegate through this.
    virtual ~ExtrasDelegate() = default;
};

class Extras {
public:
    static Extras* create();
    Extras* createObject() { return this; }

    Extras() = default;
    // Deletes the delegate.
    ~Extras();
    // It owns its delegate: a copy would delete it twice.
    Extras(const Extras&) = delete;
    Extras& operator=(const Extras&) = delete;

    // Takes ownership of `delegate` (null detaches); a previous delegate is deleted.
    void setPlatformDelegate(ExtrasDelegate* delegate);

    // The delegate's id if it gives one, else "TWEVLO1234567890".
    const char* getUniqueID();
    // The delegate's version if it gives one, else "1.0.0".
    const char* getVersion();

    void doVibrate();
    void loadAds(int kind);
    void showAds(int kind);
    void hideAds(int kind);
    void signInUser();
    void signOutUser();
    void showAllAchievements();
    void showAllLeaderboards();
    void unlockAchievementThis(std::string id);
    void incrementAchievementThis(std::string id, int steps);
    void updateLeaderboardThis(std::string id, long score);
    void showShareContent();
    void showFBPage();
    void showTwitterPage();
    void openAppStore();
    void openMoreGamePage();
    // Always false: the delegate is not asked.
    bool isInternetConnected() { return false; }

    ExtrasDelegate* platformDelegate = nullptr;
    std::string text;  // kept for the platform layer; the game uses none
};
