#pragma once

#include <string>
#include <string_view>

#include "levels/file/LevelFile.h"

// The level file: readable, versioned JSON (docs/level-format.md, schema in
// docs/level-format.schema.json).

namespace levels {

inline constexpr std::string_view kLevelFileFormat = "morva-level";
inline constexpr int kLevelFileVersion = 1;

// The file's text for `file`, its content hash included.
std::string WriteLevelJson(const LevelFile& file);

// The level of a file's text, or the first fault met: a file too large, text that is not JSON,
// a field unknown, missing or of the wrong type, a value the game cannot take (LevelLimits.h), or a
// hash that does not match the level.
LevelRead ReadLevelJson(std::string_view text);

// What identifies a level's content, whatever its name, maker or proof: "fnv1a64:" and 16 hex
// digits of the 64-bit FNV-1a hash of the level's canonical JSON (the "level" member with its keys
// sorted, no white space, every number in its shortest form).
std::string LevelContentHash(const LevelData& level);

}  // namespace levels
