#pragma once

#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"

// Passes every audio call on to the real backend and notes it, so a script's state dump can
// show what the game played since the last dump.
class AudioTap : public engine::AudioEngine {
public:
    explicit AudioTap(engine::AudioEngine& backend) : backend_(backend) {}

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return backend_.backgroundMusicVolume(); }

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return backend_.effectsVolume(); }

    void end() override;

    // One line per call, e.g. "playEffect androidMusic/button.ogg"; the log empties.
    std::vector<std::string> takeCalls();

private:
    void note(std::string call) { calls_.push_back(std::move(call)); }

    engine::AudioEngine& backend_;
    std::vector<std::string> calls_;
};
