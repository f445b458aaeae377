/*
 * Pins down what GameController does with stored values, dates, random ranges, scene switches,
 * sound, vibration and the game key. The controller is one object for the whole process, so its
 * members keep what an earlier test wrote, and tests set the ones they depend on. The fixture
 * surrounds it with a fresh store and a scripted clock and generator; single tests add a log sink,
 * an audio recorder or a platform delegate. Effects are then read back from those replacements or
 * from the controller's public members.
 */
#include "core/GameController.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "bridge/Extras.h"
#include "core/SceneIds.h"
#include "core/SceneTable.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/SystemServices.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace {

// A clock and generator the test controls.
class FakeServices : public eng::SystemServices {
public:
    std::tm today{};
    std::time_t seconds = 1700000000;
    int64_t millis = 1700000000123;
    std::deque<long> draws;  // next values of random48; empty: the real generator
    // Seeds in the order they arrived, so a test can check both the value and how often seeding
    // happened.
    std::vector<long> seeds;

    std::time_t now() override { return seconds; }
    std::tm localTime() override { return today; }
    int64_t currentTimeMillis() override { return millis; }
    // Records the seed without passing it to the base class, so the real generator is not reseeded
    // through this object.
    void seedRandom48(long seed) override { seeds.push_back(seed); }
    long random48() override {
        // A test that queues fewer draws than the code takes gets real random numbers from here
        // on, not an error.
        if (draws.empty()) return eng::SystemServices::random48();
        long r = draws.front();
        draws.pop_front();
        return r;
    }
};

// Month counts from 0 and day from 1, as in std::tm: date(124, 0, 1) is 1 January 2024. The
// remaining fields stay zero.
std::tm date(int yearsSince1900, int month, int day) {
    std::tm t{};
    t.tm_year = yearsSince1900;
    t.tm_mon = month;
    t.tm_mday = day;
    return t;
}

// Collects log messages for as long as it lives, as lines such as "E/GameController: text". The
// sink holds a pointer to this object, so the object must stay where it was built, and the
// destructor has to replace the sink before the lines go away. It installs a plain stderr sink and
// does not restore the previous one, so captures must not be nested.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        eng::setLogSink([this](eng::LogPriority p, const std::string& tag, const std::string& message) {
            lines.push_back(std::string(1, eng::logPriorityLetter(p)) + "/" + tag + ": " + message);
        });
    }
    ~LogCapture() {
        eng::setLogSink([](eng::LogPriority p, const std::string& tag, const std::string& message) {
            std::fprintf(stderr, "%c/%s: %s\n", eng::logPriorityLetter(p), tag.c_str(), message.c_str());
        });
    }
};

class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setStore(std::make_unique<eng::KeyValueStore>(""));
        auto fake = std::make_unique<FakeServices>();
        // The raw pointer is taken before ownership moves away, and lets tests script the fake. It
        // must not be used once TearDown has replaced the services.
        services = fake.get();
        eng::setSystemServices(std::move(fake));
        eng::Director::getInstance()->reset();
        // Comes after the fake services are installed, because the first call in a process seeds
        // the generator and should reach the fake clock.
        gc = GameController::getInstance();
    }
    void TearDown() override {
        eng::setSystemServices(nullptr);
        eng::Director::getInstance()->reset();
    }
    // The marker tells a key that was not written from one that holds an empty text.
    std::string stored(const char* key) { return eng::store().getString(key, "<unset>"); }

    FakeServices* services = nullptr;
    GameController* gc = nullptr;
};

// ---- the store ----

