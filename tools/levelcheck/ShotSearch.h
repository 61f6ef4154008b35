#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "levels/proof/AimRun.h"
#include "tools/levelcheck/HeadlessPlay.h"
#include "tools/levelcheck/LevelLessons.h"

// How finely the auto-player looks for shots.
struct SearchOptions {
    double angleFrom = -90;  // degrees; the player can touch anywhere right of the cannon
    double angleTo = 90;
    double angleStep = 0.05;  // the step the windows are measured in
    // When above zero, a first sweep at this step finds where shots win, and only the runs of
    // winning aims it meets are followed at the fine step (a run narrower than the sweep step can
    // be missed). Zero: every aim at the fine step.
    double sweepStep = 0;
    // Fire times tried on a level with orbits, spread over its longest orbit (at most
    // maxPhaseSpan steps); a level without orbits is fired at the earliest moment only.
    int phases = 8;
    int maxPhaseSpan = 1600;
    // Where anything moves, an aim counts only when it also works fired this many steps earlier
    // and later (every step in between included): a person's finger is never on the exact step.
    int slackTicks = 4;
    // Later shots of a several-shot win are looked for more coarsely.
    double followUpAngleStep = 0.5;
    int maxShots = 6;
};

namespace levelcheck {
// How far the recorded shot's fire time may move and still take three stars is measured up to
// this many steps either way.
inline constexpr int kSlackMeasuredUpTo = 40;
// The edges of a window are looked for between its outermost aims and the next ones out, halving
// the gap this many times: the middle is then known to an eighth of the aim step.
inline constexpr int kEdgeHalvings = 3;
// Where anything moves, a person's finger is off by up to this many steps (78 ms) either way: the
// recorded shot must still take three stars fired that much earlier or later. The search records
// the widest window whose middle does.
inline constexpr int kTimingSlackFloor = 6;
}  // namespace levelcheck

// What the auto-player found out about one level.
struct LevelVerdict {
    int chapter = 0;
    int level = 0;
    bool winnable = false;
    int shotsToWin = 0;        // 0 when not winnable within the search's shot limit
    int bestSingleScore = 0;   // best score a single shot makes
    bool threeStars = false;   // one shot takes all three targets, with the timing slack
    bool moving = false;       // something orbits, so the fire time matters
    // Widest run of neighbouring aims, in degrees (n aims a step apart span n - 1 steps), that take
    // three stars with one shot at the recorded fire time, and with the timing slack where
    // anything moves; the same for any one-shot win.
    double threeStarWindow = 0;
    double winWindow = 0;
    // The recorded shot still takes three stars fired this many steps earlier (down to the first
    // step the player may fire, with the cannon still sliding in) and later, measured up to
    // levelcheck::kSlackMeasuredUpTo.
    int slackEarlier = 0;
    int slackLater = 0;
    int shotsTried = 0;
    int teleports = 0;  // how often the recorded shot (or its weapon) goes through a teleporter
    // For each object the level introduces: with it moved off the field, the widest run of the
    // window's aims that still take three stars (degrees), -1 when none does.
    std::vector<std::pair<levelcheck::Lesson, double>> lessonWindows;
    // The shot recorded before this check, measured again: whether it still takes three stars
    // (with the timing slack) and how far its aim lies from the middle of its window, in degrees.
    bool recordMeasured = false;
    bool recordTakesThreeStars = false;
    double recordOffset = 0;
    std::vector<PlannedShot> solution;  // the shots of the best win found; a three-star shot is the
                                        // middle of its window
};

// Builds a level afresh for every try. `build` makes the level in `play`.
using LevelBuilder = std::function<void(HeadlessPlay& play)>;


namespace levelcheck {

// Whether the fire time of a shot into this level matters.
bool LevelMoves(const LevelData& level);

// The fire times tried for a level: the first step of a steady aim, and more over one turn of its
// slowest orbit. Where anything moves, the first leaves room for the slack before it.
std::vector<int> FireTicks(const LevelData& level, const SearchOptions& options);

using levels::LongestRun;

// Whether `shot` takes three stars fired at every step from `slack` earlier to `slack` later.
bool TakesThreeStarsWithSlack(HeadlessPlay& play, const LevelBuilder& build, const PlannedShot& shot, int slack);

// The outermost aims of the three-star window that holds `shot` (fired at its step, with the
// slack), each edge found to an eighth of the aim step; none when the shot itself misses.
struct WindowEdges {
    double low = 0, high = 0;
    double Middle() const { return (low + high) / 2; }
};
std::optional<WindowEdges> WindowAround(HeadlessPlay& play, const LevelBuilder& build, const PlannedShot& shot,
                                        int slack, const SearchOptions& options);

// Sweeps single shots over every fire time and angle, measures the windows, then, if no single
// shot wins, builds a win shot by shot, each time taking the shot that clears most. `progress`
// gets the share done.
LevelVerdict SearchLevel(HeadlessPlay& play, const LevelData& level, const LevelBuilder& build,
                         const SearchOptions& options, const std::function<void(double)>& progress);

// The widest run (degrees, -1 when none) of the aims of `verdict`'s three-star window, at its fire
// time and with the timing slack, that still take three stars in the level `build` makes.
double WindowLeft(HeadlessPlay& play, const LevelBuilder& build, const LevelVerdict& verdict,
                  const SearchOptions& options);

// Plays the shots from a fresh build; true when the level ends won.
bool ReplayShots(HeadlessPlay& play, const LevelBuilder& build, const std::vector<PlannedShot>& shots);

}  // namespace levelcheck
