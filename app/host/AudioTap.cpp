/*
 * Sits between the game and an audio backend, logging each command as text before forwarding it
 * with the same arguments. Volume queries go straight through and leave no line. The backend is
 * held by reference, so it must outlive the tap.
 */
#include "app/host/AudioTap.h"

#include <cstdio>

namespace {

std::string Volume(float volume) {
    char text[32];
    // Always two decimals, so 0.5 is logged as 0.50; text too long for the buffer is cut short.
    std::snprintf(text, sizeof text, "%.2f", volume);
    return text;
}

}  // namespace

void AudioTap::playBackgroundMusic(const std::string& path, bool loop) {
    note("playBackgroundMusic " + path + (loop ? " loop" : ""));
    backend_.playBackgroundMusic(path, loop);
}

void AudioTap::stopBackgroundMusic() {
    note("stopBackgroundMusic");
    backend_.stopBackgroundMusic();
}

void AudioTap::pauseBackgroundMusic() {
    note("pauseBackgroundMusic");
    backend_.pauseBackgroundMusic();
}

void AudioTap::resumeBackgroundMusic() {
    note("resumeBackgroundMusic");
    backend_.resumeBackgroundMusic();
}

void AudioTap::setBackgroundMusicVolume(float volume) {
    note("setBackgroundMusicVolume " + Volume(volume));
    backend_.setBackgroundMusicVolume(volume);
}

void AudioTap::preloadEffect(const std::string& path) {
    note("preloadEffect " + path);
    backend_.preloadEffect(path);
}

unsigned AudioTap::playEffect(const std::string& path) {
    note("playEffect " + path);
    // The id comes from the backend and is not logged, so a later stopEffect line shows a number
    // without its path.
    return backend_.playEffect(path);
}

void AudioTap::stopEffect(unsigned id) {
    note("stopEffect " + std::to_string(id));
    backend_.stopEffect(id);
}

void AudioTap::setEffectsVolume(float volume) {
    note("setEffectsVolume " + Volume(volume));
    backend_.setEffectsVolume(volume);
}

void AudioTap::end() {
    note("end");
    backend_.end();
}

std::vector<std::string> AudioTap::takeCalls() {
    std::vector<std::string> taken;
    // Swapping with an empty vector hands the lines over and clears the log in one step, without
    // copying strings.
    taken.swap(calls_);
    return taken;
}
