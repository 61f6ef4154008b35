#include "levels/proof/LevelProof.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/Units.h"
#include "levels/proof/FiringRules.h"

// The proof fires into a world without the play scene. Nothing of the flight depends on the scene:
// the world reads only its bodies, never what the scene does with its messages. The score is the
// points the world posts; the scene adds a random bonus of under 200 to each, which never moves a
// shot over a star threshold (a shot's points are 0, 5000, 16000 or 33000 less 3000 for each of at
// most three protected objects hit, and none of these lies within six bonuses below 5000, 16000 or
// 30000), so the stars are the game's.

namespace {

int AngleCount(double from, double to, double step) { return static_cast<int>(std::floor((to - from) / step + 1e-9)) + 1; }

std::uint64_t ShotKey(int tick, double angle) {
    const auto micro = static_cast<std::int32_t>(std::llround(angle * 1e6));
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tick)) << 32) | static_cast<std::uint32_t>(micro);
}

std::vector<int> FireTicksOf(const LevelData& level, const ProofOptions& options) {
    const int span = std::min(levels::LongestOrbitTicks(level), options.maxPhaseSpan);
    if (span <= 0) return {levels::kSteadyAimTick};
    const int first = levels::kSteadyAimTick + options.slackTicks;
    std::vector<int> ticks{first};
    for (int k = 1; k < options.phases; ++k) ticks.push_back(first + span * k / options.phases);
    return ticks;
}

}  // namespace

int levels::LongestOrbitTicks(const LevelData& level) {
    double longest = 0;
    for (const LevelObject& object : level.objects)
        if (object.orbit && object.orbit->speed > 0) longest = std::max(longest, core::kTwoPi / object.orbit->speed);
    return static_cast<int>(std::ceil(longest));
}

std::optional<LevelProofRecord> ProofVerdict::Record() const {
    if (!shot) return std::nullopt;
    return LevelProofRecord{shot->fireTick, shot->angle, threeStarWindow, winWindow, slackEarlier, slackLater};
}

LevelProof::LevelProof(LevelData level, ProofOptions options)
    : level_(std::move(level)), options_(options), fireTicks_(FireTicksOf(level_, options_)),
      moving_(levels::LongestOrbitTicks(level_) > 0),
      angles_(AngleCount(options_.angleFrom, options_.angleTo, options_.angleStep)) {}

LevelProof::Outcome LevelProof::Shoot(int tick, double angle) {
    const std::uint64_t key = ShotKey(tick, angle);
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    // Every slice fires at least one shot, so that each pass gets further than the one before.
    if (cancelled_.load() || (firedThisPass_ > 0 && std::chrono::steady_clock::now() >= deadline_)) {
        ++unknownThisPass_;
        return Outcome::Nothing;
    }
    const ShotOutcome shot = world_.Fire(level_, {tick, angle});
    const Outcome outcome = !shot.won ? Outcome::Nothing : shot.stars == 3 ? Outcome::ThreeStars : Outcome::Win;
    known_.emplace(key, outcome);
    ++fired_;
    ++firedThisPass_;
    return outcome;
}

bool LevelProof::TakesThreeStarsWithSlack(int tick, double angle, int slack) {
    for (int d = 0; d <= slack; ++d)
        for (int sign : {1, -1}) {
            if (d == 0 && sign < 0) continue;
            if (!TakesThreeStars(tick + sign * d, angle)) return false;
        }
    return true;
}

double LevelProof::Edge(int tick, double inside, double outside, int slack) {
    for (int k = 0; k < options_.edgeHalvings; ++k) {
        const double half = (inside + outside) / 2;
        (TakesThreeStarsWithSlack(tick, half, slack) ? inside : outside) = half;
    }
    return inside;
}

ProofShot LevelProof::MiddleShot(const FireTime& time, int slack) {
    const double low = Angle(time.three.First()), high = Angle(time.three.Last());
    const double middle = (Edge(time.tick, low, low - options_.angleStep, slack) +
                           Edge(time.tick, high, high + options_.angleStep, slack)) / 2;
    if (TakesThreeStarsWithSlack(time.tick, middle, slack)) return {time.tick, middle};
    return {time.tick, Angle(time.three.middle)};
}

std::pair<int, int> LevelProof::SlackOf(const ProofShot& shot, int upTo) {
    int earlier = 0, later = 0;
    for (int k = 1; k <= upTo; ++k) {
        if (earlier == k - 1 && shot.fireTick - k >= levels::kEarliestFireTick &&
            TakesThreeStars(shot.fireTick - k, shot.angle))
            earlier = k;
        if (later == k - 1 && TakesThreeStars(shot.fireTick + k, shot.angle)) later = k;
    }
    return {earlier, later};
}

