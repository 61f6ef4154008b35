#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "core/PlayLayout.h"
#include "levels/LevelRecord.h"

// Whether a level is fair before the first shot: no two bodies overlap (orbits followed over their
// whole period), every target and protected object stays inside the field, and nothing crowds the
// muzzle where the shot appears. Pure geometry on the level's record, in play-field pixels.

namespace levelcheck {

// Where the shot appears when the player fires.
inline constexpr engine::Vec2 kMuzzle = layout::kAimedShotStart;
// No body's edge may come closer than this to the muzzle, and no gravity range may reach it.
inline constexpr float kMuzzleClearance = 60.0f;

// The radius of an object's body in pixels (a weapon: the circle around its outline); a teleporter
// stands for its first end here.
float BodyRadius(const LevelObject& object);

// Centre of every body of the level after `tick` world steps, in list order; a teleporter adds its
// second end at the end of the list.
std::vector<engine::Vec2> BodyPositionsAt(const LevelData& level, int tick);

// The number of steps after which every orbit of the level has come round at least once (0 for a
// level without orbits).
int LongestOrbitPeriod(const LevelData& level);

// How a report names the body at `index` of BodyPositionsAt: "target #3", "the second end of the
// teleporter #1".
std::string ObjectName(const LevelData& level, std::size_t index);

}  // namespace levelcheck

// One broken rule, readable for a report, and the bodies that break it (indices of
// BodyPositionsAt: a second teleporter end after the list), so an editor can mark them.
struct FairnessFault {
    std::string text;
    std::vector<std::size_t> bodies;
};

namespace levelcheck {

std::vector<FairnessFault> CheckFairness(const LevelData& level);

}  // namespace levelcheck
