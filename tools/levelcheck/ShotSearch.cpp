#include "tools/levelcheck/ShotSearch.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "editor/rules/LevelFairness.h"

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

// What one shot from a fresh build does.
enum class Outcome : signed char { Unknown = -1, Nothing = 0, Win = 1, ThreeStars = 2 };

// Single shots at one fire time, each angle fired at most once and remembered.
class AimSweep {
public:
    AimSweep(HeadlessPlay& play, const LevelBuilder& build, const SearchOptions& options, LevelVerdict& verdict)
        : play_(play), build_(build), options_(options), verdict_(verdict),
          angles_(AngleCount(options.angleFrom, options.angleTo, options.angleStep)) {}

    int Angles() const { return angles_; }
    double Angle(int i) const { return options_.angleFrom + i * options_.angleStep; }

    // The outcome of aim `i` fired at `tick`; the best partial shot is kept on the way.
    Outcome Fire(int tick, int i) {
        const PlannedShot shot{tick, Angle(i)};
        build_(play_);
        const ShotResult result = play_.Fire(shot);
        ++verdict_.shotsTried;
        verdict_.bestSingleScore = std::max(verdict_.bestSingleScore, play_.Score());
        if (result.protectedHit == 0 && (!havePartial || Better(result, bestPartialResult))) {
            bestPartial = shot;
            bestPartialResult = result;
            havePartial = true;
        }
        if (!play_.IsWon()) return Outcome::Nothing;
        return play_.Stars() == 3 ? Outcome::ThreeStars : Outcome::Win;
    }

    // Every aim's outcome at `tick` (Unknown where the sweep did not look): with a sweep step, the
    // coarse aims first, then each run of wins they meet, followed aim by aim to both its ends.
    std::vector<Outcome> Sweep(int tick) {
        std::vector<Outcome> at(static_cast<std::size_t>(angles_), Outcome::Unknown);
        const int stride = options_.sweepStep > options_.angleStep
                               ? std::max(1, static_cast<int>(std::lround(options_.sweepStep / options_.angleStep)))
                               : 1;
        std::vector<int> wins;
        for (int i = 0; i < angles_; i += stride) {
            at[i] = Fire(tick, i);
            if (at[i] != Outcome::Nothing) wins.push_back(i);
        }
        while (!wins.empty()) {
            const int i = wins.back();
            wins.pop_back();
            for (int j : {i - 1, i + 1}) {
                if (j < 0 || j >= angles_ || at[j] != Outcome::Unknown) continue;
                at[j] = Fire(tick, j);
                if (at[j] != Outcome::Nothing) wins.push_back(j);
            }
        }
        return at;
    }

    PlannedShot bestPartial;
    ShotResult bestPartialResult;
    bool havePartial = false;

private:
    HeadlessPlay& play_;
    const LevelBuilder& build_;
    const SearchOptions& options_;
    LevelVerdict& verdict_;
    int angles_;
};

// Whether `shot` takes three stars from a fresh build.
bool TakesThreeStars(HeadlessPlay& play, const LevelBuilder& build, const PlannedShot& shot) {
    build(play);
    play.Fire(shot);
    return play.IsWon() && play.Stars() == 3;
}

// From `inside` (three stars) towards `outside` (not, or past the end of the aims), the last aim
// that still takes three stars, to an eighth of the gap.
double Edge(HeadlessPlay& play, const LevelBuilder& build, int tick, double inside, double outside, int slack) {
    for (int k = 0; k < levelcheck::kEdgeHalvings; ++k) {
        const double half = (inside + outside) / 2;
        (levelcheck::TakesThreeStarsWithSlack(play, build, {tick, half}, slack) ? inside : outside) = half;
    }
    return inside;
}

}  // namespace

bool levelcheck::TakesThreeStarsWithSlack(HeadlessPlay& play, const LevelBuilder& build, const PlannedShot& shot,
                                          int slack) {
    for (int d = 0; d <= slack; ++d)
        for (int sign : {1, -1}) {
            if (d == 0 && sign < 0) continue;
            if (!TakesThreeStars(play, build, {shot.waitTicks + sign * d, shot.angle})) return false;
        }
    return true;
}