// Every aim's outcome at `tick` on the fine grid (Unknown where the sweep did not look): the coarse
// aims, then each run of wins they meet followed aim by aim to both its ends.
std::vector<LevelProof::Outcome> LevelProof::Sweep(int tick) {
    std::vector<Outcome> at(static_cast<std::size_t>(angles_), Outcome::Unknown);
    const int stride = std::max(1, static_cast<int>(std::lround(options_.sweepStep / options_.angleStep)));
    std::vector<int> wins;
    for (int i = 0; i < angles_; i += stride) {
        at[i] = Shoot(tick, Angle(i));
        if (at[i] != Outcome::Nothing) wins.push_back(i);
    }
    while (!wins.empty()) {
        const int i = wins.back();
        wins.pop_back();
        for (int j : {i - 1, i + 1}) {
            if (j < 0 || j >= angles_ || at[j] != Outcome::Unknown) continue;
            at[j] = Shoot(tick, Angle(j));
            if (at[j] != Outcome::Nothing) wins.push_back(j);
        }
    }
    return at;
}

void LevelProof::ApplySlack(FireTime& time, int slack) {
    for (int i = 0; i < angles_; ++i)
        for (int d = -slack; d <= slack && time.at[i] > Outcome::Nothing; ++d)
            if (d != 0) time.at[i] = std::min(time.at[i], Shoot(time.tick + d, Angle(i)));
    time.Measure();
    time.withSlack = true;
}

void LevelProof::FireTime::Measure() {
    std::vector<bool> three(at.size()), win(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        three[i] = at[i] == Outcome::ThreeStars;
        win[i] = at[i] >= Outcome::Win;
    }
    this->three = levels::LongestRun(three);
    this->win = levels::LongestRun(win);
}

// The coarse aims at every fire time, and each end of a run of wins found between its last aim
// and the next one out by halving: whether anything wins, and the widest window to firstStep.
ProofVerdict LevelProof::SearchFirst() {
    ProofVerdict verdict;
    verdict.moving = moving_;
    auto steps = [this](double degrees) { return std::max(1, static_cast<int>(std::lround(degrees / options_.angleStep))); };
    const int stride = steps(options_.firstSweepStep), finest = steps(options_.firstStep);
    // How far past aim `end` (towards `dir`) the run still holds at least `floor`, in fine steps.
    auto reach = [&](int tick, int end, int dir, Outcome floor) {
        int inside = 0, outside = stride;
        while (outside - inside > finest) {
            const int middle = (inside + outside) / 2, i = end + dir * middle;
            (i >= 0 && i < angles_ && Shoot(tick, Angle(i)) >= floor ? inside : outside) = middle;
        }
        return inside;
    };
    double bestThree = -1, bestWin = -1;
    for (const int tick : fireTicks_) {
        std::vector<Outcome> coarse;
        for (int i = 0; i < angles_; i += stride) coarse.push_back(Shoot(tick, Angle(i)));
        // The widest run of coarse aims at least as good as `floor`, its ends found between the aims.
        auto widest = [&](Outcome floor, int* middle) {
            double best = -1;
            for (std::size_t a = 0; a < coarse.size();) {
                if (coarse[a] < floor) {
                    ++a;
                    continue;
                }
                std::size_t b = a;
                while (b + 1 < coarse.size() && coarse[b + 1] >= floor) ++b;
                const int first = static_cast<int>(a) * stride - reach(tick, static_cast<int>(a) * stride, -1, floor);
                const int last = static_cast<int>(b) * stride + reach(tick, static_cast<int>(b) * stride, 1, floor);
                const double span = (last - first) * options_.angleStep;
                if (span > best) {
                    best = span;
                    *middle = (first + last) / 2;
                }
                a = b + 1;
            }
            return best;
        };
        int threeMiddle = 0, winMiddle = 0;
        const double three = widest(Outcome::ThreeStars, &threeMiddle);
        const double win = widest(Outcome::Win, &winMiddle);
        if (three > bestThree || (three == bestThree && win > bestWin)) {
            bestThree = three;
            bestWin = win;
            if (three >= 0) verdict.shot = ProofShot{tick, Angle(threeMiddle)};
            else if (win >= 0) verdict.shot = ProofShot{tick, Angle(winMiddle)};
        }
    }
    verdict.threeStars = bestThree >= 0;
    verdict.winnable = bestWin >= 0;
    verdict.threeStarWindow = std::max(0.0, bestThree);
    verdict.winWindow = std::max(0.0, bestWin);
    verdict.shotsFired = fired_;
    return verdict;
}

