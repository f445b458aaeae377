/*
 * Holds the one engine that the program plays through, in a function-local static that starts out
 * silent and can be replaced at run time. The pointer behind it is never left null, so
 * audioEngine() dereferences it without a check.
 */
#include "engine/audio/AudioEngine.h"

namespace eng {

namespace {
// Until a backend installs one: accepts every call, plays nothing.
class SilentAudioEngine final : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string&) override {}
    void playBackgroundMusic(const std::string&, bool) override { playing_ = true; }
    void stopBackgroundMusic(bool) override { playing_ = false; }
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return playing_; }
    void setBackgroundMusicVolume(float v) override { music_ = v; }
    float getBackgroundMusicVolume() const override { return music_; }
    void preloadEffect(const std::string&) override {}
    // Counting starts at 1, so the first effect does not look like the 0 that stands for a failed
    // play.
    unsigned playEffect(const std::string&, bool, float, float, float) override { return ++next_; }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float v) override { effects_ = v; }
    float getEffectsVolume() const override { return effects_; }

private:
    bool playing_ = false;
    float music_ = 1, effects_ = 1;
    unsigned next_ = 0;
};

std::unique_ptr<AudioEngine>& slot() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<SilentAudioEngine>();
    return engine;
}
} // namespace

AudioEngine& audioEngine() { return *slot(); }

void setAudioEngine(std::unique_ptr<AudioEngine> engine) {
    // Null brings the silent engine back. The engine held before is destroyed here, so a reference
    // taken earlier from audioEngine() must not be used afterwards.
    slot() = engine ? std::move(engine) : std::make_unique<SilentAudioEngine>();
}

} // namespace eng
