/*
 * Checks an audio engine that turns its calls into lines of text and keeps the state a player
 * would have. The engine's lines and the log's messages are gathered in one list, so a test can
 * check their order as well as their wording. One table goes through the calls and their lines;
 * the other tests follow the music state, the volumes, the effect ids and what happens when a
 * sound file does not exist.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/TempContent.h"

namespace {

class RecordingAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files hold a single letter and no sound: being found by name is enough for the
        // engine to accept them.
        for (const char* name : {"theme.mp3", "tap.mp3", "cheer.mp3"}) content.write(name, "x");
        // The log sink is global to the process and holds a pointer to this fixture, so TearDown
        // must put the usual one back before the fixture is destroyed.
        eng::setLogSink([this](eng::LogPriority, const std::string& tag, const std::string& message) {
            lines.push_back("log " + tag + ": " + message);
        });
    }
    void TearDown() override { eng::setLogSink(eng::writeLogToStderr); }

    scrubtest::TempContent content;
    std::vector<std::string> lines;
    // Declared after the list it writes to, so it is destroyed first and its callback does not
    // outlive the list.
    eng::RecordingAudioEngine audio{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(RecordingAudioEngineTest, EachCallIsOneLine) {
    struct Case {
        std::function<void(eng::AudioEngine&)> call;
        const char* line;
    };
    // The calls run in turn on one engine. Pitch, pan and gain are written together as soon as one
    // differs from 1, 0, 1: a pan of -1 alone gives "pitch=1 pan=-1 gain=1". Both ways of stopping
    // the music give the same line; they differ only in the state kept. Pause is written even
    // though the music was stopped just before.
    const Case cases[] = {
        {[](auto& a) { a.playBackgroundMusic("theme.mp3", true); }, "audio music theme.mp3 loop"},
        {[](auto& a) { a.playBackgroundMusic("theme.mp3", false); }, "audio music theme.mp3 once"},
        {[](auto& a) { a.stopBackgroundMusic(false); }, "audio music-stop"},
        {[](auto& a) { a.stopBackgroundMusic(true); }, "audio music-stop"},
        {[](auto& a) { a.pauseBackgroundMusic(); }, "audio music-pause"},
        {[](auto& a) { a.resumeBackgroundMusic(); }, "audio music-resume"},
        {[](auto& a) { a.preloadBackgroundMusic("theme.mp3"); }, "audio music-preload theme.mp3"},
        {[](auto& a) { a.setBackgroundMusicVolume(0.3f); }, "audio music-volume 0.3"},
        {[](auto& a) { a.playEffect("tap.mp3"); }, "audio effect tap.mp3"},
        {[](auto& a) { a.playEffect("tap.mp3", true); }, "audio effect tap.mp3 loop"},
        {[](auto& a) { a.playEffect("tap.mp3", false, 1.5f, 0, 1); }, "audio effect tap.mp3 pitch=1.5 pan=0 gain=1"},
        {[](auto& a) { a.playEffect("tap.mp3", true, 1, -1, 1); }, "audio effect tap.mp3 loop pitch=1 pan=-1 gain=1"},
        {[](auto& a) { a.playEffect("tap.mp3", false, 1, 0, 0.25f); }, "audio effect tap.mp3 pitch=1 pan=0 gain=0.25"},
        {[](auto& a) { a.preloadEffect("cheer.mp3"); }, "audio effect-preload cheer.mp3"},
        {[](auto& a) { a.pauseAllEffects(); }, "audio effects-pause"},
        {[](auto& a) { a.resumeAllEffects(); }, "audio effects-resume"},
        {[](auto& a) { a.stopAllEffects(); }, "audio effects-stop"},
        {[](auto& a) { a.setEffectsVolume(0); }, "audio effects-volume 0"},
        {[](auto& a) { a.setEffectsVolume(1); }, "audio effects-volume 1"},
    };
    for (const Case& c : cases) {
        lines.clear();
        c.call(audio);
        // The whole list is compared, so a second line or a missing-sound message from the log
        // would fail the case too.
        EXPECT_EQ(lines, (std::vector<std::string>{c.line}));
    }
}

// Paused music counts as not playing. stopBackgroundMusic(false) keeps the name of the track and
// stopBackgroundMusic(true) forgets it, which is the difference that the recorded lines do not
// show.
TEST_F(RecordingAudioEngineTest, KeepsMusicStateLikeAPlayer) {
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("theme.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isMusicLooping());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "theme.mp3");  // kept for a later play
    audio.stopBackgroundMusic(true);
    EXPECT_EQ(audio.currentMusic(), "");
    // Resuming music that is not paused does not start it.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Volumes are held to the range 0 to 1: 1.7 becomes 1, -2 becomes 0, and 0.4 stays as it is.
    audio.setBackgroundMusicVolume(1.7f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    audio.setEffectsVolume(-2);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    audio.setEffectsVolume(0.4f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.4f);
}

// An id of 0 is what a sound that cannot be played returns, so a real effect must not get it. Only
// the second effect loops, hence a looping count of 1. Stopping also clears the pause, so later
// effects do not start out paused.
TEST_F(RecordingAudioEngineTest, EffectsGetDistinctIdsAndLoopsEndWithStop) {
    unsigned first = audio.playEffect("tap.mp3");
    unsigned second = audio.playEffect("cheer.mp3", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.loopingEffects(), 1u);
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.areEffectsPaused());
    audio.stopAllEffects();
    EXPECT_EQ(audio.loopingEffects(), 0u);
    EXPECT_FALSE(audio.areEffectsPaused());
}

TEST_F(RecordingAudioEngineTest, MissingSoundIsReportedOnceAndNotPlayed) {
    EXPECT_EQ(audio.playEffect("nope.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("nope.mp3"), 0u);
    audio.playBackgroundMusic("gone.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Three calls give three lines, and each missing name adds one log message the first time
    // only. The call's own line comes before the message about it. This is an ASSERT because the
    // checks below index into the list.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "audio effect nope.mp3");
    EXPECT_TRUE(lines[1].rfind("log engine: sound missing: \"nope.mp3\"", 0) == 0) << lines[1];
    EXPECT_EQ(lines[2], "audio effect nope.mp3");
    EXPECT_EQ(lines[3], "audio music gone.mp3 loop");
    EXPECT_TRUE(lines[4].rfind("log engine: sound missing: \"gone.mp3\"", 0) == 0) << lines[4];
}

} // namespace
