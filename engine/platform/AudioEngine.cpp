#include "engine/platform/AudioEngine.h"

#include "engine/platform/RecordingAudioEngine.h"

namespace engine {

namespace {
AudioEngine* current = nullptr;
}

AudioEngine* AudioEngine::instance() {
    // Until the host installs its backend, sound goes to a recorder rather than nowhere.
    static RecordingAudioEngine fallback;
    return current ? current : &fallback;
}

void AudioEngine::setInstance(AudioEngine* engine) { current = engine; }

}  // namespace engine