std::optional<levelcheck::WindowEdges> levelcheck::WindowAround(HeadlessPlay& play, const LevelBuilder& build,
                                                    const PlannedShot& shot, int slack, const SearchOptions& options) {
    if (!TakesThreeStarsWithSlack(play, build, shot, slack)) return std::nullopt;
    // The window is walked on the search's own aims, from the one nearest the shot that takes three
    // stars too, so that a shot the search recorded measures as the middle it was.
    const double step = options.angleStep;
    const double nearest = options.angleFrom + std::round((shot.angle - options.angleFrom) / step) * step;
    const double other = nearest + (shot.angle < nearest ? -step : step);
    double start = shot.angle;
    for (double aim : {nearest, other})
        if (TakesThreeStarsWithSlack(play, build, {shot.waitTicks, aim}, slack)) {
            start = aim;
            break;
        }
    double low = start, high = start;
    while (low - step >= options.angleFrom - 1e-9 && TakesThreeStarsWithSlack(play, build, {shot.waitTicks, low - step}, slack))
        low -= step;
    while (high + step <= options.angleTo + 1e-9 && TakesThreeStarsWithSlack(play, build, {shot.waitTicks, high + step}, slack))
        high += step;
    WindowEdges edges;
    edges.low = Edge(play, build, shot.waitTicks, low, low - step, slack);
    edges.high = Edge(play, build, shot.waitTicks, high, high + step, slack);
    return edges;
}

bool levelcheck::LevelMoves(const LevelData& level) { return levelcheck::LongestOrbitPeriod(level) > 0; }

std::vector<int> levelcheck::FireTicks(const LevelData& level, const SearchOptions& options) {
    const int span = std::min(levelcheck::LongestOrbitPeriod(level), options.maxPhaseSpan);
    if (span <= 0) return {HeadlessPlay::kSteadyAimTick};
    const int first = HeadlessPlay::kSteadyAimTick + options.slackTicks;
    std::vector<int> ticks{first};
    for (int k = 1; k < options.phases; ++k) ticks.push_back(first + span * k / options.phases);
    return ticks;
}

