/*
 * Turns sound files into 16-bit stereo samples at the device's rate, either whole or piece by
 * piece. The first four bytes pick the decoder: Ogg goes to stb_vorbis, and the rest is tried as
 * WAV by SDL. Whole decodes pass through toDevice(), which returns samples of its own, so the
 * decoder's buffer is freed right after. Ogg music instead keeps the compressed bytes and decodes
 * on each read, while WAV music is decoded up front and copied out.
 */
#include "engine/sdl/SoundDecoding.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
// The decoder itself is in the stb library the engine links for its pictures.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

// The size is tested first so that a shorter file is not read past its end. The mark names the Ogg
// container only; another codec inside it passes here and fails in the decoder.
bool isOggVorbis(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::string vorbisError(int code) { return "not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(code) + ")"; }

// `length` bytes of 16-bit samples in `format` with `channels` at `rate`, in the device's format.
std::shared_ptr<const audio::Pcm> toDevice(const Uint8* data, std::size_t length, SDL_AudioFormat format, int channels,
                                           int rate, std::string* error) {
    SDL_AudioCVT convert;
    // The result is negative on failure, 0 when the formats already match and 1 when there is work
    // to do, so only a negative one is an error.
    if (SDL_BuildAudioCVT(&convert, format, Uint8(channels), rate, AUDIO_S16SYS, kSoundChannels, kSoundRate) < 0) {
        if (error) *error = std::string("cannot convert it: ") + SDL_GetError();
        return nullptr;
    }
    convert.len = int(length);
    // SDL converts in place, so the buffer must hold the largest stage, not just the input. 1000
    // bytes of 16-bit mono at 22050 Hz become 4000: twice for the second channel, twice for the
    // rate.
    std::vector<Uint8> work(length * std::size_t(convert.len_mult));
    std::memcpy(work.data(), data, length);
    convert.buf = work.data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        if (error) *error = std::string("cannot convert it: ") + SDL_GetError();
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so without one the input's own length counts.
    const std::size_t bytes = convert.needed ? std::size_t(convert.len_cvt) : length;
    auto pcm = std::make_shared<audio::Pcm>();
    pcm->samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(std::int16_t));
    return pcm;
}

std::shared_ptr<const audio::Pcm> decodeVorbis(const std::vector<std::uint8_t>& bytes, std::string* error) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &samples);
    if (frames < 0 || !samples) {
        if (error) *error = "not an Ogg Vorbis stream";
        return nullptr;
    }
    // Frames count once for all channels: 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
    auto pcm = toDevice(reinterpret_cast<const Uint8*>(samples), std::size_t(frames) * std::size_t(channels) * 2,
                        AUDIO_S16SYS, channels, rate, error);
    // stb_vorbis allocates the samples with malloc and leaves them to the caller; they go whether
    // or not the conversion worked.
    std::free(samples);
    return pcm;
}

std::shared_ptr<const audio::Pcm> decodeWav(const std::vector<std::uint8_t>& bytes, std::string* error) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close the memory reader itself, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &data, &length)) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto pcm = toDevice(data, length, spec.format, spec.channels, spec.freq, error);
    SDL_FreeWAV(data);
    return pcm;
}

