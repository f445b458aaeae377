#pragma once
// What the frame tests share: a host that records the calls it gets, an audio
// engine that records the effects it plays (with the volume they played at), a
// forced non-deterministic draw, and a small scene class that wears the frame.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/SystemServices.h"
#include "engine/jni/HostBridge.h"
#include "engine/scene/Scene.h"
#include "frame/SceneFrame.h"
#include "frame/SettingsPanel.h"
#include "tests/support/EngineTest.h"

namespace frametest {

// Every call the game makes into the host, by Java method name.
class FakeHost : public eng::HostBridge {
public:
    bool getStaticMethodInfo(eng::StaticMethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const eng::StaticMethodInfo& info) override { calls.push_back(info.methodName); }
    void callStaticVoidMethodLong(const eng::StaticMethodInfo& info, int64_t) override {
        calls.push_back(info.methodName);
    }
    float callStaticFloatMethod(const eng::StaticMethodInfo& info) override {
        calls.push_back(info.methodName);
        return scaleLevel;
    }
    void releaseClass(eng::StaticMethodInfo&) override {}

    int count(const std::string& name) const { return int(std::count(calls.begin(), calls.end(), name)); }

    std::vector<std::string> calls;
    std::set<std::string> missing;  // methods this host lacks
    float scaleLevel = 1.0f;
};

struct PlayedEffect {
    std::string file;
    float effectsVolume;  // the effects volume when it was played
};

class FakeAudio : public eng::AudioEngine {
public:
    void preloadBackgroundMusic(const std::string&) override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic(bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override { ++musicResumes; }
    bool isBackgroundMusicPlaying() const override { return false; }
    void setBackgroundMusicVolume(float volume) override { musicVolume = volume; }
    float getBackgroundMusicVolume() const override { return musicVolume; }
    void preloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string& file, bool, float, float, float) override {
        effects.push_back({file, effectsVolume});
        return unsigned(effects.size());
    }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    float getEffectsVolume() const override { return effectsVolume; }

    int count(const std::string& file) const {
        return int(std::count_if(effects.begin(), effects.end(), [&](const PlayedEffect& e) { return e.file == file; }));
    }

    std::vector<PlayedEffect> effects;
    float musicVolume = 1, effectsVolume = 1;
    int musicResumes = 0;
};

class ForcedDraw : public eng::SystemServices {
public:
    explicit ForcedDraw(uint32_t value) : value_(value) {}
    uint32_t nonDeterministicRandom() override { return value_; }

private:
    uint32_t value_;
};

// A place as the scenes build it: panel first, then the frame around its content.
class TestVenue : public SceneFrame {
public:
    struct Options {
        SceneFrameConfig::BackKey back = SceneFrameConfig::BackKey::ToLevelScreen;
        bool panel = true;
        eng::Vec2 moreGamesAt{60, 80};
        eng::Vec2 rateUsAt{180, 80};
    };
    static TestVenue* create(const Options& options) { return eng::makeAutoreleased<TestVenue>(options); }
    bool init(const Options& options);

    // The venue's own touch handling: counts the touches that reach it.
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++touchesReceived;
        return true;
    }

    Setting_Playarea* panel = nullptr;
    int touchesReceived = 0;
};

// A clean engine, fresh globals and the fakes installed.
class FrameTest : public scrubtest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a venue in a scene of its own and runs it.
    TestVenue* runVenue(const TestVenue::Options& options = {});
    // One tap (down and up) at a scene location, delivered between frames.
    void tap(eng::Vec2 location);
    void tap(const eng::Node* node) { tap(centreOf(node)); }
    // A node's centre in scene coordinates.
    static eng::Vec2 centreOf(const eng::Node* node);
    void releaseKey(eng::KeyCode key);
    // Time in whole frames of 1/60 s.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    FakeHost* host = nullptr;
    FakeAudio* audio = nullptr;
    std::vector<std::string> scenesStarted;
};

} // namespace frametest
