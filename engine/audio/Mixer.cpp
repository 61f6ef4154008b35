/*
 * Sums the music and up to sixteen effects in 32 bits, then scales and clamps the result to 16-bit
 * output. The play, start and stop calls set up channels and the music source, and mix moves them
 * forward and releases those that end. Volumes are whole-number gains, multiplied in per source
 * and divided out once at the end.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
// Gives 0 to 256: a volume of 0.5 becomes 128, and values outside 0 to 1 are clamped.
std::int32_t gainOf(float volume) { return std::int32_t(std::lround(std::clamp(volume, 0.0f, 1.0f) * kUnityGain)); }
}  // namespace

bool Mixer::play(unsigned id, std::shared_ptr<const Pcm> sound) {
    // Id 0 marks a free channel, so a sound stored under it would count as absent.
    if (id == 0 || !sound || sound->frames() == 0) return false;
    for (Channel& channel : channels_) {
        if (channel.id != 0) continue;
        channel = Channel{id, std::move(sound), 0};
        return true;
    }
    return false;
}

void Mixer::stop(unsigned id) {
    if (id == 0) return;
    // Goes through all channels without stopping at a match, as play does not refuse an id already
    // in use.
    for (Channel& channel : channels_)
        if (channel.id == id) channel = Channel{};
}

void Mixer::stopAllEffects() {
    for (Channel& channel : channels_) channel = Channel{};
}

bool Mixer::isPlaying(unsigned id) const {
    if (id == 0 || effectsPaused_) return false;
    return std::any_of(std::begin(channels_), std::end(channels_), [id](const Channel& c) { return c.id == id; });
}

std::unique_ptr<MusicSource> Mixer::startMusic(std::unique_ptr<MusicSource> music, bool loop) {
    std::unique_ptr<MusicSource> before = std::move(music_);
    music_ = std::move(music);
    loop_ = loop;
    musicPaused_ = false;
    return before;
}

std::unique_ptr<MusicSource> Mixer::stopMusic() {
    musicPaused_ = false;
    return std::move(music_);
}

void Mixer::setMusicVolume(float volume) { musicGain_ = gainOf(volume); }

void Mixer::setEffectsVolume(float volume) { effectsGain_ = gainOf(volume); }

void Mixer::mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    sum_.assign(std::size_t(frames) * 2, 0);
    mixMusic(sum_.data(), frames);
    mixEffects(sum_.data(), frames);
    // Two samples of 20000 at full gain sum to 10240000, which divides to 40000 and is clamped to
    // 32767. Seventeen full-scale sources reach about 143 million, well within 32 bits.
    for (std::size_t i = 0; i < sum_.size(); ++i)
        out[i] = std::int16_t(std::clamp<std::int32_t>(sum_[i] / kUnityGain, INT16_MIN, INT16_MAX));
}

void Mixer::mixMusic(std::int32_t* sum, int frames) {
    if (!music_ || musicPaused_) return;
    musicFrames_.resize(std::size_t(frames) * 2);
    int done = 0;
    bool rewound = false;  // a source that gives nothing straight after a rewind has nothing to loop
    // A read may give fewer frames than asked, so it repeats until the buffer is full; a loop can
    // thus restart in the middle of a buffer without a gap.
    while (done < frames) {
        const int got = music_->read(musicFrames_.data() + std::size_t(done) * 2, frames - done);
        if (got > 0) {
            done += got;
            rewound = false;
            continue;
        }
        if (!loop_ || rewound || !music_->rewind()) {
            music_.reset();  // over: freed here, in the callback, as nothing else holds it
            break;
        }
        rewound = true;
    }
    // Adds just the frames that were read; after the music's end the rest of the sum keeps its
    // value.
    for (std::size_t i = 0; i < std::size_t(done) * 2; ++i) sum[i] += musicFrames_[i] * musicGain_;
}

void Mixer::mixEffects(std::int32_t* sum, int frames) {
    // Channels keep their position during a pause and continue from the same frame.
    if (effectsPaused_) return;
    for (Channel& channel : channels_) {
        if (channel.id == 0) continue;
        const std::vector<std::int16_t>& samples = channel.sound->samples;
        // At frame 1000 of 1200, a request for 480 frames mixes the last 200, and the channel is
        // then freed.
        const std::size_t count = std::min<std::size_t>(std::size_t(frames), channel.sound->frames() - channel.frame);
        const std::int16_t* from = samples.data() + channel.frame * 2;
        for (std::size_t i = 0; i < count * 2; ++i) sum[i] += from[i] * effectsGain_;
        channel.frame += count;
        if (channel.frame >= channel.sound->frames()) channel = Channel{};
    }
}

}  // namespace engine::audio
