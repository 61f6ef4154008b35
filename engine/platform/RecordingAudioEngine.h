#pragma once

#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"

namespace engine {

// Plays nothing and writes down every call, e.g. "playEffect androidMusic/button.ogg" or
// "setBackgroundMusicVolume 0.65". Used in tests and headless runs. After end() calls are
// still written down but change nothing; effect ids keep counting up from 1 either way.
class RecordingAudioEngine : public AudioEngine {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }

    void end() override;

    const std::vector<std::string>& calls() const { return calls_; }
    std::vector<std::string> takeCalls();
    // What a listener would hear now.
    const std::string& currentMusic() const { return music_; }
    bool isMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isEnded() const { return ended_; }

private:
    void note(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
    std::string music_;
    bool musicPaused_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    unsigned nextEffect_ = 1;
    bool ended_ = false;
};

}  // namespace engine
