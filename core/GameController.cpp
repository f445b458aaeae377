/*
 * Gives the game one shared object for switching scenes, keeping settings, gating sound and
 * vibration, tracking the last day played and drawing random numbers. A scene request looks up its
 * id in a constant table, builds the scene through the entry's factory and passes it to the
 * director. Typed settings are turned into text and go through one pair of string accessors to the
 * key-value store, so null keys and defaults are handled alike. The sound and vibration calls
 * check flags held in memory, which their setters also save. Day checks compare the clock with
 * fields that initLastDay loads, so it has to run before isDayHasPassed.
 */
#include "core/GameController.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <sstream>

#include "bridge/Extras.h"
#include "core/SceneIds.h"
#include "core/SceneTable.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/SystemServices.h"
#include "engine/director/Director.h"
#include "engine/store/KeyValueStore.h"
#include "menus/ClubHouse.h"
#include "menus/House.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/SplashScreen.h"
#include "venues/aeroplane/AiroPlane.h"
#include "venues/tables/BasketBall.h"
#include "venues/bathroom/BathRoom.h"
#include "venues/tables/BedRoom.h"
#include "venues/tables/Cricket.h"
#include "venues/tables/Farm.h"
#include "venues/tables/FootBall.h"
#include "venues/garage/Garage.h"
#include "venues/tables/Garden.h"
#include "venues/tables/Gym.h"
#include "venues/kitchen/Kitchen.h"
#include "venues/tables/PlayGround.h"
#include "venues/tables/Swiming.h"
#include "venues/tables/Theater.h"
#include "venues/decoration/BathRoomDecoration.h"
#include "venues/decoration/CarDecoration.h"

#ifndef SCRUB_GAME_KEY_SUFFIX
#error "SCRUB_GAME_KEY_SUFFIX (the 12 characters after the id prefix of the game key) comes from the build"
#endif
// sizeof counts the terminating zero of the string literal, hence 13 for 12 characters.
static_assert(sizeof(SCRUB_GAME_KEY_SUFFIX) == 13, "the game key suffix has 12 characters");

namespace {

constexpr const char* kTag = "GameController";

// One line per scene id. Whoever builds a scene class puts its factory here
// (nullptr until then: the id does nothing). Id 4 leads nowhere and has no line.
constexpr SceneEntry kSceneTable[] = {
    {kSceneSplash, SceneSwitch::RunFirst, &SplashScreen::scene},  // SplashScreen::scene
    {kSceneMain, SceneSwitch::Fade, &MainScreen::createScene},  // MainScreen
    {kSceneLevel, SceneSwitch::Replace, &LevelScreen::createScene},  // LevelScreen (venue map)
    {kSceneAiroPlane, SceneSwitch::Replace, &AiroPlane::createScene},  // AiroPlane
    {kSceneBasketBall, SceneSwitch::Replace, &BasketBall::createScene},  // BasketBall
    {kSceneClubHouse, SceneSwitch::Replace, &ClubHouse::createScene},  // ClubHouse
    {kSceneCricket, SceneSwitch::Replace, &Cricket::createScene},  // Cricket
    {kSceneGarden, SceneSwitch::Replace, &Garden::createScene},  // Garden
    {kSceneFootBall, SceneSwitch::Replace, &FootBall::createScene},  // FootBall
    {kSceneSwiming, SceneSwitch::Replace, &Swiming::createScene},  // Swiming
    {kScenePlayGround, SceneSwitch::Replace, &PlayGround::createScene},  // PlayGround
    {kSceneHouse, SceneSwitch::Replace, &House::createScene},  // House
    {kSceneFarm, SceneSwitch::Replace, &Farm::createScene},  // Farm
    {kSceneGarage, SceneSwitch::Replace, &Garage::createScene},  // Garage
    {kSceneBedRoom, SceneSwitch::Replace, &BedRoom::createScene},  // BedRoom
    {kSceneBathRoom, SceneSwitch::Replace, &BathRoom::createScene},  // BathRoom
    {kSceneKitchen, SceneSwitch::Replace, &Kitchen::createScene},  // Kitchen
    {kSceneBathRoomDecoration, SceneSwitch::Replace, &BathRoomDecoration::createScene},  // BathRoomDecoration
    {kSceneCarDecoration, SceneSwitch::Replace, &CarDecoration::createScene},  // CarDecoration
    {kSceneTheater, SceneSwitch::Replace, &Theater::createScene},  // Theater
    {kSceneGym, SceneSwitch::Replace, &Gym::createScene},  // Gym
};

// The leading number of `text` as strtod reads it; 0.0 when it does not begin with one.
double leadingDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

} // namespace

