// One world step (physics::Sim().world->Step) of the catalogue's heaviest level with a shot in flight,
// against a bare Box2D world holding the same bodies and fixtures, stepped the same way. The
// game's step may cost at most 30 µs and at most 1.5 times the bare world's.
//
// Before every measured step the shot is put back to where it was just after its launch tick, so
// every step sees the same state. The level's orbits move static bodies each step; the bare world
// replays those moves from a recording, so the difference between the two is the game's own work
// (gravity, teleporters, contacts, messages, orbit arithmetic).
//
// Run with --benchmark_enable_random_interleaving=true (scripts/bench-report does) so that the
// repetitions of both alternate and share the machine's state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "bench/BareWorld.h"
#include "physics/Simulation.h"
#include "bench/HeaviestLevel.h"

namespace {

const bench::LevelAddress& Heaviest() {
    static const bench::LevelAddress address = bench::FindHeaviestLevel();
    return address;
}

void Describe(benchmark::State& state, int bodies) {
    state.SetLabel("level " + Heaviest().name());
    state.counters["bodies"] = bodies;
}

void BM_WorldStep_HeaviestLevel(benchmark::State& state) {
    bench::LevelWorld world(Heaviest());
    b2Body* shot = world.launchShot();
    if (!shot) {
        state.SkipWithError("the shot did not survive its launch tick");
        return;
    }
    const bench::ShotState launched(shot);
    for (auto _ : state) {
        launched.restore(shot);
        physics::Sim().world->Step(core::kStepSeconds);
        physics::Sim().messages.Clear();  // the play scene deletes what it handled
    }
    Describe(state, world.bodyCount());
}

// Ten seconds of orbit moves: long enough that the replay's wrap-around is rare.
constexpr int kRecordedSteps = 600;

void BM_BareWorld_HeaviestLevel(benchmark::State& state) {
    bench::LevelWorld level(Heaviest());
    b2Body* gameShot = level.launchShot();
    if (!gameShot) {
        state.SkipWithError("the shot did not survive its launch tick");
        return;
    }
    const bench::ShotState launched(gameShot);
    bench::BodyPairs pairs;
    std::unique_ptr<b2World> world = bench::BareCopy(&physics::Sim().world->Box2d(), pairs);
    b2Body* shot = bench::CopyOf(pairs, gameShot);

    // Where the game's orbits put each body that only the game moves, step by step.
    std::vector<std::pair<b2Body*, b2Body*>> moved;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(moved),
                 [](auto& p) { return p.first->GetType() != b2_dynamicBody; });
    std::vector<b2Transform> moves;
    moves.reserve(moved.size() * kRecordedSteps);
    for (int step = 0; step < kRecordedSteps; ++step) {
        launched.restore(gameShot);
        physics::Sim().world->Step(core::kStepSeconds);
        physics::Sim().messages.Clear();
        for (auto [game, copy] : moved) moves.push_back(game->GetTransform());
    }

    std::size_t next = 0;
    for (auto _ : state) {
        if (next == moves.size()) next = 0;
        for (auto [game, copy] : moved) {
            const b2Transform& t = moves[next++];
            copy->SetTransform(t.p, t.q.GetAngle());
        }
        launched.restore(shot);
        world->Step(core::kStepSeconds, World::kVelocityIterations, World::kPositionIterations);
    }
    Describe(state, world->GetBodyCount());
}

// Median with its spread: the smallest and largest repetition next to the mean and deviation.
void Spread(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

BENCHMARK(BM_WorldStep_HeaviestLevel)->Apply(Spread);
BENCHMARK(BM_BareWorld_HeaviestLevel)->Apply(Spread);

}  // namespace

BENCHMARK_MAIN();
