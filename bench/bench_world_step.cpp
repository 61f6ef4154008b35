// The world step (World::Step) against its fair peer (bench/FairWorld.h): a bare Box2D world doing
// the same physical work and nothing more. Both are measured in one run, their repetitions
// interleaved (--benchmark_enable_random_interleaving=true, as scripts/bench-report runs it).
//
//   BM_Step_*_Heaviest     one tick of the catalogue's heaviest level (the costliest step, see
//                          bench/HeaviestLevel.h) with its shot in flight:
//                          the shot is fired from the cannon towards the middle of the field and
//                          flies on; when its flight ends the level is built again and the shot
//                          fired again, outside the timing.
//   BM_Flight_*_Heaviest   one whole flight of that shot, launch tick to its end (the shot gone
//                          or the level decided), the level built afresh outside the timing.
//   BM_Step_*_Mixed/N      one tick of a synthetic level of N bodies of every kind (N = 10, 100,
//                          1,000, 3,000), the same way: how the game's share grows with the world.
//
// A flight is the same in both worlds tick for tick: every benchmark checks once that the two
// flights take the same ticks and end at the same place, and fails when they do not; and every
// measured flight must take those ticks, or the benchmark fails (a side that skipped its launch
// push would otherwise be timed on another flight).
//
// bench_world_step_untimed is this program with Box2D's profile timers stubbed in both worlds
// (bench/StubbedBox2dTimers.cpp): the same comparison without the clock reads that Box2D adds to
// every step of either side.
//
// The counter heap_allocations_per_step counts the operator-new calls made inside the measured
// steps (this program replaces the global operator new to count them; Box2D's own allocator is
// not counted): the messages are kept by value in queues sized when a level opens, so a step of
// the game should allocate nothing once its queues have grown to the level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/FairWorld.h"
#include "bench/HeaviestLevel.h"
#include "bench/Spread.h"
#include "physics/Simulation.h"

namespace {
// Constant-initialised, so counting works from the first allocation of the program on.
constinit std::atomic<long> heapAllocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// Out of line, so that the compiler does not see malloc's block reach free through an inlined
// delete and warn of a mismatch that is not there.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

// No flight here is longer; a longer one ends the benchmark with an error.
constexpr int kMaxFlightTicks = 20000;

const bench::LevelAddress& Heaviest() {
    static const bench::LevelAddress address = bench::FindCostliestStepLevel();
    return address;
}

const LevelData& HeaviestRecord() { return *levels::FindLevel(Heaviest().chapter, Heaviest().level); }

// A synthetic level of about `bodies` bodies of every kind on a jittered grid around the middle
// of the field, spaced like the catalogue's levels: planets of three sizes, repelling planets,
// black holes, teleporters, targets, protected objects, weapons (one resting in the far end of
// each teleporter, touching it every tick); one planet in eight orbits a point and one protected
// object in four its planet. The cell of the cannon stays clear.
LevelData MixedLevel(int bodies) {
    LevelData level;
    level.losesWithoutProtected = false;
    std::mt19937 random(static_cast<unsigned>(bodies));
    std::uniform_real_distribution<float> jitter(-25.0f, 25.0f);
    const int side = std::max(3, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(bodies)))));
    constexpr float kSpacing = 130;  // pixels
    const engine::Vec2 origin{480 - kSpacing * (side - 1) / 2, 270 - kSpacing * (side - 1) / 2};
    int made = 0;
    for (int cell = 0; made < bodies; ++cell) {
        const engine::Vec2 at{origin.x + kSpacing * static_cast<float>(cell % side) + jitter(random),
                              origin.y + kSpacing * static_cast<float>(cell / side) + jitter(random)};
        if (std::abs(at.x - layout::kAimedShotStart.x) < kSpacing && std::abs(at.y - layout::kAimedShotStart.y) < kSpacing)
            continue;
        switch (cell % 10) {
            case 0:
            case 5: {
                LevelObject planet = levels::Planet(static_cast<std::uint8_t>(cell % 3), at, 3, 100);
                if (cell % 8 == 0) planet = planet.AroundPoint(at, 30, 0.01f, 0, true, false);
                level.objects.push_back(planet);
                break;
            }
            case 1: level.objects.push_back(levels::Target(at)); break;
            case 2: level.objects.push_back(levels::Weapon(at)); break;
            case 3: {
                LevelObject guarded = levels::Protected(at);
                if (cell % 4 == 3 && !level.objects.empty() && level.objects.back().kind == ObjectKind::Planet) {
                    guarded = guarded.Around(static_cast<int>(level.objects.size()) - 1, 44, 0.003f, 0, true, true);
                }
                level.objects.push_back(guarded);
                break;
            }
            case 4: level.objects.push_back(levels::RepellingPlanet(at, 3, 60)); break;
            case 6: level.objects.push_back(levels::BlackHole(at, 3, 350)); break;
            case 7: {
                // A weapon rests in the second end: it touches that end every tick.
                const engine::Vec2 exit{at.x + kSpacing / 2, at.y + kSpacing / 2};
                level.objects.push_back(levels::Teleporter(at, exit));
                level.objects.push_back(levels::Weapon(exit));
                made += 2;  // two ends and the weapon
                break;
            }
            case 8: level.objects.push_back(levels::Target(at)); break;
            case 9: level.objects.push_back(levels::Planet(1, at, 3, 120, GravityLaw::InverseDistance)); break;
        }
        ++made;
    }
    return level;
}

