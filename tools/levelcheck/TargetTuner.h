#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "levels/LevelRecord.h"
#include "tools/levelcheck/HeadlessPlay.h"

// A level designer's aid: where the level's standing targets would have to be, as near as possible
// to where they are, for one shot to take all three over a wanted window of aims. Everything else
// of the level stays. The targets are sensors (they never bend the shot), so the flights of a fan
// of aims are recorded once, with the standing targets taken out of reach, and every candidate
// place of a target is then looked up against them. The answer is a proposal, to be written into
// the level and measured again by the checker.

struct TuneOptions {
    int fireTick = HeadlessPlay::kSteadyAimTick;  // the fire time the window is wanted at
    int slackTicks = 0;                            // every step this far either side must also do
    double aimFrom = -10, aimTo = 10;              // degrees: the aims looked at
    double angleStep = 0.05;
    double window = 2;      // degrees wanted
    double widest = 0;      // degrees: a wider window is no answer either (0: any is welcome)
    float reach = 70;       // pixels a target may move
    float gridStep = 3;     // pixels between the candidate places
    // A shot whose centre passes this close to a target's centre surely touches it (the target's
    // circle and the short side of the shot, less a pixel).
    float hitDistance = 30;
    // A shot this close may touch (the target's circle and the shot's half diagonal): a widest
    // window is checked with it.
    float touchDistance = 38;
    float targetSpacing = 70;  // targets keep at least this far apart
    // The level without the object it introduces: no aim of the window may then come near all
    // three targets, so that the object is needed.
    std::optional<LevelData> withoutLesson;
    // Only shots that go through a teleporter count.
    bool mustTeleport = false;
};

struct TuneResult {
    bool found = false;
    std::vector<engine::Vec2> targets;  // every target of the level in list order (moving ones as they were)
    double window = 0;                  // predicted, degrees
    double centreAim = 0;               // degrees
    float moved = 0;                    // the farthest any target moved, pixels
};

namespace levelcheck {

TuneResult TuneTargets(HeadlessPlay& play, const LevelData& level, const TuneOptions& options);

}  // namespace levelcheck
