#pragma once

#include <string>

namespace engine {

// Background music (one looping track) and short effects. Paths are full paths as
// FileUtils::fullPathForFilename returns them. Two backends: SDL's sound device
// through the engine's mixer, and a recorder for tests.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;  // 0..1
    virtual float backgroundMusicVolume() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned playEffect(const std::string& path) = 0;  // id, never 0
    virtual void stopEffect(unsigned id) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;

    virtual void end() = 0;  // frees everything; later calls are ignored

    // The process-wide engine; set by the host before the game starts. Not owned.
    static AudioEngine* instance();
    static void setInstance(AudioEngine* engine);
};

}  // namespace engine
