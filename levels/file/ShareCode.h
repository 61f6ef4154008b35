#pragma once

#include <string>
#include <string_view>

#include "levels/file/LevelFile.h"

// The share code: a level, its name and its maker as a short text a player can paste (about 240
// characters for a level of 12 objects). Bytes: the format's version, the level, a CRC-32 of
// everything before it; in base64url without padding (docs/level-format.md).

namespace levels {

inline constexpr int kShareCodeVersion = 1;
// A pasted text longer than this is no share code; it is refused before it is decoded.
inline constexpr std::size_t kMaxShareCodeChars = 4096;

// The code of `file`. A code carries no proof: whoever takes the level in proves it again.
std::string EncodeShareCode(const LevelFile& file);

// The level of a code (white space around it ignored), without a proof; or the first fault met:
// a character outside base64url, a checksum that does not match, a version this game does not
// read, bytes that end early or go on past the level, or a value the game cannot take, with the
// same paths and reasons as the level file's reader.
LevelRead DecodeShareCode(std::string_view code);

}  // namespace levels
