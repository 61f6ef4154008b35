#include "engine/sdl/SdlAudioEngine.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;        // stereo output
constexpr int kChunkBytes = 1024;   // mixing buffer: short enough for snappy effects
constexpr int kEffectChannels = 16; // effects that can sound at once

int mixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioEngine::~SdlAudioEngine() { end(); }

bool SdlAudioEngine::open(std::string* error) {
    if (open_) return true;
    if (ended_) {
        if (error) *error = "the audio engine has been ended";
        return false;
    }
    auto fail = [&](const char* what, bool quitSubsystem) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        if (quitSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("cannot start SDL audio", false);
    // Ogg support may be missing from the mixer build; WAV still works, so this is not fatal.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
        Mix_Quit();
        return fail("cannot open the sound device", true);
    }
    int channels = Mix_AllocateChannels(kEffectChannels);
    channelOwners_.assign(std::size_t(std::max(channels, 0)), 0);
    open_ = true;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    return true;
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open_) return;
    stopBackgroundMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        lastError_ = "Cannot load music \"" + path + "\": " + Mix_GetError();
        return;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        lastError_ = "Cannot play music \"" + path + "\": " + Mix_GetError();
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (!open_ || !music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (open_ && music_) Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (open_ && music_) Mix_ResumeMusic();
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    return open_ && music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

Mix_Chunk* SdlAudioEngine::effect(const std::string& path) {
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        lastError_ = "Cannot load sound effect \"" + path + "\": " + Mix_GetError();
        return nullptr;
    }
    effects_[path] = chunk;
    return chunk;
}

void SdlAudioEngine::preloadEffect(const std::string& path) {
    if (open_) effect(path);
}

unsigned SdlAudioEngine::playEffect(const std::string& path) {
    // Every request gets its own id, also one that makes no sound; stopping it is then harmless.
    unsigned id = nextEffectId_++;
    if (nextEffectId_ == 0) nextEffectId_ = 1;
    if (!open_) return id;
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return id;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0 && std::size_t(channel) < channelOwners_.size())
        channelOwners_[std::size_t(channel)] = id;
    return id;
}

int SdlAudioEngine::channelOf(unsigned id) const {
    auto it = std::find(channelOwners_.begin(), channelOwners_.end(), id);
    return it == channelOwners_.end() || id == 0 ? -1 : int(it - channelOwners_.begin());
}

void SdlAudioEngine::stopEffect(unsigned id) {
    if (!open_) return;
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwners_[std::size_t(channel)] = 0;
}

bool SdlAudioEngine::isEffectPlaying(unsigned id) const {
    int channel = open_ ? channelOf(id) : -1;
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void SdlAudioEngine::pauseEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudioEngine::resumeEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void SdlAudioEngine::end() {
    ended_ = true;
    if (!open_) return;
    Mix_HaltChannel(-1);
    stopBackgroundMusic();
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    effects_.clear();
    channelOwners_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace engine
