// Sound through SDL2_mixer on SDL's dummy audio driver (a device that plays
// into nothing at real speed), and with no usable device at all.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlAudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of `seconds` of a quiet square wave.
void writeWav(const fs::path& path, float seconds) {
    // Two bytes a sample: 2 seconds give 44100 samples and 88200 bytes of data.
    const uint32_t rate = 22050, samples = uint32_t(seconds * float(rate)), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory. WAV fields are little-endian, so
    // the file comes out right on a little-endian machine.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts everything after this field: 36 bytes of remaining header plus the
    // samples.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, bytes per second,
    // bytes per frame and bits per sample, in that fixed order.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    // The sign flips every 50 samples, so a full wave takes 100 samples, about 220 Hz at this
    // rate. The cast keeps the bit pattern of -2000, which the file reads back as a signed sample.
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t((i / 50) % 2 ? 2000 : -2000));
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL_mixer marks a paused channel with SDL's tick count, which reads 0 in
        // the first millisecond after SDL starts: a channel paused that soon reads
        // as never paused. The clock starts here, two milliseconds before any sound.
        SDL_InitSubSystem(SDL_INIT_TIMER);
        SDL_Delay(2);
        folder_ = fs::temp_directory_path() / ("scrub-audio-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        writeWav(folder_ / "tune.wav", 2.0f);
        writeWav(folder_ / "blip.wav", 1.0f);
        std::ofstream(folder_ / "broken.wav") << "not a sound";
        previousRoot_ = eng::FileUtils::getInstance().getContentRoot();
        eng::FileUtils::getInstance().setContentRoot(folder_.string());
        eng::setLogSink([this](eng::LogPriority, const std::string& tag, const std::string& message) {
            logs_.push_back(tag + ": " + message);
        });
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_TIMER);
        eng::setLogSink(nullptr);
        eng::FileUtils::getInstance().setContentRoot(previousRoot_);
        fs::remove_all(folder_);
    }
    static void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    size_t logsContaining(const std::string& text) const {
        size_t n = 0;
        for (const std::string& l : logs_) n += l.find(text) != std::string::npos;
        return n;
    }

    fs::path folder_;
    std::string previousRoot_;
    std::vector<std::string> logs_;
};