LevelVerdict levelcheck::SearchLevel(HeadlessPlay& play, const LevelData& level, const LevelBuilder& build,
                              const SearchOptions& options, const std::function<void(double)>& progress) {
    LevelVerdict verdict;
    verdict.moving = levelcheck::LevelMoves(level);
    const std::vector<int> fireTicks = levelcheck::FireTicks(level, options);
    const int slack = verdict.moving ? options.slackTicks : 0;
    AimSweep sweep(play, build, options, verdict);

    // Each fire time's widest three-star and win runs.
    struct FireTime {
        int tick;
        AimRun three, win;
    };
    std::vector<FireTime> times;
    for (std::size_t t = 0; t < fireTicks.size(); ++t) {
        const int tick = fireTicks[t];
        std::vector<Outcome> at = sweep.Sweep(tick);
        // An aim that wins at the fire time is tried at every step of the slack; it keeps the
        // worst outcome it meets.
        for (int i = 0; i < sweep.Angles(); ++i) {
            for (int d = -slack; d <= slack && at[i] > Outcome::Nothing; ++d)
                if (d != 0) at[i] = std::min(at[i], sweep.Fire(tick + d, i));
        }
        std::vector<bool> three(at.size()), win(at.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            three[i] = at[i] == Outcome::ThreeStars;
            win[i] = at[i] >= Outcome::Win;
        }
        times.push_back({tick, levelcheck::LongestRun(three), levelcheck::LongestRun(win)});
        if (progress) progress((t + 1.0) / fireTicks.size() * 0.9);
    }
    // The best fire time is the one with the widest three-star window, then the widest win window,
    // then the earliest.
    std::stable_sort(times.begin(), times.end(), [](const FireTime& a, const FireTime& b) {
        return a.three.length != b.three.length ? a.three.length > b.three.length : a.win.length > b.win.length;
    });
    // n neighbouring aims span n - 1 steps.
    auto span = [&options](const AimRun& run) { return run.length > 0 ? (run.length - 1) * options.angleStep : 0.0; };
    // The first (side 0) or last (side 1) aim of a run.
    auto end = [](const AimRun& run, int side) {
        const int first = run.middle - (run.length - 1) / 2;
        return side == 0 ? first : first + run.length - 1;
    };
    // The recorded shot of a fire time is the middle of its window, its edges found between the aims.
    auto middleShot = [&](const FireTime& time) {
        const double low = sweep.Angle(end(time.three, 0)), high = sweep.Angle(end(time.three, 1));
        const WindowEdges edges{Edge(play, build, time.tick, low, low - options.angleStep, slack),
                                Edge(play, build, time.tick, high, high + options.angleStep, slack)};
        const PlannedShot middle{time.tick, edges.Middle()};
        return TakesThreeStarsWithSlack(play, build, middle, slack) ? middle
                                                                    : PlannedShot{time.tick, sweep.Angle(time.three.middle)};
    };
    // How far the fire time of a shot may wander, measured up to `upTo` steps each way, earlier
    // down to the first step the player may fire.
    auto slackOf = [&](const PlannedShot& shot, int upTo) {
        int earlier = 0, later = 0;
        for (int k = 1; k <= upTo; ++k) {
            if (earlier == k - 1 && shot.waitTicks - k >= HeadlessPlay::kEarliestFireTick &&
                TakesThreeStars(play, build, {shot.waitTicks - k, shot.angle}))
                earlier = k;
            if (later == k - 1 && TakesThreeStars(play, build, {shot.waitTicks + k, shot.angle})) later = k;
        }
        return std::pair{earlier, later};
    };
    // Where anything moves, the widest window whose middle keeps the slack a finger needs.
    std::size_t chosen = 0;
    for (std::size_t t = 0; verdict.moving && t < times.size() && times[t].three.length > 0; ++t) {
        const auto [earlier, later] = slackOf(middleShot(times[t]), levelcheck::kTimingSlackFloor);
        if (std::min(earlier, later) >= levelcheck::kTimingSlackFloor) {
            chosen = t;
            break;
        }
    }
    const FireTime& best = times[chosen];
    verdict.threeStarWindow = span(best.three);
    verdict.winWindow = span(best.win);

    if (best.three.length > 0 || best.win.length > 0) {
        verdict.winnable = true;
        verdict.shotsToWin = 1;
        verdict.threeStars = best.three.length > 0;
        verdict.solution = {verdict.threeStars ? middleShot(best) : PlannedShot{best.tick, sweep.Angle(best.win.middle)}};
    }
    if (verdict.threeStars) {
        // A level where nothing moves can be fired at any time.
        const PlannedShot& shot = verdict.solution.front();
        if (verdict.moving) {
            std::tie(verdict.slackEarlier, verdict.slackLater) = slackOf(shot, levelcheck::kSlackMeasuredUpTo);
        } else {
            verdict.slackEarlier = 0;
            verdict.slackLater = levelcheck::kSlackMeasuredUpTo;
        }
        build(play);
        verdict.teleports = play.Fire(shot).teleports;
        return verdict;
    }
    if (verdict.winnable || !sweep.havePartial || sweep.bestPartialResult.targetsHit == 0) return verdict;

    // No single shot wins: take the best partial shot, then the best next one, and so on.
    std::vector<PlannedShot> shots{sweep.bestPartial};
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
        if (progress) progress(0.9 + 0.1 * shot / options.maxShots);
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

double levelcheck::WindowLeft(HeadlessPlay& play, const LevelBuilder& build, const LevelVerdict& verdict,
                              const SearchOptions& options) {
    if (!verdict.threeStars || verdict.solution.empty()) return -1;
    const PlannedShot& shot = verdict.solution.front();
    const int slack = verdict.moving ? options.slackTicks : 0;
    const int half = static_cast<int>(std::lround(verdict.threeStarWindow / 2 / options.angleStep));
    std::vector<bool> left;
    for (int i = -half; i <= half; ++i)
        left.push_back(TakesThreeStarsWithSlack(play, build, {shot.waitTicks, shot.angle + i * options.angleStep}, slack));
    const AimRun run = LongestRun(left);
    return run.length > 0 ? (run.length - 1) * options.angleStep : -1;
}

bool levelcheck::ReplayShots(HeadlessPlay& play, const LevelBuilder& build, const std::vector<PlannedShot>& shots) {
    build(play);
    for (const PlannedShot& shot : shots) {
        if (play.IsDecided()) break;
        play.Fire(shot);
    }
    return play.IsWon();
}