const LevelData& MixedRecord(int bodies) {
    static std::map<int, LevelData> made;
    auto it = made.find(bodies);
    if (it == made.end()) it = made.emplace(bodies, MixedLevel(bodies)).first;
    return it->second;
}

// The game's world of a level with its shot fired, and the fair copy of it, made side by side.
struct Pair {
    explicit Pair(const LevelData& level) : game(level) {
        game.fire();
        bare = std::make_unique<bench::FairBareWorld>(*physics::Sim().world, level, game.created());
    }
    bench::LevelWorld game;
    std::unique_ptr<bench::FairBareWorld> bare;
};

// The game's side of the measured work.
struct GameSide {
    explicit GameSide(const LevelData& level) : level(level) {}
    void build() {
        world.reset();
        world = std::make_unique<bench::LevelWorld>(level);
        world->fire();
    }
    // The launch tick: the step gives the fired shot its push.
    void launch() { step(); }
    void step() {
        physics::Sim().world->Step(core::kStepSeconds);
        bench::ForgetMessages();  // as the play scene does once it has shown them
    }
    bool flying() const { return physics::Sim().ShotInFlight() && !physics::Sim().world->isDecided; }
    int bodies() const { return physics::Sim().world->Box2d().GetBodyCount(); }
    const LevelData& level;
    std::unique_ptr<bench::LevelWorld> world;
};

// The bare side. The game's world it is copied from is built and dropped again at once.
struct BareSide {
    explicit BareSide(const LevelData& level) : level(level) {}
    void build() {
        bare.reset();
        Pair made(level);
        bare = std::move(made.bare);
    }
    // The launch tick: the shot's push, then the step.
    void launch() { bare->Launch(); }
    void step() { bare->Step(); }
    bool flying() const { return bare->ShotInFlight() && !bare->IsDecided(); }
    int bodies() const { return bare->BodyCount(); }
    const LevelData& level;
    std::unique_ptr<bench::FairBareWorld> bare;
};

#ifdef MORVA_BENCH_STUBBED_TIMERS
constexpr bool kTimersStubbed = true;
#else
constexpr bool kTimersStubbed = false;
#endif

// Both flights from the start, tick for tick: the same length and the same end, or an error. Also
// that Box2D's profile timers are what this program says (stubbed, or reading the clock) in both
// worlds: their steps' profile adds up to nothing exactly when they are stubbed.
std::string CheckSameFlight(const LevelData& level, int* ticks) {
    Pair pair(level);
    physics::Sim().world->Step(core::kStepSeconds);
    pair.bare->Launch();
    float gameProfile = 0, bareProfile = 0;
    int n = 0;
    for (; n < kMaxFlightTicks; ++n) {
        ShotSprite* shot = physics::Sim().ShotInFlight();
        const bool gameFlies = shot && !physics::Sim().world->isDecided;
        const bool bareFlies = pair.bare->ShotInFlight() && !pair.bare->IsDecided();
        if (gameFlies != bareFlies) return "the flights differ in length at tick " + std::to_string(n);
        if (!gameFlies) break;
        const b2Vec2 g = shot->GetBody()->GetPosition(), b = pair.bare->ShotPosition();
        if (g.x != b.x || g.y != b.y) return "the flights part at tick " + std::to_string(n);
        physics::Sim().world->Step(core::kStepSeconds);
        bench::ForgetMessages();
        pair.bare->Step();
        gameProfile += physics::Sim().world->Box2d().GetProfile().step;
        bareProfile += pair.bare->Profile().step;
    }
    if (n == kMaxFlightTicks) return "the flight does not end";
    if ((gameProfile == 0) != kTimersStubbed || (bareProfile == 0) != kTimersStubbed)
        return kTimersStubbed ? "Box2D's profile timers are not stubbed" : "Box2D's profile timers read nothing";
    *ticks = n;
    return {};
}

