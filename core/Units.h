#pragma once

#include "engine/base/Frame.h"

// How the physics world meets the screen. The world is in metres; one metre is five design pixels.
// Body angles are radians counter-clockwise, sprite rotations degrees clockwise.
namespace core {

inline constexpr float kPixelsPerMetre = 5.0f;
inline constexpr float kRadianToSpriteDegree = -57.29578f;  // sprite rotation = body angle × this
inline constexpr float kDegreePerRadian = 57.29578f;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr double kTwoPi = 6.283185307179586;

// One world step is always one frame's length, whatever the tick actually lasted.
inline constexpr float kStepSeconds = engine::kFrameSeconds;
// The logic thread steps the world once a tick, this long at speed x1; the faster speeds divide it.
inline constexpr int kLogicTickMs = 13;

}  // namespace core
