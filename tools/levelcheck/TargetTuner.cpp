#include "tools/levelcheck/TargetTuner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/Geometry.h"
#include "editor/rules/LevelFairness.h"
#include "editor/rules/LevelReadability.h"

namespace {

// Where a standing target waits while the fan is recorded: far outside the field.
constexpr engine::Vec2 kOutOfReach{5000, 5000};
constexpr float kFieldWidth = 960, kFieldHeight = 540;
// Overlap is looked for over this many steps at most (two turns of the slowest orbit).
constexpr int kMaxTicksLooked = 15000;

bool IsStandingTarget(const LevelObject& o) {
    return o.kind == ObjectKind::Scored && o.species == physics::Species::Target && !o.orbit;
}

// One place a target could go, and the aims (bit per aim) whose every flight passes over it.
struct Candidate {
    engine::Vec2 at;
    float moved;
    std::vector<int> hitPrefix;  // hitPrefix[i]: how many of the aims before i pass over it
    std::vector<char> hit;
    std::vector<char> near;      // the aims whose flights come as close as a touch may be
    std::vector<char> bareNear;  // the same for the flights of the level without its lesson
};

// Bodies that do not move with the targets: each body's centres over time and how near a target's
// centre may come.
using Keepers = std::vector<std::pair<std::vector<engine::Vec2>, float>>;

bool ClearOf(engine::Vec2 at, const Keepers& keepers) {
    for (const auto& [centres, reach] : keepers)
        for (const engine::Vec2& c : centres)
            if (at.distance(c) < reach) return false;
    return true;
}

// Every place within reach of `from` on the grid where a target breaks none of the fairness rules
// against the bodies that are not moved (`others`) and reads clearly (clear of `hazards` and of the
// head-up display).
std::vector<Candidate> Places(engine::Vec2 from, const TuneOptions& options, const Keepers& others,
                              const Keepers& hazards, float targetRadius) {
    const float drawnRadius = levelcheck::DrawnRadius(levels::Target({0, 0}));
    std::vector<Candidate> places;
    const int steps = static_cast<int>(options.reach / options.gridStep);
    for (int gx = -steps; gx <= steps; ++gx)
        for (int gy = -steps; gy <= steps; ++gy) {
            const engine::Vec2 at(std::round(from.x + gx * options.gridStep), std::round(from.y + gy * options.gridStep));
            const float moved = at.distance(from);
            if (moved > options.reach) continue;
            // The whole picture of a target stays on the screen.
            if (at.x < targetRadius || at.y < targetRadius || at.x > kFieldWidth - targetRadius ||
                at.y > kFieldHeight - targetRadius)
                continue;
            if (at.distance(levelcheck::kMuzzle) < targetRadius + levelcheck::kMuzzleClearance) continue;
            if (ClearOf(at, others) && ClearOf(at, hazards) && !levelcheck::UnderHud(at, drawnRadius))
                places.push_back({at, moved, {}, {}, {}});
        }
    std::sort(places.begin(), places.end(), [](const Candidate& a, const Candidate& b) { return a.moved < b.moved; });
    return places;
}

bool AllOn(const std::vector<int>& prefix, int from, int to) { return prefix[to + 1] - prefix[from] == to + 1 - from; }

}  // namespace

