/*
 * Keeps the state of an audio player without producing sound. Each command first reports the call
 * as it was requested and then changes the fields, so the sink sees the request and the getters
 * show the outcome. A volume of 2, for example, is reported as 2 and stored as 1, and a missing
 * file is still reported before it is turned down.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/FileUtils.h"

namespace eng {

namespace {
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

float clampVolume(float volume) {
    // Comparisons with NaN are false, so the negated test catches it; a plain volume < 0 would let
    // NaN through std::min into the stored volume.
    if (!(volume >= 0)) return 0;  // also NaN
    return std::min(volume, 1.0f);
}
} // namespace

void RecordingAudioEngine::report(const std::string& line) const {
    if (sink_) sink_("audio " + line);
}

bool RecordingAudioEngine::exists(const std::string& file) const {
    if (FileUtils::getInstance().isFileExist(file)) return true;
    FileUtils::getInstance().reportMissing(file, "sound");
    return false;
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& file) {
    report("music-preload " + file);
    // A missing file leaves the earlier piece loaded, unlike playBackgroundMusic(), which clears
    // it.
    if (exists(file)) music_ = file;
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    report("music " + file + (loop ? " loop" : " once"));
    // A new piece replaces whatever was loaded, even when it cannot be played.
    bool found = exists(file);
    music_ = found ? file : "";
    musicPlaying_ = found;
    musicPaused_ = false;
    musicLoop_ = loop;
}

void RecordingAudioEngine::stopBackgroundMusic(bool releaseData) {
    report("music-stop");
    musicPlaying_ = false;
    musicPaused_ = false;
    // Without releaseData the name stays, and currentMusic() still returns it although nothing
    // plays.
    if (releaseData) music_.clear();
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    report("music-pause");
    // A pause with nothing playing leaves the state alone. musicPlaying_ stays true during a
    // pause, so resuming only has to clear the other flag.
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    report("music-resume");
    musicPaused_ = false;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    report("music-volume " + number(volume));
    musicVolume_ = clampVolume(volume);
}

void RecordingAudioEngine::preloadEffect(const std::string& file) {
    report("effect-preload " + file);
    // Called for its report of a missing file; no state depends on the result.
    exists(file);
}

unsigned RecordingAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                          float gain) {
    std::string line = "effect " + file;
    if (loop) line += " loop";
    if (pitch != 1.0f || pan != 0.0f || gain != 1.0f)
        line += " pitch=" + number(pitch) + " pan=" + number(pan) + " gain=" + number(gain);
    report(line);
    if (!exists(file)) return 0;
    if (loop) ++loopingEffects_;
    // After the largest unsigned value the counter wraps to 0, and the second increment moves it
    // on to 1.
    if (++nextEffectId_ == 0) ++nextEffectId_;  // 0 means "not played"
    return nextEffectId_;
}

void RecordingAudioEngine::pauseAllEffects() {
    report("effects-pause");
    effectsPaused_ = true;
}

void RecordingAudioEngine::resumeAllEffects() {
    report("effects-resume");
    effectsPaused_ = false;
}

void RecordingAudioEngine::stopAllEffects() {
    report("effects-stop");
    effectsPaused_ = false;
    loopingEffects_ = 0;
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    report("effects-volume " + number(volume));
    effectsVolume_ = clampVolume(volume);
}

} // namespace eng
