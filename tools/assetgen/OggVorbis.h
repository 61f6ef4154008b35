#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

// Encodes mono samples (-1..1) as an Ogg Vorbis file at 44.1 kHz. The stream serial number is
// fixed and no date goes into the comments, so the same samples always give the same bytes.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& samples, float quality);

}  // namespace assetgen
