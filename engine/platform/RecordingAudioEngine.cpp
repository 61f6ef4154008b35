/*
 * Turns each playback call into a line of text, then updates a small model of the music, its pause
 * flag and the volumes. The line is written before ended_ is checked, so the log can hold calls
 * that had no effect.
 */
#include "engine/platform/RecordingAudioEngine.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::string withNumber(const char* call, float value) {
    char text[64];
    // %g writes at most six significant digits and no trailing zeros, so 0.65f appears as 0.65 and
    // 1 as 1.
    std::snprintf(text, sizeof text, "%s %g", call, double(value));
    return text;
}
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    note("playBackgroundMusic " + path + (loop ? " loop" : ""));
    if (ended_) return;
    music_ = path;
    musicPaused_ = false;
}

void RecordingAudioEngine::stopBackgroundMusic() {
    note("stopBackgroundMusic");
    if (ended_) return;
    music_.clear();
    musicPaused_ = false;
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    note("pauseBackgroundMusic");
    // With no music set there is nothing to pause, and the flag stays as it was.
    if (!ended_ && !music_.empty()) musicPaused_ = true;
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    note("resumeBackgroundMusic");
    if (!ended_) musicPaused_ = false;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    // The log gets the volume as passed and the model the clamped one: 1.5 is written as 1.5 but
    // stored as 1.
    note(withNumber("setBackgroundMusicVolume", volume));
    if (!ended_) musicVolume_ = unit(volume);
}

void RecordingAudioEngine::preloadEffect(const std::string& path) { note("preloadEffect " + path); }

unsigned RecordingAudioEngine::playEffect(const std::string& path) {
    note("playEffect " + path);
    return nextEffect_++;
}

void RecordingAudioEngine::stopEffect(unsigned id) {
    note("stopEffect " + std::to_string(id));
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    note(withNumber("setEffectsVolume", volume));
    if (!ended_) effectsVolume_ = unit(volume);
}

void RecordingAudioEngine::end() {
    note("end");
    ended_ = true;
    music_.clear();
    musicPaused_ = false;
}

std::vector<std::string> RecordingAudioEngine::takeCalls() {
    std::vector<std::string> taken;
    // The swap leaves calls_ empty, so each line is handed out once.
    taken.swap(calls_);
    return taken;
}

}  // namespace engine
