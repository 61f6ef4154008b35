/*
 * Passes the game's sounds to the audio engine, resolving each asset path to a full path first.
 * The engine is looked up again on every call, so nothing here holds a pointer to it. Volumes are
 * kept in the game state as whole steps and become fractions only when they are applied.
 */
#include "core/Sound.h"

#include "art/Sounds.h"
#include "core/GameState.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"

namespace sound {

unsigned PlayEffect(const char* path) {
    engine::AudioEngine* audio = engine::AudioEngine::instance();
    return audio ? audio->playEffect(engine::FileUtils::instance().fullPathForFilename(path)) : 0;
}

void PreloadEffect(const char* path) {
    if (engine::AudioEngine* audio = engine::AudioEngine::instance())
        audio->preloadEffect(engine::FileUtils::instance().fullPathForFilename(path));
}

void StopEffect(unsigned id) {
    if (engine::AudioEngine* audio = engine::AudioEngine::instance()) audio->stopEffect(id);
}

void PlayMusic(const char* path) {
    if (engine::AudioEngine* audio = engine::AudioEngine::instance())
        audio->playBackgroundMusic(engine::FileUtils::instance().fullPathForFilename(path), true);
}

void StopMusic() {
    if (engine::AudioEngine* audio = engine::AudioEngine::instance()) audio->stopBackgroundMusic();
}

namespace {
// Both operands are converted first, since integer division would give 0 for every step below the
// top.
float Level(int steps) { return float(steps) / float(core::kVolumeSteps); }
}  // namespace

void SetMusicVolume(float volume) {
    // The factors multiply: a volume of 0.65 with the music at half its steps sets 0.325.
    if (engine::AudioEngine* audio = engine::AudioEngine::instance())
        audio->setBackgroundMusicVolume(volume * Level(core::Game().musicLevel));
}

void ApplyVolumes() {
    engine::AudioEngine* audio = engine::AudioEngine::instance();
    if (!audio) return;
    const bool on = core::Game().soundOn;
    // Switching sound off sets zero volumes but leaves the stored levels alone, so switching it on
    // again brings them back.
    audio->setEffectsVolume(on ? Level(core::Game().effectsLevel) : 0.0f);
    audio->setBackgroundMusicVolume(on ? Level(core::Game().musicLevel) : 0.0f);
}

void PlayButtonSound() { PlayEffect(art::kSoundButton); }

void PlayMenuMusic() { PlayMusic(art::kMusicMenu); }

}  // namespace sound
