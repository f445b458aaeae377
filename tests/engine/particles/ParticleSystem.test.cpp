/*
 * Checks particle emitters at two levels: the parser that turns property-list text into a
 * ParticleConfig, and ParticleSystem nodes living in a scene that is stepped frame by frame. Both
 * levels build their input with description() and real(). The scene tests store that text as
 * temporary content, create a system from the file name, add it to the scene and step frames
 * before looking at counts or particles. That order matters, because an emitter outside the
 * running scene neither ages nor emits. Counts that depend on timing are mostly checked as ranges,
 * leaving room for a particle more or less from rounding.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContent.h"

namespace {

using eng::ParticleConfig;
using eng::ParticleSystem;

// A description from key -> value-element pairs.
std::string description(const std::map<std::string, std::string>& entries) {
    // The map hands its entries over sorted by key, so the order in the text is not the order a
    // test lists them in. Values go in unescaped and must be complete elements, which lets a test
    // pass a wrong type such as an empty array.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : entries) text += "<key>" + key + "</key>" + value;
    return text + "</dict></plist>";
}

// std::to_string writes fixed notation with six decimals, so 1.5 becomes 1.500000 and 1e9 is
// spelled out in full. Tests that need an exponent in the text write the element by hand.
std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }

// ---- the description ------------------------------------------------------------

TEST(ParticleConfig, ReadsTheDesignerKeys) {
    std::string text = description({
        {"maxParticles", "<integer>250</integer>"},
        {"duration", real(1.5)},
        {"angle", real(270)},
        {"angleVariance", real(15)},
        {"speed", real(120)},
        {"speedVariance", real(30)},
        {"gravityx", real(5)},
        {"gravityy", real(-200)},
        {"radialAcceleration", real(10)},
        {"tangentialAcceleration", real(-20)},
        {"particleLifespan", real(2)},
        {"particleLifespanVariance", real(0.5)},
        {"startParticleSize", real(32)},
        {"finishParticleSize", "<real>-1</real>"},
        {"startColorRed", real(1)},
        {"startColorGreen", real(0.5)},
        {"startColorBlue", real(0.25)},
        {"startColorAlpha", real(0.75)},
        {"finishColorAlpha", real(0)},
        {"startColorVarianceRed", real(0.1)},
        {"sourcePositionVariancex", real(40)},
        {"sourcePositionVariancey", real(8)},
        {"rotationStart", real(10)},
        {"rotationEnd", real(370)},
        {"blendFuncSource", "<integer>1</integer>"},
        {"blendFuncDestination", "<integer>1</integer>"},
        {"textureFileName", "<string>spark.png</string>"},
        {"textureImageData", "<string>H4sIAAAA</string>"},  // ignored: pictures come from files
        {"configName", "<string>sparks</string>"},
    });
    std::string error;
    auto config = eng::parseParticleConfig(text, &error);
    ASSERT_TRUE(config) << error;
    const ParticleConfig& c = *config;
    EXPECT_EQ(c.maxParticles, 250);
    EXPECT_FLOAT_EQ(c.duration, 1.5f);
    EXPECT_FLOAT_EQ(c.angle, 270);
    EXPECT_FLOAT_EQ(c.angleVariance, 15);
    EXPECT_FLOAT_EQ(c.speed, 120);
    EXPECT_FLOAT_EQ(c.speedVariance, 30);
    // Two separate keys, gravityx and gravityy, end up in one vector; the source position variance
    // below works the same way.
    EXPECT_EQ(c.gravity, eng::Vec2(5, -200));
    EXPECT_FLOAT_EQ(c.radialAccel, 10);
    EXPECT_FLOAT_EQ(c.tangentialAccel, -20);
    EXPECT_FLOAT_EQ(c.life, 2);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.5f);
    EXPECT_FLOAT_EQ(c.startSize, 32);
    // The -1 in the text must equal the named constant that stands for "keep the start size", so
    // it is not clamped as a negative size.
    EXPECT_FLOAT_EQ(c.endSize, eng::kParticleSizeSameAsStart);
    EXPECT_EQ(c.startColor, (eng::Color4F{1, 0.5f, 0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_FLOAT_EQ(c.endColor.r, 1);  // absent keys keep their defaults
    EXPECT_FLOAT_EQ(c.startColorVariance.r, 0.1f);
    EXPECT_EQ(c.sourcePositionVariance, eng::Vec2(40, 8));
    EXPECT_FLOAT_EQ(c.startSpin, 10);
    EXPECT_FLOAT_EQ(c.endSpin, 370);
    EXPECT_EQ(c.blendSource, 1);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_EQ(c.textureFileName, "spark.png");
    // The rate is worked out, not read: 250 particles over a lifespan of 2 seconds gives 125 a
    // second. The lifespan variance of 0.5 plays no part in it.
    EXPECT_FLOAT_EQ(c.emissionRate(), 125);
}

// Values that are wrong but still moderate are corrected without failing the parse. Contrast the
// next test, where far larger ones are dropped in favour of the default.
TEST(ParticleConfig, BringsWildValuesIntoRange) {
    auto config = eng::parseParticleConfig(description({{"maxParticles", real(1e9)},
                                                        {"duration", real(-5)},
                                                        {"particleLifespan", real(-1)},
                                                        {"particleLifespanVariance", real(-0.5)}}),
                                           nullptr);
    ASSERT_TRUE(config);
    // 1e9 is cut down to the limit, whereas the 1e30 of the next test leaves the default in place.
    EXPECT_EQ(config->maxParticles, eng::kMaxParticlesLimit);
    // A negative duration becomes -1, the value the scene tests use for an emitter that runs
    // forever.
    EXPECT_EQ(config->duration, -1);
    EXPECT_EQ(config->life, 0);
    // A variance loses its sign instead of being clamped: -0.5 becomes 0.5, while the negative
    // lifespan above becomes 0.
    EXPECT_EQ(config->lifeVariance, 0.5f);
    // Numbers written as strings are numbers too.
    config = eng::parseParticleConfig(description({{"speed", "<string>42</string>"}}), nullptr);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->speed, 42);
}

TEST(ParticleConfig, ANumberFarOutOfRangeKeepsTheDefaultAndIsNamed) {
    // Each row sets exactly one of `field` and `read`; the loop calls `read` whenever `field` is
    // null, so a row with neither would crash.
    struct Case {
        const char* key;
        const char* value;
        float ParticleConfig::*field;  // nullptr: read through `read`
        // Integer settings need this way in, since a pointer to a float member cannot point at
        // them.
        int (*read)(const ParticleConfig&);
        // A double holds the int and float values compared here exactly, so one type serves both
        // kinds and plain equality is enough.
        double expected;
    };
    // Expected values come from a default-constructed config, so changing a default does not break
    // the table.
    const ParticleConfig defaults;
    // The limits are tighter than the types: -3 fits an int, and -1e38 and 3e38 fit a float, yet
    // all are turned down. 7777777710 is beyond a 32-bit int, and 1e300 is beyond a float.
    const Case cases[] = {
        {"emitterType", "<real>7777777710</real>", nullptr, [](const ParticleConfig& c) { return c.emitterType; },
         double(defaults.emitterType)},
        {"emitterType", "<integer>-3</integer>", nullptr, [](const ParticleConfig& c) { return c.emitterType; },
         double(defaults.emitterType)},
        {"blendFuncSource", "<real>1e10</real>", nullptr, [](const ParticleConfig& c) { return c.blendSource; },
         double(defaults.blendSource)},
        {"blendFuncDestination", "<real>-1</real>", nullptr,
         [](const ParticleConfig& c) { return c.blendDestination; }, double(defaults.blendDestination)},
        {"maxParticles", "<real>1e30</real>", nullptr, [](const ParticleConfig& c) { return c.maxParticles; },
         double(defaults.maxParticles)},
        {"speed", "<real>1e300</real>", &ParticleConfig::speed, nullptr, double(defaults.speed)},
        {"particleLifespan", "<real>-1e38</real>", &ParticleConfig::life, nullptr, double(defaults.life)},
        {"startParticleSize", "<string>3e38</string>", &ParticleConfig::startSize, nullptr,
         double(defaults.startSize)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        std::vector<std::string> warnings;
        std::string error;
        // The sane angle rides along with the wild value to show that one rejected number does not
        // stop the rest from being read.
        auto config = eng::parseParticleConfig(description({{c.key, c.value}, {"angle", real(45)}}), &error, &warnings);
        ASSERT_TRUE(config) << error;
        double got = c.field ? double((*config).*c.field) : double(c.read(*config));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(config->angle, 45) << "the other keys are still read";
        // Exactly one warning, so the accepted angle adds none. It has to be an assertion, because
        // the next line reads element 0.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos) << warnings[0];
    }
}

// Here parsing gives no config at all, unlike a number out of range, which costs a warning. A
// string is refused as a number when its text is not one: "many" fails where "42" was accepted
// above.
TEST(ParticleConfig, RefusesWhatIsNotADescription) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"not xml at all", "line 1"},
        {"<plist><array/></plist>", "does not hold a dictionary"},
        {description({{"maxParticles", "<string>many</string>"}}), "\"maxParticles\" is not a number"},
        {description({{"speed", "<array/>"}}), "\"speed\" is not a number"},
        {description({{"textureFileName", "<integer>3</integer>"}}), "\"textureFileName\" is not a string"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::parseParticleConfig(c.text, &error)) << c.text;
        // The table holds just a part of each message, so the wording around it may change freely.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// ---- the emitter in a running scene -------------------------------------------------

class ParticleSystemTest : public scrubtest::EngineTest {
protected:
    // The base class sets up first; the empty scene started after it is the parent that emitter()
    // adds to.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }

    // Writes the file before creating the system, since create() takes its settings from that
    // name. The system is already in the running scene on return, so the next frame counts towards
    // its duration. No reference is taken here for the caller.
    ParticleSystem* emitter(const std::string& name, const std::map<std::string, std::string>& entries) {
        content.write(name, description(entries));
        ParticleSystem* system = ParticleSystem::create(name);
        scene->addChild(system);
        return system;
    }

    scrubtest::TempContent content;
    // Collects across the whole test, set-up included, so a test that expects an exact count
    // either clears it first or relies on nothing having been logged yet.
    scrubtest::LogCatcher logs;
    eng::Scene* scene = nullptr;
};

// One row of the timing table: how the emitter is configured, how long it runs, and what must hold
// afterwards.
struct ActiveCase {
    // Also the source of the test's name, so rows must still differ once punctuation and spaces
    // have become underscores.
    const char* what;
    // In seconds; -1 means no end, and 0 ends the emitter on its first frame.
    float duration;
    int maxParticles;
    float life;
    int frames;  // of 1/60 s
    bool active;
    // Both bounds are inclusive; giving the same number twice demands an exact count, as the rows
    // with 0 and 0 do.
    size_t minCount, maxCount;
};

class ParticleSystemActive : public ParticleSystemTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(ParticleSystemActive, FollowsItsDuration) {
    const ActiveCase& c = GetParam();
    ParticleSystem* system = emitter("timed.plist", {{"duration", real(c.duration)},
                                                     {"maxParticles", "<integer>" + std::to_string(c.maxParticles) + "</integer>"},
                                                     {"particleLifespan", real(c.life)}});
    // Holds for a duration of 0 as well: the emitter goes inactive when a frame is processed, not
    // when it is created.
    EXPECT_TRUE(system->isActive()) << "emitters start running when made";
    frames(c.frames);
    EXPECT_EQ(system->isActive(), c.active);
    EXPECT_GE(system->getParticleCount(), c.minCount);
    EXPECT_LE(system->getParticleCount(), c.maxCount);
}

// At 60 frames a second, half a second is 30 frames, so frame 29 is still active and frame 30 is
// not. The last particle of that emitter is born around frame 30 and lives about 60 more, so none
// is left by frame 100. With no particles allowed the emitter stays active but empty: activity
// follows the duration, not the count.
INSTANTIATE_TEST_SUITE_P(
    Emitters, ParticleSystemActive,
    ::testing::Values(
        // 60 a second for a second: half a second in, about 30 are alive.
        ActiveCase{"forever, filling up", -1, 60, 1, 30, true, 29, 31},
        ActiveCase{"forever, full", -1, 60, 1, 180, true, 58, 60},
        ActiveCase{"half a second, one frame short", 0.5f, 60, 1, 29, true, 28, 30},
        ActiveCase{"half a second, done", 0.5f, 60, 1, 30, false, 29, 31},
        ActiveCase{"half a second, particles linger", 0.5f, 60, 1, 60, false, 10, 31},
        ActiveCase{"half a second, all gone", 0.5f, 60, 1, 100, false, 0, 0},
        ActiveCase{"no duration at all", 0, 60, 1, 1, false, 0, 0},
        ActiveCase{"no particles allowed", -1, 0, 1, 60, true, 0, 0},
        ActiveCase{"short lives stay few", -1, 10, 0.1f, 120, true, 8, 10}),
    [](const ::testing::TestParamInfo<ActiveCase>& param) {
        std::string name = param.param.what;
        // GoogleTest accepts letters, digits and underscores in these names, so "forever, full"
        // becomes "forever__full". The cast is needed because isalnum is undefined for negative
        // char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(ParticleSystemTest, StopKeepsTheLiveParticlesUntilTheyDie) {
    ParticleSystem* system = emitter("stop.plist", {{"maxParticles", "<integer>60</integer>"},
                                                    {"particleLifespan", real(1)}});
    frames(30);
    size_t alive = system->getParticleCount();
    // About 30 should be alive after 30 frames at 60 a second; the later comparisons mean little
    // unless there are enough particles to lose.
    ASSERT_GT(alive, 20u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Stopping ends emission at once but removes nothing by itself.
    EXPECT_EQ(system->getParticleCount(), alive);
    frames(1);
    EXPECT_LE(system->getParticleCount(), alive) << "no new particles after stop";
    frames(35);  // the oldest are gone, the youngest live on
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_LT(system->getParticleCount(), alive);
    // Now 71 frames past the stop, more than the 60-frame life of even the youngest particle.
    frames(35);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemTest, ResetClearsAndStartsOver) {
    ParticleSystem* system = emitter("burst.plist", {{"maxParticles", "<integer>60</integer>"},
                                                     {"duration", real(0.25)},
                                                     {"particleLifespan", real(1)}});
    // Stopped before its first frame, so the 30 frames that follow must leave it empty.
    system->stopSystem();  // as the game does when it builds a burst
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_FALSE(system->isActive());

    system->setPosition(300, 200);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    frames(10);
    size_t firstBurst = system->getParticleCount();
    // Ten frames at 60 a second give about 10 particles; 9 allows for rounding.
    EXPECT_GE(firstBurst, 9u);
    // A reset in the middle of a burst cuts it short and starts over.
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_FLOAT_EQ(system->getElapsed(), 0);
    // Fifteen frames are the whole 0.25 second duration. Particles surviving from the first burst
    // would push the count to about 25, and elapsed time carried over would end the burst after
    // about 5, so the range of 14 to 16 catches both.
    frames(15);
    EXPECT_FALSE(system->isActive());
    EXPECT_GE(system->getParticleCount(), 14u);
    EXPECT_LE(system->getParticleCount(), 16u);
}

TEST_F(ParticleSystemTest, TimePassesOnlyInTheRunningScene) {
    content.write("idle.plist", description({{"maxParticles", "<integer>60</integer>"}, {"duration", real(0.5)}}));
    ParticleSystem* loose = ParticleSystem::create("idle.plist");
    // This reference keeps the emitter alive while it has no parent, both before it is added and
    // after removeFromParent(). The release() at the end balances it.
    loose->retain();
    frames(60);
    EXPECT_TRUE(loose->isActive());
    EXPECT_EQ(loose->getParticleCount(), 0u);
    EXPECT_FLOAT_EQ(loose->getElapsed(), 0);

    scene->addChild(loose);
    // Half of the 30 frames that the 0.5 second duration lasts, so the emitter is taken out in
    // mid-run.
    frames(15);
    EXPECT_GE(loose->getParticleCount(), 14u);
    // Taken out (and kept), it stands still; put back, it goes on from where it was.
    loose->removeFromParent();
    size_t count = loose->getParticleCount();
    float elapsed = loose->getElapsed();
    frames(60);
    EXPECT_EQ(loose->getParticleCount(), count);
    EXPECT_FLOAT_EQ(loose->getElapsed(), elapsed);
    EXPECT_TRUE(loose->isActive());
    scene->addChild(loose);
    frames(15);
    // 15 frames before the removal and 15 after make the full half second. Had the clock started
    // again on re-adding, the emitter would still be active here.
    EXPECT_FALSE(loose->isActive());
    loose->release();
}

TEST_F(ParticleSystemTest, RemovesItselfWhenAskedOnceFinished) {
    ParticleSystem* kept = emitter("kept.plist", {{"duration", real(0.2)}, {"particleLifespan", real(0.2)}});
    ParticleSystem* gone = emitter("gone.plist", {{"duration", real(0.2)}, {"particleLifespan", real(0.2)}});
    // The two emitters differ in this flag alone, so `kept` shows that finishing does not by
    // itself remove a system.
    gone->setAutoRemoveOnFinish(true);
    frames(12);
    EXPECT_EQ(scene->getChildrenCount(), 2u) << "still emitting";
    // 42 frames in all, well past the 24 it takes to emit for 0.2 seconds and let the last
    // particle live out its 0.2. `gone` may no longer exist after this, so it must not be touched
    // again.
    frames(30);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0], kept);
    EXPECT_EQ(kept->getParticleCount(), 0u);
}

// Two systems made from one file draw the same random sequence, so their particles match exactly,
// with no tolerance. The wide variances make a difference in the sequence visible.
TEST_F(ParticleSystemTest, SameFileSameParticles) {
    std::map<std::string, std::string> spread = {{"angleVariance", real(180)}, {"speedVariance", real(50)},
                                                 {"sourcePositionVariancex", real(20)}};
    content.write("same.plist", description(spread));
    ParticleSystem* a = ParticleSystem::create("same.plist");
    ParticleSystem* b = ParticleSystem::create("same.plist");
    ParticleSystem* c = ParticleSystem::create("same.plist");
    // Set before the first frame, so that even the first particle is drawn from the new seed.
    c->setRandomSeed(12345);
    for (ParticleSystem* s : {a, b, c}) scene->addChild(s);
    frames(20);
    // An assertion, because the loop below uses a's count to index b as well.
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    ASSERT_GT(a->getParticleCount(), 10u);
    bool anyDifferent = false;
    for (size_t i = 0; i < a->getParticleCount(); ++i) {
        EXPECT_EQ(a->getParticles()[i].position, b->getParticles()[i].position);
        EXPECT_EQ(a->getParticles()[i].velocity, b->getParticles()[i].velocity);
        if (!(a->getParticles()[i].position == c->getParticles()[i].position)) anyDifferent = true;
    }
    EXPECT_TRUE(anyDifferent) << "another seed draws other particles";
    // The variances are used, within their bounds.
    for (const eng::Particle& p : a->getParticles()) {
        float speed = std::hypot(p.velocity.x, p.velocity.y);
        // The speed itself is not set in the file, so this leans on the default: 100 plus or minus
        // the variance of 50, with 0.01 of slack for rounding.
        EXPECT_LE(speed, 150.01f);
        EXPECT_GE(speed, 49.99f);
    }
}

TEST_F(ParticleSystemTest, ParticlesMoveGrowAndFadeOverTheirLife) {
    ParticleSystem* system = emitter("one.plist", {{"maxParticles", "<integer>1</integer>"},
                                                   {"particleLifespan", real(1)},
                                                   {"speed", real(0)},
                                                   {"gravityx", real(0)},
                                                   {"gravityy", real(-120)},
                                                   {"startParticleSize", real(10)},
                                                   {"finishParticleSize", real(30)},
                                                   {"startColorAlpha", real(1)},
                                                   {"finishColorAlpha", real(0)},
                                                   {"rotationStart", real(0)},
                                                   {"rotationEnd", real(90)}});
    frames(60);  // the one particle is born on frame 60 (rate 1 a second)
    ASSERT_EQ(system->getParticleCount(), 1u);
    // Thirty frames are half of the one-second life, so each value that changes evenly should be
    // midway between its start and its end.
    frames(30);
    ASSERT_EQ(system->getParticleCount(), 1u);
    // No frame may run while this reference is in use, since updating the system can change or
    // remove the particle.
    const eng::Particle& p = system->getParticles()[0];
    EXPECT_NEAR(p.velocity.y, -60, 0.01);  // gravity x half a second
    EXPECT_NEAR(p.velocity.x, 0, 1e-4);
    // Falling from rest: between the discrete and the exact fall of g t^2 / 2 = 15.
    EXPECT_LT(p.position.y, -14.5f);
    // Adding gravity to the velocity before moving, 30 steps sum to 120 / 3600 x 465 = 15.5, just
    // inside this limit.
    EXPECT_GT(p.position.y, -15.6f);
    // Midway from 10 to 30; likewise alpha from 1 to 0 gives 0.5, and rotation from 0 to 90 gives
    // 45.
    EXPECT_NEAR(p.size, 20, 0.01);
    EXPECT_NEAR(p.color.a, 0.5, 0.01);
    EXPECT_NEAR(p.rotation, 45, 0.01);
    EXPECT_NEAR(p.timeLeft, 0.5, 1e-4);
}

TEST_F(ParticleSystemTest, EndSizeMinusOneKeepsTheStartSize) {
    ParticleSystem* system = emitter("steady.plist", {{"startParticleSize", real(24)},
                                                      {"startParticleSizeVariance", real(8)},
                                                      {"finishParticleSize", real(-1)}});
    frames(30);
    ASSERT_GT(system->getParticleCount(), 5u);
    // Born sizes vary, but each particle keeps its own.
    bool varied = false;
    for (const eng::Particle& p : system->getParticles()) {
        // The start size of 24 with a variance of 8 allows 16 to 32.
        EXPECT_GE(p.size, 16);
        EXPECT_LE(p.size, 32);
        // A zero rate of change is what keeps the size steady; without the special meaning of -1,
        // particles would shrink towards a negative size.
        EXPECT_FLOAT_EQ(p.sizeDelta, 0);
        if (p.size != system->getParticles()[0].size) varied = true;
    }
    EXPECT_TRUE(varied);
}

// Creating a system from a missing, malformed or mistyped file still yields a working emitter,
// running on the fallback settings, so callers get no null for these cases.
TEST_F(ParticleSystemTest, BadDescriptionsGiveADefaultEmitterAndOneLine) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: no file
        const char* logged;
    } cases[] = {
        {"missing-effect.plist", nullptr, "missing-effect.plist"},
        {"garbled-effect.plist", "<plist><dict><key>speed</key>", "malformed"},
        {"wrong-effect.plist", "<plist><dict><key>speed</key><string>fast</string></dict></plist>", "\"speed\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Clears what earlier rows logged, so that each count below belongs to one file.
        logs.clear();
        if (c.text) content.write(c.file, c.text);
        ParticleSystem* system = ParticleSystem::create(c.file);
        scene->addChild(system);
        EXPECT_EQ(logs.count(), 1) << logs.all();
        // Together with the total of 1 above, this proves that the single line logged is the one
        // naming the problem.
        EXPECT_EQ(logs.count(c.logged), 1) << logs.all();
        // The requested name is kept even though the settings came from the fallback.
        EXPECT_EQ(system->getFileName(), c.file);
        EXPECT_EQ(system->getConfig().maxParticles, eng::fallbackParticleConfig().maxParticles);
        EXPECT_TRUE(system->isActive());
        frames(30);
        EXPECT_GT(system->getParticleCount(), 0u) << "the fallback is seen";
        system->stopSystem();
        EXPECT_FALSE(system->isActive());
        // Taken out before the next row, so that emitters do not pile up in the scene.
        system->removeFromParent();
    }
}

// The parser's warning reaches the log through create() with the file name in front, and the
// number is printed in full digits, not rounded or in exponent form.
TEST_F(ParticleSystemTest, AnOutOfRangeNumberIsLoggedWithTheFileTheKeyAndTheValue) {
    content.write("wild.plist", description({{"emitterType", "<real>7777777710</real>"}, {"maxParticles", real(40)}}));
    ParticleSystem* system = ParticleSystem::create("wild.plist");
    scene->addChild(system);
    EXPECT_EQ(logs.count(), 1) << logs.all();
    EXPECT_EQ(logs.count("\"wild.plist\": \"emitterType\" is 7777777710"), 1) << logs.all();
    EXPECT_EQ(system->getConfig().emitterType, 0);
    // The valid key beside the rejected one still counts, so this is not the fallback
    // configuration. A whole number written as a real, 40.000000, is accepted for an integer
    // setting.
    EXPECT_EQ(system->getConfig().maxParticles, 40);
}

TEST_F(ParticleSystemTest, ThePictureComesFromTheDescriptionsFolder) {
    // The picture must exist before create(), because the texture is checked right after it
    // without a frame in between.
    content.writePng("fx/dot.png", 8, 8);
    content.write("fx/dots.plist", description({{"textureFileName", "<string>dot.png</string>"}}));
    ParticleSystem* system = ParticleSystem::create("fx/dots.plist");
    ASSERT_NE(system->getTexture(), nullptr);
    // The name in the description is relative to the description's own folder: "dot.png" named in
    // "fx/dots.plist" becomes "fx/dot.png".
    EXPECT_EQ(system->getTexture()->getFileName(), "fx/dot.png");
    EXPECT_FALSE(system->getTexture()->isPlaceholder());
    EXPECT_EQ(logs.count(), 0) << logs.all();

    ParticleSystem* plain = emitter("plain.plist", {});
    // Naming no picture leaves the texture null, so code that uses getTexture() has to allow for
    // that.
    EXPECT_EQ(plain->getTexture(), nullptr);
}

} // namespace
