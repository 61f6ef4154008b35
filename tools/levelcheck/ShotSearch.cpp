#include "tools/levelcheck/ShotSearch.h"

#include <algorithm>
#include <cmath>

#include "tools/levelcheck/LevelFairness.h"

namespace {

int AngleCount(double from, double to, double step) { return static_cast<int>(std::floor((to - from) / step + 1e-9)) + 1; }

// Better partial shots clear more targets; then they score more.
bool Better(const ShotResult& a, const ShotResult& b) {
    if (a.targetsHit != b.targetsHit) return a.targetsHit > b.targetsHit;
    return a.points > b.points;
}

// Plays `before`, then `next`; the result of `next` and whether the level was then won.
ShotResult PlayAfter(HeadlessPlay& play, const LevelBuilder& build, const std::vector<PlannedShot>& before,
                       const PlannedShot& next, bool* won) {
    build(play);
    for (const PlannedShot& shot : before) play.Fire(shot);
    const ShotResult result = play.IsDecided() ? ShotResult{} : play.Fire(next);
    *won = play.IsWon();
    return result;
}

}  // namespace

std::vector<int> levelcheck::kFireTicks(const LevelData& level, const SearchOptions& options) {
    const int span = std::min(levelcheck::LongestOrbitPeriod(level), options.maxPhaseSpan);
    std::vector<int> ticks{HeadlessPlay::kEarliestFireTick};
    if (span <= 0) return ticks;
    for (int k = 1; k < options.phases; ++k) ticks.push_back(HeadlessPlay::kEarliestFireTick + span * k / options.phases);
    return ticks;
}

LevelVerdict levelcheck::SearchLevel(HeadlessPlay& play, const LevelData& level, const LevelBuilder& build,
                              const SearchOptions& options, const std::function<void(double)>& progress) {
    LevelVerdict verdict;
    const std::vector<int> fireTicks = levelcheck::kFireTicks(level, options);
    const int angles = AngleCount(options.angleFrom, options.angleTo, options.angleStep);
    const double total = static_cast<double>(fireTicks.size()) * angles;

    int threeStarTries = 0;
    PlannedShot bestPartial;
    ShotResult bestPartialResult;
    bool havePartial = false;
    // The three-star shot kept is the middle of the widest run of neighbouring angles that win:
    // the one that forgives the player most.
    int widestRun = 0;
    for (std::size_t t = 0; t < fireTicks.size(); ++t) {
        int run = 0;
        for (int i = 0; i < angles; ++i) {
            const PlannedShot shot{fireTicks[t], options.angleFrom + i * options.angleStep};
            build(play);
            const ShotResult result = play.Fire(shot);
            ++verdict.shotsTried;
            const bool allThree = play.IsWon() && play.Stars() == 3;
            verdict.bestSingleScore = std::max(verdict.bestSingleScore, play.Score());
            if (allThree) {
                ++threeStarTries;
                ++run;
                if (run > widestRun) {
                    widestRun = run;
                    verdict.solution = {{shot.waitTicks, options.angleFrom + (i - (run - 1) / 2) * options.angleStep}};
                }
            } else {
                run = 0;
            }
            if (!verdict.winnable && play.IsWon()) {
                verdict.winnable = true;
                verdict.shotsToWin = 1;
                if (verdict.solution.empty()) verdict.solution = {shot};
            }
            if (result.protectedHit == 0 && (!havePartial || Better(result, bestPartialResult))) {
                bestPartial = shot;
                bestPartialResult = result;
                havePartial = true;
            }
            if (progress && verdict.shotsTried % 256 == 0) progress(verdict.shotsTried / total / 2);
        }
    }
    verdict.threeStars = threeStarTries > 0;
    verdict.threeStarShare = threeStarTries / total;
    if (verdict.winnable || !havePartial || bestPartialResult.targetsHit == 0) return verdict;

    // No single shot wins: take the best partial shot, then the best next one, and so on.
    std::vector<PlannedShot> shots{bestPartial};
    const int followAngles = AngleCount(options.angleFrom, options.angleTo, options.followUpAngleStep);
    for (int shot = 2; shot <= options.maxShots; ++shot) {
        PlannedShot best;
        ShotResult bestResult;
        bool found = false, won = false;
        for (int i = 0; i < followAngles && !won; ++i) {
            const PlannedShot next{0, options.angleFrom + i * options.followUpAngleStep};
            bool wins = false;
            const ShotResult result = PlayAfter(play, build, shots, next, &wins);
            ++verdict.shotsTried;
            if (wins || (result.protectedHit == 0 && result.targetsHit > 0 && (!found || Better(result, bestResult)))) {
                best = next;
                bestResult = result;
                found = true;
                won = wins;
            }
        }
        if (progress) progress(0.5 + 0.5 * shot / options.maxShots);
        if (!found) break;
        shots.push_back(best);
        if (won) {
            verdict.winnable = true;
            verdict.shotsToWin = static_cast<int>(shots.size());
            verdict.solution = shots;
            break;
        }
    }
    return verdict;
}

bool levelcheck::ReplayShots(HeadlessPlay& play, const LevelBuilder& build, const std::vector<PlannedShot>& shots) {
    build(play);
    for (const PlannedShot& shot : shots) {
        if (play.IsDecided()) break;
        play.Fire(shot);
    }
    return play.IsWon();
}