std::span<const SceneEntry> sceneTable() { return kSceneTable; }

// A linear scan is enough for a table this small, and the order of its lines does not matter
// because each id occurs once. The returned pointer refers to the constant table, so it stays
// valid for the whole run.
const SceneEntry* findSceneEntry(int id) {
    for (const SceneEntry& entry : kSceneTable) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// The factory runs before the director is touched, so a missing or failed scene leaves the running
// one in place. True means that the director was given the scene; with a fade, the change itself
// is still in progress when this returns.
bool switchToScene(const SceneEntry& entry) {
    if (!entry.factory) {
        eng::logPrint(eng::LogPriority::Debug, kTag, "createScene: scene %d is not part of this build yet", entry.id);
        return false;
    }
    eng::Scene* scene = entry.factory();
    if (!scene) {
        eng::logPrint(eng::LogPriority::Error, kTag, "createScene: scene %d could not be built", entry.id);
        return false;
    }
    eng::Director* director = eng::Director::getInstance();
    switch (entry.how) {
    case SceneSwitch::RunFirst: director->runWithScene(scene); break;
    // The director receives the transition, which wraps the new scene and brings it in over half a
    // second.
    case SceneSwitch::Fade: director->replaceScene(eng::TransitionFade::create(0.5f, scene)); break;
    case SceneSwitch::Replace: director->replaceScene(scene); break;
    }
    return true;
}

GameController* GameController::gameObject = nullptr;

// The gates keep their in-class value of false and no saved setting is read here, so playSFX,
// playBGM and doVibrate stay silent until the flags are set.
GameController::GameController() : extras(nullptr), gameKey() {}

// Builds the object on the first call and hands out the same one afterwards. Both getRandom
// overloads are static and do not come through here, so their sequence is seeded only once this
// has run.
GameController* GameController::getInstance() {
    if (!gameObject) {
        gameObject = new GameController();
        // getRandom draws from lrand48: seed it once per process.
        eng::systemServices().seedRandom48(static_cast<long>(eng::systemServices().now()));
    }
    return gameObject;
}

void GameController::createScene(int sceneId, int, int) {
    if (const SceneEntry* entry = findSceneEntry(sceneId)) switchToScene(*entry);
}

// ---- settings store ----

void GameController::setStringForKey(const char* key, const std::string& value) {
    if (!key) return;
    eng::store().set(key, value);
}

std::string GameController::getStringForKey(const char* key, const std::string& defaultValue) {
    if (!key) return defaultValue;
    return eng::store().getString(key, defaultValue);
}

// A bool is stored as its key followed by "true" or "false".
void GameController::setBoolForKey(const char* key, bool value) {
    if (!key) return;
    setStringForKey(key, eng::formatString(value ? "%strue" : "%sfalse", key));
}

// The default is written in the stored form too, so one comparison settles both a saved and an
// absent value. For "isSFXEnable" only the text "isSFXEnabletrue" reads as true; any other stored
// text reads as false, even when the default is true.
bool GameController::getBoolForKey(const char* key, bool defaultValue) {
    if (!key) return defaultValue;
    const std::string stored = getStringForKey(key, eng::formatString(defaultValue ? "%strue" : "%sfalse", key));
    return stored == eng::formatString("%strue", key);
}

void GameController::setIntegerForKey(const char* key, int value) { setStringForKey(key, eng::formatString("%d", value)); }

int GameController::getIntegerForKey(const char* key, int defaultValue) {
    // Read as a stream reads an int: leading blanks skipped, the longest number taken,
    // 0 when the text does not start with one.
    std::istringstream in(getStringForKey(key, eng::formatString("%d", defaultValue)));
    // A number too large or too small for an int comes out as INT_MAX or INT_MIN, since the stream
    // clamps it.
    int value = 0;
    in >> value;
    return value;
}

// Six decimals are kept: 0.0000001 is stored as "0.000000" and reads back as 0.
void GameController::setFloatForKey(const char* key, float value) {
    setStringForKey(key, eng::formatString("%f", static_cast<double>(value)));
}

float GameController::getFloatForKey(const char* key, float defaultValue) {
    double value = leadingDouble(getStringForKey(key, eng::formatString("%f", static_cast<double>(defaultValue))));
    // Beyond float range the narrowing is not defined: give the infinity it stands for.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        // Stored text such as "1e39" fits a double but not a float and ends here. Infinities and
        // NaN already present in the double skip this branch and survive the cast.
        const float infinity = std::numeric_limits<float>::infinity();
        return value > 0 ? infinity : -infinity;
    }
    return static_cast<float>(value);
}

