#pragma once

namespace engine {

// The game runs at 60 frames a second on every host, and the physics world takes one step of a
// frame's length per tick.
inline constexpr int kFramesPerSecond = 60;
// One frame, for the engine's frame interval (seconds, double) and for frame and step lengths.
inline constexpr double kFrameInterval = 1.0 / kFramesPerSecond;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

}  // namespace engine
