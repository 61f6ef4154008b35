#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "levels/LevelRecord.h"
#include "editor/rules/LevelFairness.h"

// Whether a level reads clearly before the first shot: no target looks as if it sat inside a
// black hole's swirl or a teleporter's ring or lies under the level's hint, and nothing the player
// must hit or avoid hides under the head-up display. Pure geometry on the level's record (orbits followed over their period), in
// play-field pixels, against the pictures as they are drawn.

namespace levelcheck {

// A target whose picture comes this close to a black hole's swirl or a teleporter's ring reads as
// inside it.
inline constexpr float kHazardMargin = 8.0f;
// Nothing's picture may reach into a part of the head-up display.
inline constexpr float kHudMargin = 0.0f;

// Half the size of an object's picture as drawn (a black hole: its swirl; a teleporter end: its
// ring; a weapon: the rock at rest).
float DrawnRadius(const LevelObject& object);

// The screen areas the head-up display covers while a level is played: its buttons, the score
// and the star widget, each the picture (or the widest label) where the play scene puts it.
std::vector<engine::Rect> HudKeepOutAreas();

// Whether a picture of `drawnRadius` at `at` comes too close to the head-up display.
bool UnderHud(engine::Vec2 at, float drawnRadius);

// Whether a target must keep clear of this object's picture: a black hole or a teleporter.
bool TargetsKeepClearOf(const LevelObject& object);

std::vector<FairnessFault> CheckReadability(const LevelData& level);

}  // namespace levelcheck