ProofVerdict LevelProof::SearchFull() {
    ProofVerdict verdict;
    verdict.moving = moving_;
    const int slack = moving_ ? options_.slackTicks : 0;
    std::vector<FireTime> times;
    for (const int tick : fireTicks_) {
        FireTime time{tick, Sweep(tick), {}, {}, false};
        time.Measure();
        times.push_back(std::move(time));
    }
    // The fire times in the checker's order: the widest three-star window with the slack, then the
    // widest win window, then the earliest. The slack only takes aims away, so a window measured
    // without it bounds the window with it: each time is tried with the slack only once it comes
    // first on its bound, and most never need it.
    std::vector<std::size_t> order;
    auto before = [&times](std::size_t a, std::size_t b) {
        const FireTime &x = times[a], &y = times[b];
        if (x.three.length != y.three.length) return x.three.length > y.three.length;
        if (x.win.length != y.win.length) return x.win.length > y.win.length;
        return a < b;
    };
    auto next = [&]() -> std::optional<std::size_t> {
        while (true) {
            std::optional<std::size_t> top;
            for (std::size_t t = 0; t < times.size(); ++t)
                if (std::find(order.begin(), order.end(), t) == order.end() && (!top || before(t, *top))) top = t;
            if (!top) return std::nullopt;
            if (times[*top].withSlack) {
                order.push_back(*top);
                return top;
            }
            ApplySlack(times[*top], slack);
        }
    };
    // Where anything moves, the widest window whose middle keeps the slack a finger needs.
    std::size_t chosen = *next();
    for (std::optional<std::size_t> t = chosen; moving_ && t && times[*t].three.length > 0; t = next()) {
        const auto [earlier, later] = SlackOf(MiddleShot(times[*t], slack), options_.timingSlackFloor);
        if (std::min(earlier, later) >= options_.timingSlackFloor) {
            chosen = *t;
            break;
        }
    }
    const FireTime& best = times[chosen];
    verdict.threeStarWindow = Span(best.three);
    verdict.winWindow = Span(best.win);
    if (best.three.length > 0 || best.win.length > 0) {
        verdict.winnable = true;
        verdict.threeStars = best.three.length > 0;
        verdict.shot = verdict.threeStars ? MiddleShot(best, slack) : ProofShot{best.tick, Angle(best.win.middle)};
    }
    if (verdict.threeStars) {
        if (moving_) {
            std::tie(verdict.slackEarlier, verdict.slackLater) = SlackOf(*verdict.shot, options_.slackMeasuredUpTo);
        } else {
            // A level where nothing moves can be fired at any time.
            verdict.slackLater = options_.slackMeasuredUpTo;
        }
    }
    verdict.shotsFired = fired_;
    return verdict;
}

bool LevelProof::RunFor(std::chrono::steady_clock::duration budget) {
    if (finished_.load()) return true;
    deadline_ = std::chrono::steady_clock::now() + budget;
    firedThisPass_ = 0;
    unknownThisPass_ = 0;
    const bool hadFirst = FirstVerdict().has_value();
    const ProofVerdict first = SearchFirst();
    if (!hadFirst && unknownThisPass_ == 0 && !cancelled_.load()) {
        std::lock_guard lock(verdictLock_);
        first_ = first;
    }
    const bool firstKnown = unknownThisPass_ == 0;
    const ProofVerdict full = firstKnown ? SearchFull() : ProofVerdict{};
    // The shots still wanted are those this pass met unknown (at least); before the first verdict
    // the full search has not even asked for its own.
    const double wanted = fired_ + unknownThisPass_ + (firstKnown ? 0 : fired_);
    progress_.store(wanted > 0 ? std::min(1.0, fired_ / wanted) : 1.0);
    if (cancelled_.load()) {
        finished_.store(true);
        return true;
    }
    if (!firstKnown || unknownThisPass_ > 0) return false;
    {
        std::lock_guard lock(verdictLock_);
        full_ = full;
    }
    progress_.store(1.0);
    finished_.store(true);
    return true;
}

std::optional<ProofVerdict> LevelProof::FirstVerdict() const {
    std::lock_guard lock(verdictLock_);
    return first_;
}

std::optional<ProofVerdict> LevelProof::Verdict() const {
    std::lock_guard lock(verdictLock_);
    return full_;
}
