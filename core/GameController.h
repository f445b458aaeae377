#pragma once
// The one process-wide service object: scene switching by id, the settings
// store's typed accessors, the sound gates, vibration, dates and random numbers.

#include <cstdint>
#include <string>

class Extras;

class GameController {
public:
    static GameController* getInstance();

    // Switches to the scene with this id (see SceneIds.h); unknown ids do nothing.
    // The last two arguments are accepted and ignored.
    void createScene(int sceneId, int unused1, int unused2);

    // ---- settings store (every value is stored as text) ----
    void setStringForKey(const char* key, const std::string& value);
    std::string getStringForKey(const char* key, const std::string& defaultValue);
    void setBoolForKey(const char* key, bool value);
    bool getBoolForKey(const char* key, bool defaultValue);
    void setIntegerForKey(const char* key, int value);
    int getIntegerForKey(const char* key, int defaultValue);
    void setFloatForKey(const char* key, float value);
    float getFloatForKey(const char* key, float defaultValue);
    void setDoubleForKey(const char* key, double value);
    double getDoubleForKey(const char* key, double defaultValue);

    void setSFXEnabled(bool enabled);
    void setBGMEnabled(bool enabled);
    void seVibrateEnabled(bool enabled);

    void initLastDay();
    bool isDayHasPassed();
    void setTodayAsLastDay();

    static int getRandom(int low, int high);
    static int getRandom(int low, int high, int step);
    static int64_t currentTimeMillis();

    void setGameKey();
    const char* getGameKey();
    Extras* getExtras();

    // ---- sound and vibration ----
    void playSFX(const char* file);
    void playBGM(const char* file, bool loop);
    void stopSounds();
    void pauseSounds();
    void resumeSounds();
    void doVibrate();

    bool sfxEnabled = false;
    bool bgmEnabled = false;
    bool vibrateEnabled = false;
    Extras* extras = nullptr;
    int lastMDay = 0;
    int lastMonth = 0;
    int lastYear = 0;
    std::string gameKey;

    static GameController* gameObject;

private:
    GameController();
};