TEST_F(GameControllerTest, EachTypeIsStoredAsItsText) {
    struct Case {
        const char* what;
        std::function<void(GameController&)> write;
        const char* key;
        const char* text;
    };
    // A bool is stored with its own key in front, so false under "a" becomes "afalse".
    // Floating-point values are written with six decimals, which rounds 0.1234567 to 0.123457.
    const Case cases[] = {
        {"bool true", [](GameController& g) { g.setBoolForKey("a", true); }, "a", "atrue"},
        {"bool false", [](GameController& g) { g.setBoolForKey("a", false); }, "a", "afalse"},
        {"int", [](GameController& g) { g.setIntegerForKey("n", -42); }, "n", "-42"},
        {"float", [](GameController& g) { g.setFloatForKey("f", 1.5f); }, "f", "1.500000"},
        {"double keeps six digits", [](GameController& g) { g.setDoubleForKey("d", 0.1234567); }, "d", "0.123457"},
        {"string", [](GameController& g) { g.setStringForKey("s", "hello world"); }, "s", "hello world"},
        {"sfx flag", [](GameController& g) { g.setSFXEnabled(true); }, "isSFXEnable", "isSFXEnabletrue"},
        {"music flag", [](GameController& g) { g.setBGMEnabled(false); }, "isBGMEnable", "isBGMEnablefalse"},
        {"vibrate flag", [](GameController& g) { g.seVibrateEnabled(true); }, "isVibrateEnable",
         "isVibrateEnabletrue"},
    };
    for (const Case& c : cases) {
        // Several cases write the same key "a", so each needs an empty start to show that its own
        // write produced the text.
        eng::setStore(std::make_unique<eng::KeyValueStore>(""));
        c.write(*gc);
        EXPECT_EQ(stored(c.key), c.text) << c.what;
    }
}

TEST_F(GameControllerTest, EnableSettersSetTheirMemberToo) {
    gc->setSFXEnabled(false);
    gc->setBGMEnabled(true);
    gc->seVibrateEnabled(false);
    EXPECT_FALSE(gc->sfxEnabled);
    EXPECT_TRUE(gc->bgmEnabled);
    EXPECT_FALSE(gc->vibrateEnabled);
    gc->setSFXEnabled(true);
    EXPECT_TRUE(gc->sfxEnabled);
    // The fallback is false, so true can only have come from the stored text.
    EXPECT_TRUE(gc->getBoolForKey("isSFXEnable", false));
}

TEST_F(GameControllerTest, BoolReadsTrueOnlyForItsOwnKeyFollowedByTrue) {
    struct Case {
        const char* storedUnderA;  // nullptr: never written
        bool fallback;
        bool expected;
    };
    // Wherever a text is stored, the fallback is the opposite of the expected result, so an answer
    // taken from the fallback would fail. Any stored text rules the fallback out, even an unusable
    // one: "true" lacks the key in front and reads as false. The fallback counts only when nothing
    // was written.
    const Case cases[] = {
        {"atrue", false, true},   {"afalse", true, false}, {"true", true, false},
        {"btrue", true, false},   {"", true, false},       {"atrue ", true, false},
        {"ATRUE", true, false},   {nullptr, true, true},   {nullptr, false, false},
    };
    for (const Case& c : cases) {
        eng::setStore(std::make_unique<eng::KeyValueStore>(""));
        if (c.storedUnderA) eng::store().set("a", c.storedUnderA);
        EXPECT_EQ(gc->getBoolForKey("a", c.fallback), c.expected)
            << "stored " << (c.storedUnderA ? c.storedUnderA : "<unset>") << ", default " << c.fallback;
    }
}