void GameController::setDoubleForKey(const char* key, double value) { setStringForKey(key, eng::formatString("%f", value)); }

// The default makes the same trip through "%f" as a stored value, so an absent key returns it
// rounded to six decimals: 0.1234567 comes back as 0.123457.
double GameController::getDoubleForKey(const char* key, double defaultValue) {
    return leadingDouble(getStringForKey(key, eng::formatString("%f", defaultValue)));
}

void GameController::setSFXEnabled(bool enabled) {
    sfxEnabled = enabled;
    setBoolForKey("isSFXEnable", sfxEnabled);
}

void GameController::setBGMEnabled(bool enabled) {
    bgmEnabled = enabled;
    setBoolForKey("isBGMEnable", bgmEnabled);
}

void GameController::seVibrateEnabled(bool enabled) {
    vibrateEnabled = enabled;
    setBoolForKey("isVibrateEnable", vibrateEnabled);
}

// ---- dates ----

// Days are kept as struct tm counts them: years since 1900, months 0 to 11, days 1 to 31.
void GameController::initLastDay() {
    // With nothing saved, the year defaults to last year, so isDayHasPassed answers true on a
    // first run. Nothing is written to the store until setTodayAsLastDay.
    const std::tm today = eng::systemServices().localTime();
    lastYear = getIntegerForKey("lastYear", today.tm_year - 1);
    lastMonth = getIntegerForKey("lastMonth", today.tm_mon);
    lastMDay = getIntegerForKey("lastMDay", today.tm_mday);
}

// The largest unit that differs decides. From 31 December (month 11, day 31) to 1 January (month
// 0, day 1) the year alone gives true, although month and day went down. A clock set back to an
// earlier date gives false.
bool GameController::isDayHasPassed() {
    const std::tm today = eng::systemServices().localTime();
    if (today.tm_year != lastYear) return today.tm_year > lastYear;
    if (today.tm_mon != lastMonth) return today.tm_mon > lastMonth;
    return today.tm_mday > lastMDay;
}

// One clock reading supplies all three parts, so they cannot straddle midnight. Updating the
// fields along with the store makes isDayHasPassed answer false at once, without another
// initLastDay.
void GameController::setTodayAsLastDay() {
    const std::tm today = eng::systemServices().localTime();
    setIntegerForKey("lastYear", today.tm_year);
    setIntegerForKey("lastMonth", today.tm_mon);
    setIntegerForKey("lastMDay", today.tm_mday);
    lastYear = today.tm_year;
    lastMonth = today.tm_mon;
    lastMDay = today.tm_mday;
}

// ---- random numbers and time ----

