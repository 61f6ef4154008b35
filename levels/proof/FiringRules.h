#pragma once

#include <box2d/box2d.h>

#include "core/PlayLayout.h"
#include "core/Units.h"
#include "engine/base/Geometry.h"

class World;

// How a player's aimed shot leaves the cannon, in world steps: what the level checker fires and
// what a proof fires, so that both play a level exactly as the game does.
namespace levels {

// The earliest step at which the player can fire: the first aimed shot of a level waits its
// delay, and the logic thread steps once a tick interval (1 s over 13 ms: step 77).
inline constexpr int kEarliestFireTick =
    (int(layout::kFireDelaySeconds * 1000) + core::kLogicTickMs - 1) / core::kLogicTickMs;
// The cannon slides in over its first seconds (the world starts stepping as it starts), and a shot
// fired meanwhile goes from the muzzle towards the finger as seen from where the cannon is then.
// From this step on it stands still and a shot flies exactly where the finger lifts.
inline constexpr int kSteadyAimTick =
    (int(layout::kCannonSlideSeconds * 1000) + core::kLogicTickMs - 1) / core::kLogicTickMs;
// A shot still flying after this many steps (caught circling a planet) counts as spent.
inline constexpr int kShotTickLimit = 60 * 40;
// Where the shot appears when the player fires.
inline constexpr engine::Vec2 kMuzzle = layout::kAimedShotStart;

// Where the sliding cannon stands after `tick` world steps; from kSteadyAimTick on, where it rests.
engine::Vec2 CannonAt(int tick);
// Where a finger lifts to fire at `degrees`: as far out along the aim as the screen allows, the
// whole pixel whose direction from the resting cannon is nearest the aim.
engine::Vec2 FingerFor(double degrees);
// The direction a shot aimed at `degrees` leaves in when fired after `tick` steps.
b2Vec2 AimDirection(int tick, double degrees);

// A weapon the shot knocked on still flies (in the field, faster than a drift); nothing can bring
// a slow one back, since only the shot is pulled.
bool WeaponInFlight(const World& world);
// The body that can score now: the shot in flight, else a weapon in flight; null when neither.
const b2Body* ScoringBody(const World& world);

}  // namespace levels
