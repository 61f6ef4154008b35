#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "levels/LevelRecord.h"
#include "levels/file/LevelFile.h"
#include "levels/proof/AimRun.h"
#include "levels/proof/ProofWorld.h"

// How finely a proof looks. The defaults measure what the level checker measures: aims 0.05°
// apart over the half-plane right of the cannon, the same fire times, the same timing slack.
struct ProofOptions {
    double angleFrom = -90;
    double angleTo = 90;
    double angleStep = 0.05;   // the step windows are measured in
    double sweepStep = 0.5;    // every aim this far apart is fired; only its runs of wins are followed
    // The first verdict fires every aim this far apart, then finds each run's ends to firstStep.
    double firstSweepStep = 1;
    double firstStep = 0.25;
    // Fire times tried where anything orbits: spread over the slowest orbit's turn (at most
    // maxPhaseSpan steps); a level where nothing moves is fired at the first steady step only.
    int phases = 8;
    int maxPhaseSpan = 1600;
    // Where anything moves, an aim counts only when it also works this many steps early and late.
    int slackTicks = 4;
    // The recorded shot must keep three stars this many steps either way; the slack is measured up
    // to slackMeasuredUpTo.
    int timingSlackFloor = 6;
    int slackMeasuredUpTo = 40;
    // A window's edges are looked for between its outermost aims and the next ones out, halving the
    // gap this many times.
    int edgeHalvings = 3;
};

// What a proof found: whether one shot wins, whether one takes three stars, how wide the aim is.
struct ProofVerdict {
    bool winnable = false;    // a single shot wins
    bool threeStars = false;  // a single shot takes three stars (with the timing slack where anything moves)
    bool moving = false;      // something orbits, so the fire time matters
    // Widest run of neighbouring aims, in degrees, that take three stars (or win) at the recorded
    // shot's fire time.
    double threeStarWindow = 0;
    double winWindow = 0;
    // The recorded shot still takes three stars fired this many steps earlier and later.
    int slackEarlier = 0;
    int slackLater = 0;
    // The middle of the three-star window, else an aim that wins; none when nothing wins.
    std::optional<ProofShot> shot;
    int shotsFired = 0;

    // What a level file keeps of it; none unless a shot was found.
    std::optional<LevelProofRecord> Record() const;
};

// Proves one level, coarse to fine: first every aim `firstSweepStep` apart at each fire time that
// matters, each run's ends found to `firstStep`, which gives a first verdict; then every aim
// `sweepStep` apart and each run of wins followed aim by aim, the timing slack tried, the best fire time chosen and the recorded shot's window and
// slack measured, as the level checker does.
//
// The work goes in slices: RunFor does as much as its budget allows and returns, so a caller can
// spend part of each frame on it, or a worker thread can run it to the end (ProofWorker). Every
// shot is remembered; a slice starts the search again from the top, passing over what is known.
// Cancel, Progress, IsFinished and the verdicts may be called from any thread.
class LevelProof {
public:
    explicit LevelProof(LevelData level, ProofOptions options = {});

    // Works for about `budget` (at least one shot); true once the proof is finished or cancelled.
    bool RunFor(std::chrono::steady_clock::duration budget);
    void Cancel() { cancelled_.store(true); }
    bool IsCancelled() const { return cancelled_.load(); }
    bool IsFinished() const { return finished_.load(); }
    // The share of the work done, 0 to 1: the shots fired over those fired and those still wanted.
    double Progress() const { return progress_.load(); }

    std::optional<ProofVerdict> FirstVerdict() const;
    // The full verdict, once finished.
    std::optional<ProofVerdict> Verdict() const;

private:
    // What one aim at one fire time does.
    enum class Outcome : signed char { Unknown = -1, Nothing = 0, Win = 1, ThreeStars = 2 };
    // One fire time's aims and its widest runs: without the slack (an upper bound), then with it.
    struct FireTime {
        int tick;
        std::vector<Outcome> at;
        AimRun three, win;
        bool withSlack = false;
        void Measure();
    };

    // The shot's outcome: remembered, or fired now while the slice lasts; once the slice is spent
    // every shot not yet known reads as Nothing and the pass only counts it.
    Outcome Shoot(int tick, double angle);
    bool TakesThreeStars(int tick, double angle) { return Shoot(tick, angle) == Outcome::ThreeStars; }
    bool TakesThreeStarsWithSlack(int tick, double angle, int slack);
    double Edge(int tick, double inside, double outside, int slack);
    ProofShot MiddleShot(const FireTime& time, int slack);
    std::pair<int, int> SlackOf(const ProofShot& shot, int upTo);
    std::vector<Outcome> Sweep(int tick);
    // Each aim that wins at the fire time, tried at every step of the slack, keeps the worst
    // outcome it meets.
    void ApplySlack(FireTime& time, int slack);
    double Angle(int i) const { return options_.angleFrom + i * options_.angleStep; }
    double Span(const AimRun& run) const { return run.length > 0 ? (run.length - 1) * options_.angleStep : 0.0; }

    ProofVerdict SearchFirst();
    ProofVerdict SearchFull();

    const LevelData level_;
    const ProofOptions options_;
    const std::vector<int> fireTicks_;
    const bool moving_;
    const int angles_;

    ProofWorld world_;
    std::unordered_map<std::uint64_t, Outcome> known_;
    int fired_ = 0;
    // The slice in progress.
    std::chrono::steady_clock::time_point deadline_;
    int firedThisPass_ = 0;
    int unknownThisPass_ = 0;

    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    std::atomic<double> progress_{0};
    mutable std::mutex verdictLock_;  // guards the verdicts
    std::optional<ProofVerdict> first_;
    std::optional<ProofVerdict> full_;
};

namespace levels {

// A level is proven, and may be shared, when one shot takes three stars with at least this much aim.
inline constexpr double kProvenWindow = 0.5;

// Steps of the slowest orbit's turn; 0 when nothing orbits.
int LongestOrbitTicks(const LevelData& level);

}  // namespace levels
