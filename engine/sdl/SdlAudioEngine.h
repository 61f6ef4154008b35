#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

// Music and effects through SDL_mixer (Ogg Vorbis, and WAV). Nothing works until open() has
// succeeded; on a machine without a sound device open() says so and the host takes the
// recording backend instead. A file that cannot be loaded is skipped and named in lastError().
class SdlAudioEngine : public AudioEngine {
public:
    SdlAudioEngine() = default;
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // Opens the sound device; false with the reason in `error`. Once end() has run, stays shut.
    bool open(std::string* error);
    bool isOpen() const { return open_; }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }
    bool isBackgroundMusicPlaying() const;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    // Sounding: started, not yet over, and not held by pauseEffects.
    bool isEffectPlaying(unsigned id) const;
    // Holds every effect where it is, and lets them go on (a hidden browser tab is silent).
    void pauseEffects();
    void resumeEffects();

    void end() override;

    const std::string& lastError() const { return lastError_; }

private:
    Mix_Chunk* effect(const std::string& path);
    int channelOf(unsigned id) const;

    bool open_ = false;
    bool ended_ = false;
    _Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> effects_;
    // Which effect id last started on each mixer channel: a channel is reused by later effects,
    // and stopping an old id must not cut off the new sound.
    std::vector<unsigned> channelOwners_;
    unsigned nextEffectId_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::string lastError_;
};

}  // namespace engine
