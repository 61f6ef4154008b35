/*
 * Plays music and effects through a mixer shared by the caller's thread and SDL's audio callback.
 * While the device is open, calls reach the mixer through withMixer, which holds the device lock,
 * and fill pulls mixed samples from it. Files are read before the lock is taken, so slow loading
 * does not hold up the callback. A nonzero device_ also means that effects_ exists, which is why
 * methods test it first. Once end has run, open refuses to start again.
 */
#include "engine/sdl/SdlAudioEngine.h"

#include <algorithm>

#include <SDL.h>

#include "engine/sdl/SoundDecoding.h"

namespace engine {

namespace {
constexpr int kBufferFrames = 1024;  // mixing buffer: short enough for snappy effects
}  // namespace

SdlAudioEngine::SdlAudioEngine(audio::EffectStore::Decoding decoding) : decoding_(decoding) {}

SdlAudioEngine::~SdlAudioEngine() { end(); }

// The result is built while the lock is held; the guard then unlocks, on a normal return or an
// exception alike.
template <class Change>
auto SdlAudioEngine::withMixer(Change&& change) const {
    SDL_LockAudioDevice(device_);
    struct Unlock {
        SDL_AudioDeviceID device;
        ~Unlock() { SDL_UnlockAudioDevice(device); }
    } unlock{device_};
    return change(mixer_);
}

void SdlAudioEngine::fill(void* self, Uint8* stream, int length) {
    // SDL holds the device's lock while it calls back.
    auto* engine = static_cast<SdlAudioEngine*>(self);
    // SDL gives the length in bytes, while the mixer takes frames: with two channels, 4096 bytes
    // would be 1024 frames.
    engine->mixer_.mix(reinterpret_cast<std::int16_t*>(stream), length / int(kSoundChannels * sizeof(std::int16_t)));
}

bool SdlAudioEngine::open(std::string* error) {
    if (device_) return true;
    if (ended_) {
        if (error) *error = "the audio engine has been ended";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSoundRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kSoundChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioEngine::fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device really takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        if (error) *error = std::string("cannot open the sound device: ") + SDL_GetError();
        // Balances the successful SDL_InitSubSystem, so a failed open leaves no extra subsystem
        // reference and can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    effects_ = std::make_unique<audio::EffectStore>(readSoundFile, decodeSound, decoding_);
    // Volumes set before opening were only remembered in the members, so they are handed over
    // before playback starts.
    withMixer([&](audio::Mixer& mixer) {
        mixer.setMusicVolume(musicVolume_);
        mixer.setEffectsVolume(effectsVolume_);
    });
    // SDL opens a device paused; the callback starts running only after this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!device_) return;
    std::string why;
    std::unique_ptr<audio::MusicSource> music;
    if (auto bytes = readSoundFile(path, &why)) music = openMusic(std::move(*bytes), &why);
    if (!music) {
        // A failed load also silences the previous music instead of letting it carry on.
        stopBackgroundMusic();
        lastError_ = "Cannot load music \"" + path + "\": " + why;
        return;
    }
    // The music that played before is freed here, outside the lock.
    auto before = withMixer([&](audio::Mixer& mixer) { return mixer.startMusic(std::move(music), loop); });
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (!device_) return;
    // Holding on to the returned value means it is destroyed after the lock is released, not under
    // it.
    auto before = withMixer([](audio::Mixer& mixer) { return mixer.stopMusic(); });
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (device_) withMixer([](audio::Mixer& mixer) { mixer.setMusicPaused(true); });
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (device_) withMixer([](audio::Mixer& mixer) { mixer.setMusicPaused(false); });
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    // Kept even without a device, so that open can apply it later; 1.5 is stored as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) withMixer([&](audio::Mixer& mixer) { mixer.setMusicVolume(musicVolume_); });
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    // The device test comes first, so with no device the mixer is not touched and the answer is
    // false.
    return device_ && withMixer([](const audio::Mixer& mixer) { return mixer.isMusicPlaying(); });
}

void SdlAudioEngine::preloadEffect(const std::string& path) {
    if (!device_) return;
    std::string why;
    if (!effects_->preload(path, &why)) lastError_ = "Cannot load sound effect \"" + path + "\": " + why;
}

unsigned SdlAudioEngine::playEffect(const std::string& path) {
    // Every request gets its own id, also one that makes no sound; stopping it is then harmless.
    const unsigned id = nextEffectId_++;
    // After the largest unsigned value the counter wraps to 0, which is skipped.
    if (nextEffectId_ == 0) nextEffectId_ = 1;
    if (!device_) return id;
    std::string why;
    // Fetched before locking, because a sound may have to be read and decoded first.
    std::shared_ptr<const audio::Pcm> sound = effects_->sound(path, &why);
    if (!sound) {
        lastError_ = "Cannot load sound effect \"" + path + "\": " + why;
        return id;
    }
    withMixer([&](audio::Mixer& mixer) { return mixer.play(id, std::move(sound)); });
    return id;
}

void SdlAudioEngine::stopEffect(unsigned id) {
    if (device_) withMixer([id](audio::Mixer& mixer) { mixer.stop(id); });
}

bool SdlAudioEngine::isEffectPlaying(unsigned id) const {
    return device_ && withMixer([id](const audio::Mixer& mixer) { return mixer.isPlaying(id); });
}

void SdlAudioEngine::pauseEffects() {
    if (device_) withMixer([](audio::Mixer& mixer) { mixer.setEffectsPaused(true); });
}

void SdlAudioEngine::resumeEffects() {
    if (device_) withMixer([](audio::Mixer& mixer) { mixer.setEffectsPaused(false); });
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) withMixer([&](audio::Mixer& mixer) { mixer.setEffectsVolume(effectsVolume_); });
}

void SdlAudioEngine::end() {
    // Set even if no device was ever opened, so a later open fails. A second call, such as the
    // destructor's, stops at the next test.
    ended_ = true;
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // the callback has run for the last time once this returns
    device_ = 0;
    // No lock is needed from here on: with the device closed, no callback can be using the mixer.
    mixer_.stopAllEffects();
    mixer_.stopMusic();
    effects_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
