#pragma once

namespace engine {

// The game runs at 60 frames a second on every host, and the physics world takes one step of a
// frame's length per tick.
inline constexpr int kFramesPerSecond = 60;
// One frame, for the engine's frame interval (seconds, double) and for frame and step lengths.
inline constexpr double kFrameInterval = 1.0 / kFramesPerSecond;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
// A host that times its frames on the clock counts a longer frame as this long: slower than two
// frames a second is a stall, not a device's pace, and one stall never jumps an animation or a
// countdown to its end.
inline constexpr double kMaxFrameSeconds = 0.5;

}  // namespace engine
