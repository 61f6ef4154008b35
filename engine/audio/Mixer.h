#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::audio {

// Interleaved stereo 16-bit frames at the device's rate: a sound as the device plays it.
struct Pcm {
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

// The gain of full volume: samples are scaled by gain / kUnityGain.
inline constexpr std::int32_t kUnityGain = 256;

// Music read a piece at a time, in the device's format (interleaved stereo 16-bit frames).
class MusicSource {
public:
    virtual ~MusicSource() = default;
    // Up to `frames` frames into `stereo`; how many were read (0 at the end).
    virtual int read(std::int16_t* stereo, int frames) = 0;
    // Back to the first frame, for a loop; false if the source cannot go back.
    virtual bool rewind() = 0;
};

// Mixes the music and the effects into the device's buffer. Effects sound on a fixed set of
// channels; an effect asked for while every channel sounds is dropped, as the player would not
// hear one more among so many. Volumes run 0..1, linearly, and are applied as the frames are
// mixed, so a change is heard within one buffer.
//
// Not locked itself: the sound backend calls it under its device's lock, and mix() runs in the
// device's callback under the same lock.
class Mixer {
public:
    static constexpr int kEffectChannels = 16;

    // The effect starts on the first free channel under `id`; false if none is free.
    bool play(unsigned id, std::shared_ptr<const Pcm> sound);
    void stop(unsigned id);
    void stopAllEffects();
    // Started, not yet over and not held by a pause.
    bool isPlaying(unsigned id) const;
    void setEffectsPaused(bool paused) { effectsPaused_ = paused; }

    // The music from its first frame; the source that played before is handed back, so that
    // the caller frees it outside the device's lock.
    std::unique_ptr<MusicSource> startMusic(std::unique_ptr<MusicSource> music, bool loop);
    std::unique_ptr<MusicSource> stopMusic();
    void setMusicPaused(bool paused) { musicPaused_ = paused; }
    // Music that has not ended and is not paused.
    bool isMusicPlaying() const { return music_ && !musicPaused_; }

    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    // `frames` interleaved stereo frames of everything that sounds, advancing it.
    void mix(std::int16_t* out, int frames);

private:
    struct Channel {
        unsigned id = 0;  // 0 while free
        std::shared_ptr<const Pcm> sound;
        std::size_t frame = 0;
    };
    void mixMusic(std::int32_t* sum, int frames);
    void mixEffects(std::int32_t* sum, int frames);

    Channel channels_[kEffectChannels];
    std::unique_ptr<MusicSource> music_;
    bool loop_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    std::int32_t musicGain_ = kUnityGain;
    std::int32_t effectsGain_ = kUnityGain;
    std::vector<std::int16_t> musicFrames_;
    std::vector<std::int32_t> sum_;
};

}  // namespace engine::audio
