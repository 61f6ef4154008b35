#pragma once

#include <functional>
#include <vector>

#include "tools/levelcheck/HeadlessPlay.h"

// How finely the auto-player looks for shots.
struct SearchOptions {
    double angleFrom = -90;  // degrees; the player can touch anywhere right of the cannon
    double angleTo = 90;
    double angleStep = 0.1;
    // Fire times tried on a level with orbits, spread over its longest orbit (at most
    // maxPhaseSpan steps); a level without orbits is fired at the earliest moment only.
    int phases = 8;
    int maxPhaseSpan = 1600;
    // Later shots of a several-shot win are looked for more coarsely.
    double followUpAngleStep = 0.5;
    int maxShots = 6;
};

// What the auto-player found out about one level.
struct LevelVerdict {
    int chapter = 0;
    int level = 0;
    bool winnable = false;
    int shotsToWin = 0;        // 0 when not winnable within the search's shot limit
    int bestSingleScore = 0;   // best score a single shot makes
    bool threeStars = false;   // one shot takes all three targets
    double threeStarShare = 0; // share of the (angle, fire time) pairs tried that do
    int shotsTried = 0;
    std::vector<PlannedShot> solution;  // the shots of the best win found
};

// Builds a level afresh for every try. `build` makes the level in `play`.
using LevelBuilder = std::function<void(HeadlessPlay& play)>;

namespace levelcheck {

// The fire times tried for a level: the earliest, and more over one turn of its slowest orbit.
std::vector<int> kFireTicks(const LevelData& level, const SearchOptions& options);

// Searches single shots over every fire time and angle, then, if no single shot wins, builds a
// win shot by shot, each time taking the shot that clears most. `progress` gets the share done.
LevelVerdict SearchLevel(HeadlessPlay& play, const LevelData& level, const LevelBuilder& build,
                              const SearchOptions& options, const std::function<void(double)>& progress);

// Plays the shots from a fresh build; true when the level ends won.
bool ReplayShots(HeadlessPlay& play, const LevelBuilder& build, const std::vector<PlannedShot>& shots);

}  // namespace levelcheck
