#pragma once
// An audio engine that plays nothing but keeps the state a real one keeps (what
// music is loaded, playing or paused, the volumes, the ids of effects) and
// reports every call as one line:
//
//   audio music FILE loop | audio music FILE once | audio music-stop
//   audio music-pause | audio music-resume | audio music-preload FILE
//   audio music-volume V | audio effect FILE [loop] [pitch=P pan=Q gain=G]
//   audio effect-preload FILE | audio effects-pause | audio effects-resume
//   audio effects-stop | audio effects-volume V
//
// Numbers are printed with %g; pitch, pan and gain are printed (all three) only
// when one of them differs from 1, 0, 1. A sound file missing from the content
// folder is logged once and is not played (playEffect returns 0).

#include <functional>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace eng {

class RecordingAudioEngine final : public AudioEngine {
public:
    using LineSink = std::function<void(const std::string& line)>;
    explicit RecordingAudioEngine(LineSink sink) : sink_(std::move(sink)) {}

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    // State a test may look at.
    const std::string& currentMusic() const { return music_; }
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool areEffectsPaused() const { return effectsPaused_; }
    // Looping effects started and not stopped since.
    unsigned loopingEffects() const { return loopingEffects_; }

private:
    void report(const std::string& line) const;
    bool exists(const std::string& file) const;

    LineSink sink_;
    std::string music_;  // loaded (playing, paused or kept after a stop)
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool effectsPaused_ = false;
    unsigned loopingEffects_ = 0;
    unsigned nextEffectId_ = 0;
};

} // namespace eng
