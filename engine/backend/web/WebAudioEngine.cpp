/*
 * Turns the engine's audio calls into named commands for the page's script, sent through one
 * bridge, page_audio, which gives 0 when the script or the command is absent. File names are first
 * resolved by pathOf, and a name that resolves to nothing is not sent. The playing and paused
 * flags and both volumes are kept on this side, so the getters answer without asking the page.
 */
#include "engine/backend/web/WebAudioEngine.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// clang-format off
// Calls the page's audio script with a command and its arguments; returns its number (0 when it has none).
EM_JS(double, page_audio, (const char* command, const char* path, double a, double b, double c, double d), {
    var audio = Module.scrubAudio;
    var name = UTF8ToString(command);
    if (!audio || !audio[name]) return 0;
    var r = audio[name](path ? UTF8ToString(path) : "", a, b, c, d);
    return typeof r === "number" ? r : 0;
});
// clang-format on

float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

} // namespace

std::string WebAudioEngine::pathOf(const std::string& file, const char* kind) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    // The same line as the desktop's, once a file.
    if (path.empty()) FileUtils::getInstance().reportMissing(file, kind);
    return path;
}

void WebAudioEngine::suspend() { page_audio("suspend", nullptr, 0, 0, 0, 0); }
void WebAudioEngine::resume() { page_audio("resume", nullptr, 0, 0, 0, 0); }

void WebAudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::string path = pathOf(file, "music");
    if (!path.empty()) page_audio("load", path.c_str(), 0, 0, 0, 0);
}

void WebAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = pathOf(file, "music");
    music_ = file;
    musicPlaying_ = !path.empty();
    // A pause belongs to the music before: left set, it would make isBackgroundMusicPlaying() deny
    // the new one.
    musicPaused_ = false;
    // A missing file still ends the music that was playing, so the page agrees with the cleared
    // flags.
    if (path.empty()) {
        page_audio("stopMusic", nullptr, 0, 0, 0, 0);
        return;
    }
    page_audio("playMusic", path.c_str(), loop ? 1 : 0, musicVolume_, 0, 0);
}

void WebAudioEngine::stopBackgroundMusic(bool) {
    // With both flags down, a later pause or resume returns early and sends nothing.
    musicPlaying_ = musicPaused_ = false;
    page_audio("stopMusic", nullptr, 0, 0, 0, 0);
}

void WebAudioEngine::pauseBackgroundMusic() {
    if (!musicPlaying_) return;
    musicPaused_ = true;
    page_audio("pauseMusic", nullptr, 0, 0, 0, 0);
}

void WebAudioEngine::resumeBackgroundMusic() {
    if (!musicPlaying_ || !musicPaused_) return;
    musicPaused_ = false;
    page_audio("resumeMusic", nullptr, 0, 0, 0, 0);
}

void WebAudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is stored, so the getter returns what the page was sent: 1.7 becomes 1,
    // -0.2 becomes 0, and NaN or an infinity becomes 1.
    musicVolume_ = unit(volume);
    page_audio("musicVolume", nullptr, musicVolume_, 0, 0, 0);
}

void WebAudioEngine::preloadEffect(const std::string& file) {
    std::string path = pathOf(file, "sound");
    if (!path.empty()) page_audio("load", path.c_str(), 0, 0, 0, 0);
}

unsigned WebAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = pathOf(file, "sound");
    // The same 0 comes back when the page has no audio script.
    if (path.empty()) return 0;
    float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // A zero, negative or non-finite pitch plays at the normal rate, 1; there is no upper limit
    // here.
    float rate = std::isfinite(pitch) && pitch > 0 ? pitch : 1.0f;
    return unsigned(page_audio("playEffect", path.c_str(), loop ? 1 : 0, rate, p, unit(gain)));
}

void WebAudioEngine::pauseAllEffects() { page_audio("pauseEffects", nullptr, 0, 0, 0, 0); }
void WebAudioEngine::resumeAllEffects() { page_audio("resumeEffects", nullptr, 0, 0, 0, 0); }
void WebAudioEngine::stopAllEffects() { page_audio("stopEffects", nullptr, 0, 0, 0, 0); }

void WebAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = unit(volume);
    page_audio("effectsVolume", nullptr, effectsVolume_, 0, 0, 0);
}

} // namespace eng