TEST_F(SdlAudioEngineTest, MusicLoopsPausesResumesAndStops) {
    useDriver("dummy");
    eng::SdlAudioEngine audio;
    ASSERT_FALSE(audio.isSilent()) << "the dummy device should open";
    audio.playBackgroundMusic("tune.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The engine's own answer and the mixer's state are checked side by side, since the engine
    // could report playing while the mixer does nothing.
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(Mix_PausedMusic());

    audio.setBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    // Passing -1 asks for the volume without changing it. Half of the mixer's maximum of 128 is
    // 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.setBackgroundMusicVolume(7.0f);  // out of range: clamped
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

    // Stopped but kept: played again without loading.
    audio.stopBackgroundMusic(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "tune.wav");
    // With true the music is released as well, so its name is forgotten.
    audio.stopBackgroundMusic(true);
    EXPECT_EQ(audio.currentMusic(), "");
}

TEST_F(SdlAudioEngineTest, AppInTheBackgroundIsSilentAndKeepsTheGamesPause) {
    useDriver("dummy");
    eng::SdlAudioEngine audio;
    ASSERT_FALSE(audio.isSilent());
    audio.playBackgroundMusic("tune.wav", true);
    // Looped, so the effect cannot run out and free its channel before the checks below.
    unsigned effect = audio.playEffect("blip.wav", true);
    int channel = audio.channelOf(effect);
    ASSERT_GE(channel, 0);
    audio.suspend();
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_TRUE(Mix_Paused(channel));
    // The game resumes its music while away: still nothing is heard until the app is back.
    audio.pauseBackgroundMusic();
    // The game now wants its music playing, but the app's suspension holds it back. The two pauses
    // are kept apart, and resume() lifts only the app's.
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resume();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_FALSE(Mix_Paused(channel));

    // Paused by the game before going away: still paused when back.
    audio.pauseBackgroundMusic();
    audio.suspend();
    audio.resume();
    EXPECT_TRUE(Mix_PausedMusic());
}

TEST_F(SdlAudioEngineTest, EffectsPlayWithGainAndPanOnTheirOwnChannels) {
    useDriver("dummy");
    eng::SdlAudioEngine audio;
    ASSERT_FALSE(audio.isSilent());
    audio.preloadEffect("blip.wav");
    EXPECT_EQ(audio.cachedEffects(), 1u);
    audio.setEffectsVolume(0.5f);
    unsigned a = audio.playEffect("blip.wav", false, 1.0f, -1.0f, 1.0f);
    unsigned b = audio.playEffect("blip.wav", true, 1.0f, 0.0f, 0.5f);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    int ca = audio.channelOf(a), cb = audio.channelOf(b);
    ASSERT_GE(ca, 0);
    ASSERT_GE(cb, 0);
    EXPECT_NE(ca, cb);
    EXPECT_EQ(audio.cachedEffects(), 1u) << "decoded once";
    // Volume = effects volume x gain.
    EXPECT_EQ(Mix_Volume(ca, -1), 64);
    EXPECT_EQ(Mix_Volume(cb, -1), 32);
    audio.setEffectsVolume(1.0f);
    // A new effects volume reaches sounds already playing and keeps their gain: 128 x 1.0 x 0.5 =
    // 64.
    EXPECT_EQ(Mix_Volume(cb, -1), 64);

    audio.pauseAllEffects();
    EXPECT_TRUE(Mix_Paused(ca));
    // An effect started while effects are paused waits with them.
    unsigned c = audio.playEffect("blip.wav");
    EXPECT_TRUE(Mix_Paused(audio.channelOf(c)));
    audio.resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(ca));
    audio.stopAllEffects();
    // Once stopped, an effect's id no longer leads to a channel, even though the mixer may use
    // that channel again.
    EXPECT_EQ(audio.channelOf(a), -1);
    EXPECT_EQ(audio.channelOf(b), -1);
}

TEST_F(SdlAudioEngineTest, MissingOrBrokenSoundsAreNamedOnceAndNotPlayed) {
    useDriver("dummy");
    eng::SdlAudioEngine audio;
    ASSERT_FALSE(audio.isSilent());
    // An id of 0 means that nothing was started. Each bad file is asked for twice so that the
    // counts below show the second failure stays quiet.
    EXPECT_EQ(audio.playEffect("gone.wav"), 0u);
    EXPECT_EQ(audio.playEffect("gone.wav"), 0u);
    EXPECT_EQ(audio.playEffect("broken.wav"), 0u);
    EXPECT_EQ(audio.playEffect("broken.wav"), 0u);
    EXPECT_EQ(logsContaining("gone.wav"), 1u);
    EXPECT_EQ(logsContaining("broken.wav"), 1u);
    audio.playBackgroundMusic("broken.wav", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SdlAudioEngineTest, NoDeviceLeavesTheGameSilentWithOneLogLine) {
    // SDL knows no driver by this name, so its audio cannot start and the engine has to fall back
    // to silence.
    useDriver("no-such-driver");
    eng::SdlAudioEngine audio;
    EXPECT_TRUE(audio.isSilent());
    EXPECT_EQ(logsContaining("silent"), 1u);
    // Every call keeps the state a playing engine keeps.
    audio.playBackgroundMusic("tune.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.25f);
    // Music state is kept without a device, but an effect has no channel to live on, so it gets no
    // id.
    EXPECT_EQ(audio.playEffect("blip.wav"), 0u);
    audio.stopAllEffects();
    // Still the one line from construction: none of the calls above reported the missing device
    // again.
    EXPECT_EQ(logsContaining("silent"), 1u);
}

} // namespace