TEST_F(GameControllerTest, IntReadsTheLeadingNumberLikeAStream) {
    struct Case {
        const char* text;
        int expected;
    };
    // Leading white space and one sign are accepted, and reading stops at the first character that
    // does not fit: "3.9" gives 3 and "0x1A" gives 0. Text without a number gives 0, not the
    // default, and values out of range stop at the int limits.
    const Case cases[] = {
        {" 42abc", 42},    {"abc", 0},       {"", 0},           {"  -7", -7},      {"+3", 3},
        {"12 34", 12},     {"0x1A", 0},      {"3.9", 3},        {"- 5", 0},        {"\t\n8", 8},
        {"99999999999", INT_MAX},            {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        eng::store().set("n", c.text);
        // The default 5 is not among the expected values, so returning it by mistake would show.
        EXPECT_EQ(gc->getIntegerForKey("n", 5), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST_F(GameControllerTest, FloatAndDoubleReadTheLeadingNumberLikeStrtod) {
    struct Case {
        const char* text;
        double expected;
    };
    // These values are exact in binary, which is why both types can be compared with plain
    // equality.
    const Case cases[] = {
        {"0.5x", 0.5}, {"abc", 0.0}, {"  2.25", 2.25}, {"1e3", 1000.0}, {"-0.125", -0.125}, {"", 0.0},
    };
    for (const Case& c : cases) {
        eng::store().set("x", c.text);
        EXPECT_EQ(gc->getDoubleForKey("x", 9.0), c.expected) << "text \"" << c.text << "\"";
        EXPECT_EQ(gc->getFloatForKey("x", 9.0f), static_cast<float>(c.expected)) << "text \"" << c.text << "\"";
    }
    // Too large for a float: infinity rather than an undefined narrowing.
    eng::store().set("x", "-1e300");
    EXPECT_EQ(gc->getFloatForKey("x", 0.0f), -std::numeric_limits<float>::infinity());
}

TEST_F(GameControllerTest, MissingKeysGiveTheDefaultAndRoundTrip) {
    EXPECT_EQ(gc->getStringForKey("none", "fallback"), "fallback");
    EXPECT_EQ(gc->getIntegerForKey("none", 17), 17);
    EXPECT_EQ(gc->getIntegerForKey("none", -3), -3);
    EXPECT_FLOAT_EQ(gc->getFloatForKey("none", 2.5f), 2.5f);
    EXPECT_DOUBLE_EQ(gc->getDoubleForKey("none", 0.25), 0.25);
    EXPECT_EQ(stored("none"), "<unset>") << "reading writes nothing";

    // INT_MIN has no positive counterpart in an int, so a reader that collected the digits first
    // and negated them afterwards would overflow.
    gc->setIntegerForKey("n", INT_MIN);
    EXPECT_EQ(gc->getIntegerForKey("n", 0), INT_MIN);
    gc->setDoubleForKey("d", 0.1234567);
    // The value comes back as stored, rounded to six decimals, and not as the number passed in.
    EXPECT_DOUBLE_EQ(gc->getDoubleForKey("d", 0), 0.123457);
    gc->setFloatForKey("f", 3.25f);
    EXPECT_EQ(gc->getFloatForKey("f", 0), 3.25f);
    // With the point and six decimals the text has 308 characters, so a short fixed buffer in the
    // setter could not hold it.
    gc->setDoubleForKey("big", 1e300);  // 301 digits before the point
    EXPECT_DOUBLE_EQ(gc->getDoubleForKey("big", 0), 1e300);
}

// ---- dates ----

TEST_F(GameControllerTest, DayHasPassedOnlyWhenTodayIsLaterThanTheStoredDay) {
    const std::tm last = date(123, 5, 10);  // 10 June 2023
    struct Case {
        std::tm today;
        bool passed;
    };
    // Year decides first, then month, then day. 9 May 2024 is later than 10 June 2023 although its
    // month and day are smaller, and 20 August 2022 is earlier although both are larger. Comparing
    // the fields independently would get these cases wrong.
    const Case cases[] = {
        {date(123, 5, 10), false},  // the same day
        {date(123, 5, 11), true},   {date(123, 5, 9), false},   {date(123, 6, 1), true},
        {date(123, 4, 31), false},  {date(124, 0, 1), true},    {date(124, 5, 10), true},
        {date(124, 4, 9), true},    // a later year with an earlier month and day
        {date(122, 11, 31), false}, {date(122, 5, 10), false},  // clock set back a year
        {date(122, 7, 20), false},
    };
    for (const Case& c : cases) {
        // Sets the members directly, so this test covers the comparison alone and not the loading
        // from the store.
        gc->lastYear = last.tm_year;
        gc->lastMonth = last.tm_mon;
        gc->lastMDay = last.tm_mday;
        services->today = c.today;
        EXPECT_EQ(gc->isDayHasPassed(), c.passed)
            << "today " << c.today.tm_year << "/" << c.today.tm_mon << "/" << c.today.tm_mday;
    }
}

TEST_F(GameControllerTest, FirstStartCountsAsANewDayUntilTodayIsRecorded) {
    // This is 29 February 2024. With nothing stored, initLastDay takes today and lowers only the
    // year, which gives 29 February 2023. That day does not exist, but it only has to compare as
    // earlier than today.
    services->today = date(124, 1, 29);
    gc->initLastDay();
    EXPECT_EQ(gc->lastYear, 123);
    EXPECT_EQ(gc->lastMonth, 1);
    EXPECT_EQ(gc->lastMDay, 29);
    EXPECT_EQ(stored("lastYear"), "<unset>") << "initLastDay writes nothing";
    EXPECT_TRUE(gc->isDayHasPassed());

    gc->setTodayAsLastDay();
    EXPECT_EQ(stored("lastYear"), "124");
    EXPECT_EQ(stored("lastMonth"), "1");
    EXPECT_EQ(stored("lastMDay"), "29");
    // initLastDay is not called again in between, so this shows that setTodayAsLastDay updates the
    // members as well as the store.
    EXPECT_FALSE(gc->isDayHasPassed());

    // The next start reads the recorded day back.
    gc->lastYear = gc->lastMonth = gc->lastMDay = 0;
    // 1 March 2024, the day after the recorded leap day. The year must come back as 124: the
    // lowering by one applies only when nothing is stored.
    services->today = date(124, 2, 1);
    gc->initLastDay();
    EXPECT_EQ(gc->lastYear, 124);
    EXPECT_EQ(gc->lastMonth, 1);
    EXPECT_EQ(gc->lastMDay, 29);
    EXPECT_TRUE(gc->isDayHasPassed());
}

// ---- random numbers and time ----

TEST_F(GameControllerTest, RandomMapsTheDrawIntoTheRange) {
    struct Case {
        int low, high;
        long draw;
        int expected;
    };
    // The result is low plus the draw modulo the number of values. For 0 to 9 a draw of 23 gives
    // 23 % 10 = 3; for -5 to 5 there are 11 values, so a draw of 11 wraps to -5. The full int
    // range has 4294967296 values, so the count needs a wider type, and the largest draw gives
    // -2147483648 + 2147483647 = -1.
    const Case cases[] = {
        {0, 9, 23, 3},
        {3, 3, 2147483647, 3},
        {-5, 5, 0, -5},
        {-5, 5, 10, 5},
        {-5, 5, 11, -5},
        {INT_MIN, INT_MAX, 2147483647, -1},  // the span does not fit an int
        {INT_MAX - 1, INT_MAX, 1, INT_MAX},
    };
    for (const Case& c : cases) {
        services->draws = {c.draw};
        EXPECT_EQ(GameController::getRandom(c.low, c.high), c.expected) << c.low << ".." << c.high;
    }
}

TEST_F(GameControllerTest, SteppedRandomDrawsMultiplesOfTheStepInsideTheRange) {
    struct Case {
        int low, high, step;
        std::vector<long> draws;
        std::vector<int> expected;
    };
    // Results are multiples of the step itself, not low plus steps: from 6 to 23 by 5 the choices
    // are 10, 15 and 20, and draw 3 wraps to 10. The lower bound must round up and the upper one
    // down, also below zero. Plain division truncates towards zero and would turn the upper bound
    // -1 into 0, outside the range. A negative step acts like its positive value.
    const Case cases[] = {
        {5, 23, 5, {0, 1, 2, 3, 4}, {5, 10, 15, 20, 5}},
        {6, 23, 5, {0, 1, 2, 3}, {10, 15, 20, 10}},
        {0, 10, 5, {0, 1, 2}, {0, 5, 10}},
        {-7, -1, 5, {0, 1}, {-5, -5}},
        {-12, 3, 5, {0, 1, 2, 3}, {-10, -5, 0, -10}},
        {5, 23, -5, {0, 3}, {5, 20}},
    };
    for (const Case& c : cases) {
        services->draws.assign(c.draws.begin(), c.draws.end());
        std::vector<int> got;
        // Each call must take exactly one draw, or the results would shift against the expected
        // list.
        for (size_t i = 0; i < c.draws.size(); ++i) got.push_back(GameController::getRandom(c.low, c.high, c.step));
        EXPECT_EQ(got, c.expected) << c.low << ".." << c.high << " step " << c.step;
    }
}

TEST_F(GameControllerTest, RandomStaysInRangeAndReachesEveryValueOverManyDraws) {
    std::set<int> plain, stepped;
    // No draws are queued, so the fake falls through to the real generator. With 8 possible
    // values, the chance that 4000 draws miss one is negligible.
    for (int i = 0; i < 4000; ++i) {
        int r = GameController::getRandom(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 4);
        plain.insert(r);
        int s = GameController::getRandom(5, 23, 5);
        ASSERT_EQ(s % 5, 0) << s;
        ASSERT_GE(s, 5);
        ASSERT_LE(s, 23);
        stepped.insert(s);
    }
    EXPECT_EQ(plain.size(), 8u);
    EXPECT_EQ(stepped, (std::set<int>{5, 10, 15, 20}));
}

TEST_F(GameControllerTest, RandomWithoutAnyValueToDrawReturnsLowAndSaysSo) {
    struct Case {
        std::function<int()> draw;
        int expected;
    };
    // The four ways to have nothing to choose from: reversed bounds, a zero step, no multiple of 5
    // between 6 and 9, and reversed bounds with a step.
    const Case cases[] = {
        {[] { return GameController::getRandom(9, 3); }, 9},
        {[] { return GameController::getRandom(5, 23, 0); }, 5},
        {[] { return GameController::getRandom(6, 9, 5); }, 6},
        {[] { return GameController::getRandom(9, 3, 1); }, 9},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so the count of one line below belongs to this call alone.
        LogCapture log;
        // One draw is queued and must still be there afterwards, which proves that the range is
        // checked before the generator is touched.
        services->draws = {7};
        EXPECT_EQ(c.draw(), c.expected);
        ASSERT_EQ(log.lines.size(), 1u);
        // rfind with position 0 can match only at the start, so this is a prefix test that leaves
        // the rest of the message free.
        EXPECT_EQ(log.lines[0].rfind("E/GameController: getRandom(", 0), 0u) << log.lines[0];
        EXPECT_EQ(services->draws.size(), 1u) << "nothing was drawn";
    }
}

TEST_F(GameControllerTest, TimeComesFromTheSystemClock) {
    // Too large for 32 bits, so a narrower type anywhere on the way would change the value.
    services->millis = 1234567890123456;
    EXPECT_EQ(GameController::currentTimeMillis(), 1234567890123456);
}

// In a process of its own: the first getInstance of this process seeds once, with now().
TEST(GameControllerSeed, FirstUseSeedsTheGeneratorOnceWithTheTime) {
    // The threadsafe style starts the test binary afresh for the child. A plain fork would inherit
    // a controller that earlier tests may already have created, and no seeding would be seen.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through stderr, the stream that EXPECT_EXIT matches. Its clock moves on
    // before the later getInstance calls, so seeding again would show up as a count above 1.
    EXPECT_EXIT(
        {
            auto fake = std::make_unique<FakeServices>();
            FakeServices* services = fake.get();
            services->seconds = 1712345678;
            eng::setSystemServices(std::move(fake));
            GameController* first = GameController::getInstance();
            services->seconds = 1800000000;
            bool same = GameController::getInstance() == first && GameController::getInstance() == first;
            std::fprintf(stderr, "seeds=%zu seed=%ld same=%d\n", services->seeds.size(),
                         services->seeds.empty() ? 0L : services->seeds[0], same ? 1 : 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "seeds=1 seed=1712345678 same=1");
}

// ---- scene switching ----

TEST_F(GameControllerTest, TheSceneTableHasEveryIdButFourOnceWithItsTransition) {
    std::set<int> ids;
    for (const SceneEntry& entry : sceneTable()) {
        // insert reports false in second when the id is already in the set, which exposes a
        // duplicate entry.
        EXPECT_TRUE(ids.insert(entry.id).second) << "id " << entry.id << " twice";
        SceneSwitch expected = entry.id == 0 ? SceneSwitch::RunFirst
                               : entry.id == 1 ? SceneSwitch::Fade
                                               : SceneSwitch::Replace;
        EXPECT_EQ(entry.how, expected) << "id " << entry.id;
        // Compares addresses: the lookup must return the table's own entry, and for a duplicate id
        // it could match only one of the two.
        EXPECT_EQ(findSceneEntry(entry.id), &entry);
    }
    std::set<int> wanted;
    // Ids 0 to 21 without 4, which makes 21 entries.
    for (int id = 0; id <= 21; ++id)
        if (id != 4) wanted.insert(id);
    EXPECT_EQ(ids, wanted);
    for (int id : {4, -1, 22, INT_MIN, INT_MAX}) EXPECT_EQ(findSceneEntry(id), nullptr) << id;
}

TEST_F(GameControllerTest, IdsThatLeadNowhereLeaveTheRunningSceneAlone) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    for (int id : {4, 22, -1, 1000}) {
        gc->createScene(id, 0, 0);
        // A replacement takes effect on the next frame, so without running one a wrongly queued
        // scene would go unnoticed.
        director->mainLoop(1.0f / 60);
        EXPECT_EQ(director->getRunningScene(), scene) << "id " << id;
        EXPECT_FALSE(director->isInTransition()) << "id " << id;
    }
}

eng::Scene* makeNamedScene(const char* name) {
    eng::Scene* scene = eng::Scene::create();
    scene->setName(name);
    return scene;
}
eng::Scene* firstScene() { return makeNamedScene("First"); }
eng::Scene* nextScene() { return makeNamedScene("Next"); }
// Stands for a scene whose creation fails; the switch must cope with the null it returns.
eng::Scene* failingScene() { return nullptr; }

TEST_F(GameControllerTest, EachSwitchHandsTheSceneToTheDirectorItsWay) {
    eng::Director* director = eng::Director::getInstance();
    // An entry without a create function is refused, and the director is left with no running
    // scene.
    EXPECT_FALSE(switchToScene({0, SceneSwitch::RunFirst, nullptr})) << "no scene class yet";
    EXPECT_EQ(director->getRunningScene(), nullptr);

    ASSERT_TRUE(switchToScene({0, SceneSwitch::RunFirst, &firstScene}));
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->getName(), "First") << "the first scene runs at once";

    ASSERT_TRUE(switchToScene({1, SceneSwitch::Fade, &nextScene}));
    EXPECT_EQ(director->getRunningScene()->getName(), "First") << "a replacement waits for the next frame";
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(director->getRunningScene()->getName(), "Next");
    eng::Director::FadeState fade{};
    ASSERT_TRUE(director->getFadeState(fade));
    // One frame of 1/60 s is 0.0333 of the 0.5 s fade, so progress starts counting in the very
    // frame that swaps the scenes.
    EXPECT_NEAR(fade.progress, (1.0f / 60) / 0.5f, 1e-4) << "a 0.5 s fade";
    // Together with the frame above this makes 30 frames of 1/60 s, exactly the 0.5 s of the fade.
    for (int i = 0; i < 29; ++i) director->mainLoop(1.0f / 60);
    EXPECT_FALSE(director->isInTransition()) << "over after 30 frames";

    ASSERT_TRUE(switchToScene({2, SceneSwitch::Replace, &firstScene}));
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(director->getRunningScene()->getName(), "First");
    EXPECT_FALSE(director->isInTransition()) << "no fade";

    // Installed only now, so the single line expected below comes from the failing switch and not
    // from the earlier ones.
    LogCapture log;
    eng::Scene* before = director->getRunningScene();
    EXPECT_FALSE(switchToScene({3, SceneSwitch::Replace, &failingScene}));
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), before);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "E/GameController: createScene: scene 3 could not be built");
}

// ---- sound and vibration ----

class RecordingAudio final : public eng::AudioEngine {
public:
    // Keeps a reference to the caller's list, so the list must outlive this engine.
    explicit RecordingAudio(std::vector<std::string>& lines) : lines_(lines) {}
    void preloadBackgroundMusic(const std::string& f) override { lines_.push_back("music-preload " + f); }
    void playBackgroundMusic(const std::string& f, bool loop) override {
        lines_.push_back("music " + f + (loop ? " loop" : " once"));
    }
    void stopBackgroundMusic(bool release) override { lines_.push_back(release ? "music-stop release" : "music-stop"); }
    void pauseBackgroundMusic() override { lines_.push_back("music-pause"); }
    void resumeBackgroundMusic() override { lines_.push_back("music-resume"); }
    // The queries give fixed answers, and volume changes and effect preloads leave no line, so a
    // test cannot notice such calls.
    bool isBackgroundMusicPlaying() const override { return false; }
    void setBackgroundMusicVolume(float) override {}
    float getBackgroundMusicVolume() const override { return 1; }
    void preloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string& f, bool loop, float pitch, float pan, float gain) override {
        char text[160];
        // %g drops trailing zeros, so a pitch of 1, a pan of 0 and a gain of 1 end the line as "1
        // 0 1".
        std::snprintf(text, sizeof text, "effect %s loop=%d %g %g %g", f.c_str(), loop ? 1 : 0, pitch, pan, gain);
        lines_.push_back(text);
        return 1;
    }
    void pauseAllEffects() override { lines_.push_back("effects-pause"); }
    void resumeAllEffects() override { lines_.push_back("effects-resume"); }
    void stopAllEffects() override { lines_.push_back("effects-stop"); }
    void setEffectsVolume(float) override {}
    float getEffectsVolume() const override { return 1; }

private:
    std::vector<std::string>& lines_;
};

