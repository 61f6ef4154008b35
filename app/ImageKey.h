#pragma once

#include <cstdint>

// The game's image key. The asset generator scrambles every picture with it and the launch
// turns unscrambling on with it; this header is the only place the values live.
inline constexpr std::uint8_t kImageKey = 0x5A;
// The first 15 bytes of a file use the key plus this offset (modulo 256).
inline constexpr std::uint8_t kImageHeaderKeyOffset = 0x33;
inline constexpr int kImageHeaderBytes = 15;
inline constexpr int kImageStride = 8;
