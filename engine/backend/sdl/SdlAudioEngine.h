#pragma once
// Sound on the desktop through SDL2_mixer: one background music (looping or
// once) and effects on mixer channels, each with its own gain and pan. Sound
// files come from the content folder; effects are decoded once and kept by name.
//
// When no audio device can be opened the engine stays silent: one log line,
// and every call keeps the state a playing engine would keep (what music is
// loaded, paused or playing, the volumes), so the game runs on as usual.

#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudioEngine final : public AudioEngine {
public:
    // Opens the default audio device (SDL_AUDIODRIVER chooses the driver).
    SdlAudioEngine();
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    bool isSilent() const { return !open_; }

    // The platform's own pause while the app is in the background; the game's
    // pause state is left as it is and comes back on resume.
    void suspend();
    void resume();

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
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

    // For tests: effect names asked for (kept, decoded or not), the channel an effect id plays on (-1 when none).
    size_t cachedEffects() const { return chunks_.size(); }
    int channelOf(unsigned effectId) const;
    std::string currentMusic() const { return musicFile_; }

    static constexpr int kChannels = 32;

private:
    Mix_Chunk* chunk(const std::string& file);
    bool loadMusic(const std::string& file);
    void applyChannelVolume(int channel);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: missing or undecodable (asked once)
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    bool musicPlaying_ = false, musicPaused_ = false, musicLoop_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool effectsPaused_ = false;
    bool suspended_ = false;
    unsigned nextId_ = 0;
    unsigned channelEffect_[kChannels] = {};  // effect id on each channel
    float channelGain_[kChannels] = {};
};

} // namespace eng
