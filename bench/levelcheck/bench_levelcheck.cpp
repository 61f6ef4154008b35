// The level checker's throughput: world ticks per second on one core, as the auto-player runs
// them (a world step and the play scene's handling of its messages, per tick; no drawing).
// Each iteration builds the catalogue's heaviest level afresh through the play scene, waits for
// the earliest fire time and follows one shot to its end, as one try of the checker's search.
//
// It links the checker's library (morva_levelcheck), which the other benchmarks do not need, so it
// is built on its own rather than by the bench_*.cpp rule of this folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/HeaviestLevel.h"
#include "bench/WithCheckerEngine.h"
#include "tools/levelcheck/HeadlessPlay.h"

namespace {

// A fan of aims across the field: the tries of a coarse search.
constexpr double kAngles[] = {-30, -15, -5, 0, 5, 15, 30};

void BM_LevelCheck_HeaviestLevel(benchmark::State& state) {
    // Found once: Google Benchmark calls this function again for every run and repetition.
    static const bench::LevelAddress heaviest = bench::FindCostliestStepLevel();
    std::int64_t ticks = 0;
    {
        HeadlessPlay play;
        std::size_t next = 0;
        for (auto _ : state) {
            play.BuildCatalogueLevel(heaviest.chapter, heaviest.level);
            const PlannedShot shot{HeadlessPlay::kEarliestFireTick, kAngles[next++ % std::size(kAngles)]};
            ticks += shot.waitTicks + play.Fire(shot).ticks;
        }
    }
    state.SetLabel("level " + heaviest.name());
    state.counters["ticks_per_second"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["ticks_per_try"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_LevelCheck_HeaviestLevel)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithCheckerEngine(argc, argv, "bench_levelcheck"); }
