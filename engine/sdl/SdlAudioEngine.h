#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/audio/EffectStore.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/AudioEngine.h"

namespace engine {

// Music and effects on SDL's own sound device, mixed by the engine's mixer (Ogg Vorbis, and
// WAV). Nothing works until open() has succeeded; on a machine without a sound device open()
// says so and the host takes the recording backend instead. A file that cannot be loaded is
// skipped and named in lastError(). Every call comes from the game's drawing thread; the
// device's callback mixes on SDL's audio thread, and the two meet under the device's lock.
class SdlAudioEngine : public AudioEngine {
public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The browser build has one thread: starting another aborts the page.
    static constexpr auto kDefaultDecoding = audio::EffectStore::Decoding::WhenPreloaded;
#else
    static constexpr auto kDefaultDecoding = audio::EffectStore::Decoding::InBackground;
#endif

    // Where preloaded effects are decoded: on a thread of their own, or in the preload itself.
    explicit SdlAudioEngine(audio::EffectStore::Decoding decoding = kDefaultDecoding);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // Opens the sound device; false with the reason in `error`. Once end() has run, stays shut.
    bool open(std::string* error);
    bool isOpen() const { return device_ != 0; }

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
    // Runs `change` on the mixer under the device's lock.
    template <class Change>
    auto withMixer(Change&& change) const;
    static void fill(void* self, Uint8* stream, int length);

    audio::EffectStore::Decoding decoding_;
    std::unique_ptr<audio::EffectStore> effects_;
    // Mutable: asking whether something sounds takes the device's lock too.
    mutable audio::Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool ended_ = false;
    unsigned nextEffectId_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::string lastError_;
};

}  // namespace engine
