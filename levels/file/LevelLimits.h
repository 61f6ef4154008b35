#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "levels/file/LevelFile.h"

// What a level from outside the game may hold: values the game can build and play, and no more.
// A level file and a share code are both held to these, with the same messages.

namespace levels {

inline constexpr std::size_t kMaxLevelFileBytes = 64 * 1024;
inline constexpr std::size_t kMaxNameBytes = 40;  // a level's name and its maker's, UTF-8
// Value ranges. Positions lie inside the play field (engine::kDesignSize).
inline constexpr float kMaxRange = 10;        // multiples of a body's radius
inline constexpr float kMaxMass = 1000;
inline constexpr float kMaxDamping = 1;
inline constexpr float kMaxOrbitRadius = 600;  // pixels
inline constexpr float kMaxOrbitSpeed = 0.1f;  // radians a step
inline constexpr float kMaxAngle = 13;         // radians either way: two turns
inline constexpr float kMaxHintRotation = 360;  // degrees either way
inline constexpr int kMaxFireTick = 60 * 60 * 10;  // ten minutes of steps
inline constexpr double kMaxAimDegrees = 90;

// The most objects a level may hold: as many as the fullest level of the game's chapters.
std::size_t MaxLevelObjects();

// The reason given for a level of more objects than MaxLevelObjects.
std::string TooManyObjectsReason();

// The first value of `file` the game cannot take, or none.
std::optional<LevelFault> CheckLevelFile(const LevelFile& file);

}  // namespace levels
