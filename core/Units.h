#pragma once

// How the physics world meets the screen. The world is in metres; one metre is five design pixels.
// Body angles are radians counter-clockwise, sprite rotations degrees clockwise.
inline constexpr float EX_PixelsPerMetre = 5.0f;
inline constexpr float EX_RadianToSpriteDegree = -57.29578f;  // sprite rotation = body angle × this
inline constexpr float EX_DegreePerRadian = 57.29578f;
inline constexpr float EX_Pi = 3.14159265358979f;
inline constexpr double EX_TwoPi = 6.283185307179586;

// One world step is always 1/60 s, whatever the tick actually lasted.
inline constexpr float EX_StandardStep = 1.0f / 60.0f;
