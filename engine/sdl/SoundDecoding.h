#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

// The sound device's format: what every effect is decoded to and the music is streamed in.
inline constexpr int kSoundRate = 44100;
inline constexpr int kSoundChannels = 2;

// A whole file's bytes, or nothing with the reason in `error`.
std::optional<std::vector<std::uint8_t>> readSoundFile(const std::string& path, std::string* error);

// An Ogg Vorbis or WAV file's bytes, decoded whole and converted to the device's format.
std::shared_ptr<const audio::Pcm> decodeSound(const std::vector<std::uint8_t>& bytes, std::string* error);

// Music over a file's bytes: Ogg Vorbis decoded as it is played, WAV decoded whole.
std::unique_ptr<audio::MusicSource> openMusic(std::vector<std::uint8_t> bytes, std::string* error);

}  // namespace engine