// Ogg Vorbis decoded a piece at a time as the device asks, converted through an SDL stream.
class VorbisMusic : public audio::MusicSource {
public:
    static std::unique_ptr<VorbisMusic> open(std::vector<std::uint8_t> bytes, std::string* error) {
        auto music = std::unique_ptr<VorbisMusic>(new VorbisMusic(std::move(bytes)));
        int code = 0;
        // Opened on the member, not the parameter, which has been moved from: the decoder keeps
        // pointing into these bytes.
        music->vorbis_ = stb_vorbis_open_memory(music->bytes_.data(), int(music->bytes_.size()), &code, nullptr);
        if (!music->vorbis_) {
            if (error) *error = vorbisError(code);
            return nullptr;
        }
        const stb_vorbis_info info = stb_vorbis_get_info(music->vorbis_);
        music->channels_ = info.channels;
        music->stream_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info.channels), int(info.sample_rate), AUDIO_S16SYS,
                                            kSoundChannels, kSoundRate);
        if (!music->stream_) {
            if (error) *error = std::string("cannot convert it: ") + SDL_GetError();
            return nullptr;
        }
        return music;
    }
    // open() can give up with only some of these made, so each is checked.
    ~VorbisMusic() override {
        if (stream_) SDL_FreeAudioStream(stream_);
        if (vorbis_) stb_vorbis_close(vorbis_);
    }

    // Decodes until the stream holds enough converted bytes, then takes them; 512 frames need 512
    // * 2 * 2 = 2048. Once the file has ended, later calls drain what is left and then return 0.
    int read(std::int16_t* stereo, int frames) override {
        const int wanted = frames * kSoundChannels * int(sizeof(std::int16_t));
        while (!ended_ && SDL_AudioStreamAvailable(stream_) < wanted) {
            // The limit counts samples over all channels, but the result counts frames: 2048 gives
            // at most 1024 frames of stereo. Hence the multiplication by channels_ below.
            const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, piece_, kPieceSamples);
            if (got <= 0) {
                ended_ = true;
                // The stream holds back some samples while it waits for more input to resample;
                // without the flush the tail of the music would be lost.
                SDL_AudioStreamFlush(stream_);
                break;
            }
            SDL_AudioStreamPut(stream_, piece_, got * channels_ * int(sizeof(short)));
        }
        const int bytes = SDL_AudioStreamGet(stream_, stereo, wanted);
        return bytes > 0 ? bytes / (kSoundChannels * int(sizeof(std::int16_t))) : 0;
    }
    bool rewind() override {
        if (!stb_vorbis_seek_start(vorbis_)) return false;
        // Converted samples left over from before would otherwise play ahead of the beginning, and
        // with ended_ still set read() would decode nothing more.
        SDL_AudioStreamClear(stream_);
        ended_ = false;
        return true;
    }

private:
    explicit VorbisMusic(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    static constexpr int kPieceSamples = 2048;
    std::vector<std::uint8_t> bytes_;  // stb_vorbis reads from them while it plays
    stb_vorbis* vorbis_ = nullptr;
    SDL_AudioStream* stream_ = nullptr;
    int channels_ = 1;
    bool ended_ = false;
    short piece_[kPieceSamples];
};

// Music held whole, already in the device's format.
class HeldMusic : public audio::MusicSource {
public:
    explicit HeldMusic(std::shared_ptr<const audio::Pcm> pcm) : pcm_(std::move(pcm)) {}
    int read(std::int16_t* stereo, int frames) override {
        // frame_ grows by no more than what is left, so the subtraction cannot wrap. With 1000
        // frames held and 900 played, a request for 512 gets 100, and the next gets 0.
        const std::size_t count = std::min<std::size_t>(std::size_t(frames), pcm_->frames() - frame_);
        std::memcpy(stereo, pcm_->samples.data() + frame_ * 2, count * 2 * sizeof(std::int16_t));
        frame_ += count;
        return int(count);
    }
    bool rewind() override {
        frame_ = 0;
        return true;
    }

private:
    std::shared_ptr<const audio::Pcm> pcm_;
    std::size_t frame_ = 0;
};

}  // namespace

// An empty file gives an empty vector, not nullopt; that is kept for a file that could not be
// read.
std::optional<std::vector<std::uint8_t>> readSoundFile(const std::string& path, std::string* error) {
    std::size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (!data) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    SDL_free(data);
    return bytes;
}

std::shared_ptr<const audio::Pcm> decodeSound(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return isOggVorbis(bytes) ? decodeVorbis(bytes, error) : decodeWav(bytes, error);
}

// The Ogg branch hands the bytes over because they are read during play; the WAV branch needs them
// only until decodeWav() returns.
std::unique_ptr<audio::MusicSource> openMusic(std::vector<std::uint8_t> bytes, std::string* error) {
    if (isOggVorbis(bytes)) return VorbisMusic::open(std::move(bytes), error);
    auto pcm = decodeWav(bytes, error);
    if (!pcm) return nullptr;
    return std::make_unique<HeldMusic>(std::move(pcm));
}

}  // namespace engine
