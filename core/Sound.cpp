#include "core/Sound.h"

#include "art/Sounds.h"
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

void SetMusicVolume(float volume) {
    if (engine::AudioEngine* audio = engine::AudioEngine::instance()) audio->setBackgroundMusicVolume(volume);
}

void PlayButtonSound() { PlayEffect(art::kSoundButton); }

void PlayMenuMusic() { PlayMusic(art::kMusicMenu); }

}  // namespace sound