TEST_F(GameControllerTest, SoundCallsFollowTheEnableFlags) {
    struct Case {
        bool sfx, bgm;
        std::function<void(GameController&)> call;
        std::vector<std::string> expected;
    };
    const auto sfx = [](GameController& g) { g.playSFX("tap.mp3"); };
    const auto bgm = [](GameController& g) { g.playBGM("kids_game_bgm.mp3", true); };
    const auto bgmOnce = [](GameController& g) { g.playBGM("kids_game_bgm.mp3", false); };
    const auto stop = [](GameController& g) { g.stopSounds(); };
    const auto pause = [](GameController& g) { g.pauseSounds(); };
    const auto resume = [](GameController& g) { g.resumeSounds(); };
    // Playing depends on the flag of its own kind. Pause and resume apply each flag to its own
    // half, so with effects off only the music is paused. Stopping ignores both flags, so sound
    // that began before a flag was cleared can still be silenced.
    const Case cases[] = {
        {true, true, sfx, {"effect tap.mp3 loop=0 1 0 1"}},
        {false, true, sfx, {}},
        {true, true, bgm, {"music kids_game_bgm.mp3 loop"}},
        {true, true, bgmOnce, {"music kids_game_bgm.mp3 once"}},
        {true, false, bgm, {}},
        {false, false, stop, {"music-stop", "effects-stop"}},
        {true, true, pause, {"music-pause", "effects-pause"}},
        {false, true, pause, {"music-pause"}},
        {true, false, pause, {"effects-pause"}},
        {false, false, pause, {}},
        {true, true, resume, {"music-resume", "effects-resume"}},
        {true, false, resume, {"effects-resume"}},
        {false, true, resume, {"music-resume"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        eng::setAudioEngine(std::make_unique<RecordingAudio>(lines));
        gc->sfxEnabled = c.sfx;
        gc->bgmEnabled = c.bgm;
        c.call(*gc);
        EXPECT_EQ(lines, c.expected) << "case " << n << " sfx=" << c.sfx << " bgm=" << c.bgm;
        // Takes the recorder out of use before the list it refers to goes out of scope at the end
        // of this round.
        eng::setAudioEngine(nullptr);
        ++n;
    }
}

// Counts vibrations and lets a test change the id; the remaining requests do nothing.
class CountingDelegate : public ExtrasDelegate {
public:
    int vibrations = 0;
    const char* id = "abcdefgh";
    const char* getUniqueID() override { return id; }
    const char* getVersion() override { return "2.0"; }
    void doVibrate() override { ++vibrations; }
    void loadAds(int) override {}
    void showAds(int) override {}
    void hideAds(int) override {}
    void signInUser() override {}
    void signOutUser() override {}
    void showAllAchievements() override {}
    void showAllLeaderboards() override {}
    void unlockAchievementThis(std::string) override {}
    void incrementAchievementThis(std::string, int) override {}
    void updateLeaderboardThis(std::string, long) override {}
    void showShareContent() override {}
    void openAppStore() override {}
    void showFBPage() override {}
    void showTwitterPage() override {}
    void openMoreGamePage() override {}
};

TEST_F(GameControllerTest, VibrationIsGatedAndNeedsPlatformServices) {
    ASSERT_EQ(gc->getExtras(), gc->getExtras()) << "one Extras, made on first use";
    // The flag is on, so the next call passes the gate and really reaches the point where the
    // delegate is missing.
    gc->vibrateEnabled = true;
    gc->doVibrate();  // no platform services: nothing to do, nothing breaks

    auto* delegate = new CountingDelegate();
    gc->getExtras()->setPlatformDelegate(delegate);
    gc->doVibrate();
    gc->vibrateEnabled = false;
    gc->doVibrate();
    // Of the three calls only the middle one had both a delegate and the flag set.
    EXPECT_EQ(delegate->vibrations, 1);
    // The controller and its Extras outlive the test, so the delegate must be detached or later
    // tests would still reach it.
    gc->getExtras()->setPlatformDelegate(nullptr);
}

TEST_F(GameControllerTest, GameKeyIsFourIdCharactersAndTheBuildSuffixAndIsNeverLogged) {
    LogCapture log;
    // An earlier test may have left a key in the shared controller. Once cleared, the getter must
    // return an empty text, not null.
    gc->gameKey.clear();
    EXPECT_STREQ(gc->getGameKey(), "");
    gc->setGameKey();
    // Copied into a string, so the later setGameKey calls cannot change what is compared.
    const std::string fallbackKey = gc->getGameKey();
    ASSERT_EQ(fallbackKey.size(), 16u);
    EXPECT_EQ(fallbackKey.substr(0, 4), "TWEV");

    auto* delegate = new CountingDelegate();
    gc->getExtras()->setPlatformDelegate(delegate);
    gc->setGameKey();
    const std::string key = gc->getGameKey();
    // The first four characters now come from the delegate's id and the other twelve stay the
    // same, so the suffix does not depend on the id.
    EXPECT_EQ(key, "abcd" + fallbackKey.substr(4));

    delegate->id = "xy";  // a short id gives a short key, not a read past its end
    gc->setGameKey();
    // Two id characters plus the twelve of the suffix: the key shrinks to 14 and is not padded.
    EXPECT_EQ(std::string(gc->getGameKey()), "xy" + fallbackKey.substr(4));
    gc->getExtras()->setPlatformDelegate(nullptr);

    // The capture has been running since before the first key was made, so it covers the fallback,
    // normal and short-id keys. Searching for the shared suffix finds any of the three.
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find(fallbackKey.substr(4)), std::string::npos) << line;
    }
}

} // namespace