TuneResult levelcheck::TuneTargets(HeadlessPlay& play, const LevelData& level, const TuneOptions& options) {
    TuneResult result;
    std::vector<std::size_t> standing;
    int movingTargets = 0;
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        if (IsStandingTarget(o)) standing.push_back(i);
        else if (o.kind == ObjectKind::Scored && o.species == physics::Species::Target) ++movingTargets;
    }
    if (standing.empty()) return result;

    // The bodies that stay, over time, for the fairness of every candidate place.
    const int lastTick = std::min(kMaxTicksLooked, 2 * levelcheck::LongestOrbitPeriod(level));
    Keepers others, hazards;
    std::vector<std::size_t> otherIndex;
    const float targetRadius = levelcheck::BodyRadius(levels::Target({0, 0}));
    const float targetDrawn = levelcheck::DrawnRadius(levels::Target({0, 0}));
    {
        std::vector<std::size_t> owners;
        for (std::size_t i = 0; i < level.objects.size(); ++i) owners.push_back(i);
        for (std::size_t i = 0; i < level.objects.size(); ++i)
            if (level.objects[i].kind == ObjectKind::Teleporter) owners.push_back(i);
        for (std::size_t b = 0; b < owners.size(); ++b) {
            const std::size_t owner = owners[b];
            if (b < level.objects.size() && IsStandingTarget(level.objects[owner])) continue;
            others.push_back({{}, targetRadius + levelcheck::BodyRadius(level.objects[owner])});
            hazards.push_back({{}, levelcheck::TargetsKeepClearOf(level.objects[owner])
                                       ? targetDrawn + levelcheck::DrawnRadius(level.objects[owner]) + levelcheck::kHazardMargin
                                       : 0});
            otherIndex.push_back(b);
        }
        for (int tick = 0; tick <= lastTick; ++tick) {
            const std::vector<engine::Vec2> at = levelcheck::BodyPositionsAt(level, tick);
            for (std::size_t k = 0; k < others.size(); ++k) {
                auto& centres = others[k].first;
                if (centres.empty() || centres.back().distance(at[otherIndex[k]]) > 0.5f) {
                    centres.push_back(at[otherIndex[k]]);
                    hazards[k].first.push_back(at[otherIndex[k]]);
                }
            }
        }
    }

    // The fan: every aim at every fire time of the slack, standing targets out of reach.
    LevelData parked = level;
    for (std::size_t i : standing) parked.objects[i].position = kOutOfReach;
    const int aims = static_cast<int>(std::floor((options.aimTo - options.aimFrom) / options.angleStep + 1e-9)) + 1;
    std::vector<Candidate> places[3];
    for (std::size_t k = 0; k < standing.size() && k < 3; ++k) {
        places[k] = Places(level.objects[standing[k]].position, options, others, hazards, targetRadius);
        for (Candidate& c : places[k]) {
            c.hit.assign(static_cast<std::size_t>(aims), 1);
            c.near.assign(static_cast<std::size_t>(aims), 1);
        }
    }
    std::vector<char> movingHit(static_cast<std::size_t>(aims), 1);
    const float reachSq = (options.reach + options.touchDistance) * (options.reach + options.touchDistance);
    const float hitSq = options.hitDistance * options.hitDistance;
    const float touchSq = options.touchDistance * options.touchDistance;
    std::vector<engine::Vec2> path;
    for (int d = -options.slackTicks; d <= options.slackTicks; ++d) {
        for (int i = 0; i < aims; ++i) {
            path.clear();
            play.BuildLevel(parked);
            const ShotResult shot = play.Fire({options.fireTick + d, options.aimFrom + i * options.angleStep}, &path);
            if (shot.targetsHit < movingTargets || (options.mustTeleport && shot.teleports == 0)) movingHit[i] = 0;
            for (std::size_t k = 0; k < standing.size() && k < 3; ++k) {
                const engine::Vec2 from = level.objects[standing[k]].position;
                std::vector<char> over(places[k].size(), 0), near(places[k].size(), 0);
                for (const engine::Vec2& p : path) {
                    const engine::Vec2 off = p - from;
                    if (off.x * off.x + off.y * off.y > reachSq) continue;
                    for (std::size_t j = 0; j < places[k].size(); ++j) {
                        if (over[j]) continue;
                        const engine::Vec2 e = p - places[k][j].at;
                        const float dSq = e.x * e.x + e.y * e.y;
                        if (dSq < touchSq) near[j] = 1;
                        if (dSq < hitSq) over[j] = 1;
                    }
                }
                for (std::size_t j = 0; j < places[k].size(); ++j) {
                    if (!over[j]) places[k][j].hit[i] = 0;
                    if (!near[j]) places[k][j].near[i] = 0;
                }
            }
        }
    }
    // The flights of the same aims without the lesson: which pass near each place.
    const int bareAims = options.withoutLesson ? aims : 0;
    if (options.withoutLesson) {
        LevelData bare = *options.withoutLesson;
        for (std::size_t i : standing) bare.objects[i].position = kOutOfReach;
        for (std::size_t k = 0; k < standing.size() && k < 3; ++k)
            for (Candidate& c : places[k]) c.bareNear.assign(static_cast<std::size_t>(bareAims), 0);
        for (int i = 0; i < bareAims; ++i) {
            path.clear();
            play.BuildLevel(bare);
            play.Fire({options.fireTick, options.aimFrom + i * options.angleStep}, &path);
            for (std::size_t k = 0; k < standing.size() && k < 3; ++k) {
                const engine::Vec2 from = level.objects[standing[k]].position;
                for (const engine::Vec2& p : path) {
                    const engine::Vec2 off = p - from;
                    if (off.x * off.x + off.y * off.y > reachSq) continue;
                    for (Candidate& c : places[k]) {
                        const engine::Vec2 e = p - c.at;
                        if (e.x * e.x + e.y * e.y < touchSq) c.bareNear[i] = 1;
                    }
                }
            }
        }
    }
    for (std::size_t k = 0; k < standing.size() && k < 3; ++k)
        for (Candidate& c : places[k]) {
            c.hitPrefix.assign(static_cast<std::size_t>(aims) + 1, 0);
            for (int i = 0; i < aims; ++i) c.hitPrefix[i + 1] = c.hitPrefix[i] + c.hit[i];
        }
    std::vector<int> movingPrefix(static_cast<std::size_t>(aims) + 1, 0);
    for (int i = 0; i < aims; ++i) movingPrefix[i + 1] = movingPrefix[i] + movingHit[i];

    // The window wanted, centred on each aim in turn: the nearest places that cover it (and, with a
    // widest window, give no more), the centre whose farthest move is least wins.
    const int wanted = std::max(1, static_cast<int>(std::ceil(options.window / options.angleStep - 1e-9)));
    const int most = options.widest > 0 ? static_cast<int>(std::floor(options.widest / options.angleStep + 1e-9)) : aims;
    const std::size_t count = std::min<std::size_t>(standing.size(), 3);
    float bestMoved = 1e9f;
    std::vector<const Candidate*> best;
    for (int from = 0; from + wanted <= aims; ++from) {
        const int to = from + wanted - 1;
        if (!AllOn(movingPrefix, from, to)) continue;
        std::vector<const Candidate*> chosen;
        long visits = 0;
        constexpr long kVisitsPerCentre = 20000;
        // Depth first over the targets, each trying its places nearest first.
        std::function<void(std::size_t, float)> choose = [&](std::size_t k, float moved) {
            if (k == count) {
                // The run of aims that may take all three, around the interval.
                auto on = [&](int i) {
                    if (!movingHit[i]) return false;
                    for (const Candidate* c : chosen)
                        if (!c->near[i]) return false;
                    return true;
                };
                int lo = from, hi = to;
                while (lo > 0 && on(lo - 1)) --lo;
                while (hi + 1 < aims && on(hi + 1)) ++hi;
                // Without the lesson, no aim of the window may come near every target.
                for (int i = lo; i <= hi && bareAims > 0; ++i) {
                    bool all = true;
                    for (const Candidate* c : chosen) all = all && c->bareNear[i];
                    if (all) return;
                }
                if (hi - lo + 1 > most) return;
                bestMoved = moved;
                best = chosen;
                return;
            }
            for (const Candidate& c : places[k]) {
                if (c.moved >= bestMoved || ++visits > kVisitsPerCentre) return;
                if (!AllOn(c.hitPrefix, from, to)) continue;
                bool apart = true;
                for (const Candidate* other : chosen) apart = apart && c.at.distance(other->at) >= options.targetSpacing;
                if (!apart) continue;
                chosen.push_back(&c);
                choose(k + 1, std::max(moved, c.moved));
                chosen.pop_back();
                if (options.widest <= 0 && best.size() == count && bestMoved <= std::max(moved, c.moved)) return;
            }
        };
        choose(0, 0);
    }
    if (best.empty()) return result;

    // The window the chosen places give.
    std::vector<bool> all(static_cast<std::size_t>(aims));
    for (int i = 0; i < aims; ++i) {
        bool on = movingHit[i];
        for (const Candidate* c : best) on = on && c->hit[i];
        all[i] = on;
    }
    int run = 0, longest = 0, middle = 0;
    for (int i = 0; i < aims; ++i) {
        run = all[i] ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            middle = i - run + 1 + (run - 1) / 2;
        }
    }
    result.found = true;
    result.window = longest * options.angleStep;
    result.centreAim = options.aimFrom + middle * options.angleStep;
    result.moved = bestMoved;
    for (const LevelObject& o : level.objects)
        if (o.kind == ObjectKind::Scored && o.species == physics::Species::Target) result.targets.push_back(o.position);
    std::size_t next = 0;
    for (std::size_t i = 0, t = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        if (o.kind != ObjectKind::Scored || o.species != physics::Species::Target) continue;
        if (IsStandingTarget(o) && next < best.size()) result.targets[t] = best[next++]->at;
        ++t;
    }
    return result;
}