int GameController::getRandom(int low, int high) {
    if (high < low) {
        eng::logPrint(eng::LogPriority::Error, kTag, "getRandom(%d, %d): high is below low; returning %d", low,
                      high, low);
        return low;
    }
    // In 64 bits: the span of [INT_MIN, INT_MAX] does not fit an int.
    const int64_t span = static_cast<int64_t>(high) - low + 1;
    // Both bounds can be drawn: for 3 to 7 the span is 5, and a draw of 12 leaves 2 and returns 5.
    const int64_t r = eng::systemServices().random48();
    return static_cast<int>(low + (r % span));
}

// Draws one of the multiples of step between low and high, both included. For -7, 12 and 5, first
// is -1 and last is 2, so the candidates are -5, 0, 5 and 10; a draw of 6 leaves 2 and returns 5.
int GameController::getRandom(int low, int high, int step) {
    if (step == 0 || high < low) {
        eng::logPrint(eng::LogPriority::Error, kTag, "getRandom(%d, %d, %d): no multiple to draw; returning %d", low,
                      high, step, low);
        return low;
    }
    // The multiples of -5 are those of 5. Rounding the bounds inwards (not towards
    // zero) keeps the draw inside [low, high] for negative bounds too.
    const int64_t s = std::llabs(static_cast<int64_t>(step));
    // C++ division drops the fraction towards zero, so a negative quotient with a remainder needs
    // one less: -7 / 5 gives -1, corrected to -2. The divisor is positive here, as a zero step has
    // already returned.
    auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && (a < 0) ? 1 : 0); };
    const int64_t first = -floorDiv(-static_cast<int64_t>(low), s);  // ceil(low / s)
    const int64_t last = floorDiv(high, s);
    const int64_t count = last - first + 1;
    // For 6, 9 and 5, first is 2 and last is 1, so nothing can be drawn. The low bound returned
    // then is not a multiple of the step.
    if (count < 1) {
        eng::logPrint(eng::LogPriority::Error, kTag, "getRandom(%d, %d, %d): no multiple of the step in range; returning %d",
                      low, high, step, low);
        return low;
    }
    const int64_t r = eng::systemServices().random48();
    return static_cast<int>(s * (first + (r % count)));
}

int64_t GameController::currentTimeMillis() { return eng::systemServices().currentTimeMillis(); }

// ---- game key and platform services ----

void GameController::setGameKey() {
    // A null id counts as empty, because building a std::string from a null pointer is undefined.
    const char* id = getExtras()->getUniqueID();
    std::string prefix(id ? id : "");
    // An id shorter than four characters is used whole, which makes the key shorter than its usual
    // 16 characters.
    gameKey = prefix.substr(0, 4) + SCRUB_GAME_KEY_SUFFIX;
}

// Empty until setGameKey has run. The pointer belongs to gameKey and must not be kept across
// another setGameKey.
const char* GameController::getGameKey() { return gameKey.c_str(); }

// Created on first use and then kept, so a platform delegate attached to the returned object stays
// in effect for later calls.
Extras* GameController::getExtras() {
    if (!extras) extras = Extras::create();
    return extras;
}

// ---- sound and vibration ----

void GameController::playSFX(const char* file) {
    if (!sfxEnabled || !file) return;
    eng::audioEngine().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void GameController::playBGM(const char* file, bool loop) {
    if (!bgmEnabled || !file) return;
    eng::audioEngine().playBackgroundMusic(file, loop);
}

// Ignores the gates: closing one only stops new sounds from starting, so something begun earlier
// may still be playing and has to end here too.
void GameController::stopSounds() {
    eng::audioEngine().stopBackgroundMusic(false);
    eng::audioEngine().stopAllEffects();
}

void GameController::pauseSounds() {
    if (bgmEnabled) eng::audioEngine().pauseBackgroundMusic();
    if (sfxEnabled) eng::audioEngine().pauseAllEffects();
}

// Each gate is read again here, so music or effects switched off during the pause are not resumed.
void GameController::resumeSounds() {
    if (bgmEnabled) eng::audioEngine().resumeBackgroundMusic();
    if (sfxEnabled) eng::audioEngine().resumeAllEffects();
}

void GameController::doVibrate() {
    if (vibrateEnabled) getExtras()->doVibrate();
}
