#pragma once
// Music and effects through the browser's WebAudio, played by the page's
// audio script (Module.scrubAudio: it decodes the pack's files with
// decodeAudioData and keeps the decoded sounds). Browsers refuse sound before
// the first gesture: the page starts its audio then, and music asked for before
// is heard from that moment. What the game asks for is gated by the game (its
// sound and music switches), as on the desktop; this plays what it is told.

#include <string>

#include "engine/audio/AudioEngine.h"

namespace eng {

class WebAudioEngine final : public AudioEngine {
public:
    // The page's background: nothing is heard; the game's pause state is kept.
    void suspend();
    void resume();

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

private:
    // The content file's path, or "" (logged once, as a missing `kind`) when the pack has none.
    std::string pathOf(const std::string& file, const char* kind);

    std::string music_;
    bool musicPlaying_ = false, musicPaused_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

} // namespace eng