// The check once per level and process: every run of a benchmark function (Google Benchmark
// makes several for each repetition) would otherwise pay for it again.
std::string CheckedOnce(const LevelData& level, int* ticks) {
    struct Checked {
        std::string problem;
        int ticks = 0;
    };
    static std::map<const LevelData*, Checked> done;
    auto it = done.find(&level);
    if (it == done.end()) {
        Checked checked;
        checked.problem = CheckSameFlight(level, &checked.ticks);
        it = done.emplace(&level, checked).first;
    }
    *ticks = it->second.ticks;
    return it->second.problem;
}

long HeapAllocations() { return heapAllocations.load(std::memory_order_relaxed); }

template <class Side>
void Steps(benchmark::State& state, const LevelData& level, const std::string& label) {
    int flightTicks = 0;
    if (std::string problem = CheckedOnce(level, &flightTicks); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Side side(level);
    auto start = [&] {
        side.build();
        side.launch();
    };
    start();
    const int bodies = side.bodies();
    long allocations = 0;
    int flown = 0;  // ticks since the launch
    for (auto _ : state) {
        if (!side.flying() || flown > flightTicks) {
            state.PauseTiming();
            if (flown != flightTicks) {
                state.SkipWithError("a measured flight is not the flight both worlds were checked to fly");
                return;
            }
            start();
            flown = 0;
            state.ResumeTiming();
        }
        const long before = HeapAllocations();
        side.step();
        ++flown;
        allocations += HeapAllocations() - before;
    }
    state.SetLabel(label);
    state.counters["heap_allocations_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["bodies"] = bodies;
    state.counters["flight_ticks"] = flightTicks;
}

template <class Side>
void Flights(benchmark::State& state, const LevelData& level, const std::string& label) {
    int flightTicks = 0;
    if (std::string problem = CheckedOnce(level, &flightTicks); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Side side(level);
    long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        side.build();
        state.ResumeTiming();
        side.launch();
        int flown = 0;
        while (side.flying() && flown <= flightTicks) {
            side.step();
            ++flown;
        }
        ticks += flown;
        if (flown != flightTicks) {
            state.SkipWithError("a measured flight is not the flight both worlds were checked to fly");
            return;
        }
    }
    state.SetLabel(label);
    state.counters["flight_ticks"] = flightTicks;
    state.counters["ticks_per_flight"] = benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}

std::string HeaviestLabel() {
    return "level " + Heaviest().name() + (kTimersStubbed ? ", Box2D's timers stubbed" : "");
}

void BM_Step_Game_Heaviest(benchmark::State& state) { Steps<GameSide>(state, HeaviestRecord(), HeaviestLabel()); }
void BM_Step_Bare_Heaviest(benchmark::State& state) { Steps<BareSide>(state, HeaviestRecord(), HeaviestLabel()); }
void BM_Flight_Game_Heaviest(benchmark::State& state) { Flights<GameSide>(state, HeaviestRecord(), HeaviestLabel()); }
void BM_Flight_Bare_Heaviest(benchmark::State& state) { Flights<BareSide>(state, HeaviestRecord(), HeaviestLabel()); }

void BM_Step_Game_Mixed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Steps<GameSide>(state, MixedRecord(n), std::to_string(n) + " mixed bodies");
}
void BM_Step_Bare_Mixed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Steps<BareSide>(state, MixedRecord(n), std::to_string(n) + " mixed bodies");
}

// Median with its spread: the smallest and largest repetition next to the mean and deviation.
void Spread(benchmark::internal::Benchmark* b, int repetitions) {
    b->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Apply(AddSpread);
}

void Sizes(benchmark::internal::Benchmark* b) {
    Spread(b->Unit(benchmark::kMicrosecond)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->MinTime(0.2), 9);
}

BENCHMARK(BM_Step_Game_Heaviest)->Apply([](auto* b) { Spread(b->Unit(benchmark::kMicrosecond)->MinTime(0.2), 11); });
BENCHMARK(BM_Step_Bare_Heaviest)->Apply([](auto* b) { Spread(b->Unit(benchmark::kMicrosecond)->MinTime(0.2), 11); });
BENCHMARK(BM_Flight_Game_Heaviest)->Apply([](auto* b) { Spread(b->Unit(benchmark::kMillisecond)->MinTime(0.2), 11); });
BENCHMARK(BM_Flight_Bare_Heaviest)->Apply([](auto* b) { Spread(b->Unit(benchmark::kMillisecond)->MinTime(0.2), 11); });
BENCHMARK(BM_Step_Game_Mixed)->Apply(Sizes);
BENCHMARK(BM_Step_Bare_Mixed)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
