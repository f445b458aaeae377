/*
 * Plays music and effects through SDL_mixer while keeping its own record of what the game asked
 * for. Files are resolved to a path, then loaded: effects through chunk() into a cache, music
 * through loadMusic() into a single slot. Two kinds of pause overlap, the game's (musicPaused_,
 * effectsPaused_) and the app's (suspended_), and sound is heard only when neither applies. Mixer
 * calls depend on open_, while the flags and volumes are updated without a device too.
 */
#include "engine/backend/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// NaN and infinities become full volume, since clamp alone would let NaN through.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
// Maps 0 to 1 onto the mixer's 0 to 128, rounded: 0.5 gives 64.
int mixerVolume(float v) { return int(std::lround(unit(v) * MIX_MAX_VOLUME)); }

} // namespace

SdlAudioEngine::SdlAudioEngine() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logPrint(LogPriority::Warn, kEngineLogTag, "audio: no sound device (%s); the game runs silent",
                 SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logPrint(LogPriority::Warn, kEngineLogTag, "audio: cannot open the sound device (%s); the game runs silent",
                 Mix_GetError());
        Mix_Quit();
        // The destructor does nothing when open_ is false, so a failed start has to undo its own
        // steps here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Must match the size of channelEffect_ and channelGain_, which are indexed by mixer channel.
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!open_) return;
    // Playback stops before anything is freed, so the mixer is not left reading released sound
    // data.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = nullptr;
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        FileUtils::getInstance().reportMissing(file, "sound");
    } else if (open_) {
        // The file is opened and closed here: SDL_mixer leaks its own handle when decoding fails.
        if (SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb")) {
            loaded = Mix_LoadWAV_RW(source, 0);
            SDL_RWclose(source);
        }
        if (!loaded)
            logPrint(LogPriority::Warn, kEngineLogTag, "audio: cannot decode %s: %s", file.c_str(), Mix_GetError());
    }
    // Asked once: a file that cannot be played is not looked for again.
    chunks_[file] = loaded;
    return loaded;
}

bool SdlAudioEngine::loadMusic(const std::string& file) {
    // The same file again keeps its data and its playing state. Without a device music_ stays
    // null, so the name alone decides.
    if (file == musicFile_ && (music_ || !open_)) return true;
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        FileUtils::getInstance().reportMissing(file, "music");
        return false;
    }
    if (open_) {
        // Loaded before the old music is let go: if decoding fails, the old one plays on with its
        // state unchanged.
        Mix_Music* loaded = Mix_LoadMUS(path.c_str());
        if (!loaded) {
            logPrint(LogPriority::Warn, kEngineLogTag, "audio: cannot decode %s: %s", file.c_str(), Mix_GetError());
            return false;
        }
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = loaded;
    }
    musicFile_ = file;
    // A different file starts out stopped, so even preloading one ends the music that was playing.
    musicPlaying_ = musicPaused_ = false;
    return true;
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& file) { loadMusic(file); }

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (!loadMusic(file)) return;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
    if (!open_) return;
    // One pass, or over and over.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        logPrint(LogPriority::Warn, kEngineLogTag, "audio: cannot play %s: %s", file.c_str(), Mix_GetError());
        musicPlaying_ = false;
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Started while the app is suspended, it is held at once; resume() lets it go because the
    // flags say playing and not paused.
    if (suspended_) Mix_PauseMusic();
}

void SdlAudioEngine::stopBackgroundMusic(bool releaseData) {
    musicPlaying_ = musicPaused_ = false;
    if (open_) Mix_HaltMusic();
    if (releaseData) {
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        // With the name forgotten, the next request for this file loads it afresh.
        musicFile_.clear();
    }
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (!musicPlaying_) return;
    musicPaused_ = true;
    if (open_) Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (!musicPlaying_ || !musicPaused_) return;
    musicPaused_ = false;
    // During a suspension only the flag changes, and resume() acts on it later.
    if (open_ && !suspended_) Mix_ResumeMusic();
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    if (!musicPlaying_ || musicPaused_) return false;
    // Music played once ends by itself.
    return !open_ || Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = unit(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlAudioEngine::preloadEffect(const std::string& file) { chunk(file); }

unsigned SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* c = chunk(file);
    if (!open_ || !c) return 0;
    // Channel -1 asks for any free one. The last argument counts extra repeats: 0 plays once, -1
    // loops without end.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        // Every channel busy: this effect is dropped, as a phone would.
        if (channel >= 0) Mix_HaltChannel(channel);
        return 0;
    }
    unsigned id = ++nextId_;
    // 0 means "not played" to callers, so it is skipped when the counter wraps round.
    if (id == 0) id = ++nextId_;
    // Overwrites the id of the effect that used this channel before, which channelOf then no
    // longer finds.
    channelEffect_[channel] = id;
    channelGain_[channel] = unit(gain);
    applyChannelVolume(channel);
    // Pan -1 is all left, 1 all right; the near side stays at full strength.
    float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Pan 0.5 gives left 128 and right 255; pan 0 leaves both at 255.
    Uint8 left = Uint8(std::lround(255 * std::min(1.0f, 1 - p)));
    Uint8 right = Uint8(std::lround(255 * std::min(1.0f, 1 + p)));
    Mix_SetPanning(channel, left, right);
    // An effect started during a pause still gets its channel and id, and is heard once the pause
    // ends.
    if (effectsPaused_ || suspended_) Mix_Pause(channel);
    return id;
}

void SdlAudioEngine::applyChannelVolume(int channel) {
    // The shared volume and the effect's own gain multiply: 0.5 and 0.5 give 0.25, which is 32 of
    // 128.
    Mix_Volume(channel, mixerVolume(effectsVolume_ * channelGain_[channel]));
}

// An id stays in channelEffect_ after its effect ends, so the mixer must also report the channel
// in use. A paused effect still counts as playing there.
int SdlAudioEngine::channelOf(unsigned effectId) const {
    if (effectId == 0 || !open_) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (channelEffect_[c] == effectId && Mix_Playing(c)) return c;
    return -1;
}

void SdlAudioEngine::pauseAllEffects() {
    effectsPaused_ = true;
    if (open_) Mix_Pause(-1);
}

void SdlAudioEngine::resumeAllEffects() {
    effectsPaused_ = false;
    if (open_ && !suspended_) Mix_Resume(-1);
}

void SdlAudioEngine::stopAllEffects() {
    // effectsPaused_ is left alone: after a stop during a pause, new effects still start paused.
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = unit(volume);
    if (!open_) return;
    // Each channel is recomputed from its stored gain, so effects already playing change too.
    for (int c = 0; c < kChannels; ++c) applyChannelVolume(c);
}

void SdlAudioEngine::suspend() {
    if (suspended_) return;
    // The game's own pause flags are not touched, which is how resume() knows what to leave
    // paused.
    suspended_ = true;
    if (!open_) return;
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void SdlAudioEngine::resume() {
    if (!suspended_) return;
    suspended_ = false;
    if (!open_) return;
    // Music the game paused, before or during the suspension, stays paused; the effects are
    // checked separately.
    if (musicPlaying_ && !musicPaused_) Mix_ResumeMusic();
    if (!effectsPaused_) Mix_Resume(-1);
}

} // namespace eng
