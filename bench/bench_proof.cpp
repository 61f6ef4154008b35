// The fast proof (levels/proof) against the level checker's full search (tools/levelcheck) on the
// same level, and the proof of every level at once.
//
//   BM_Proof_FirstVerdict     one core: a fresh proof until its first verdict (whether one shot
//                             wins, whether one takes three stars, the windows to 0.25°)
//   BM_Proof_Report           one core: a fresh proof to its end (the windows to the checker's
//                             0.05°, the timing slack, the recorded shot)
//   BM_Checker_Search         one core: the peer of both, the checker's search of the same level
//                             (levelcheck::SearchLevel with its default options, every aim at
//                             0.05° through the real play scene), which the proof's report must
//                             agree with
//   BM_Proof_AllLevels        every level of the catalogue proven to its report, one process per
//                             level and as many at once as there are cores: the wall time, and the
//                             processes' CPU seconds in all and per core
//
// The level is the one the checker spends most time on (tools/levelcheck/level-seconds.txt).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/WithCheckerEngine.h"
#include "core/GameState.h"
#include "levels/LevelCatalogue.h"
#include "levels/proof/LevelProof.h"
#include "tools/levelcheck/HeadlessPlay.h"
#include "tools/levelcheck/JobOrder.h"
#include "tools/levelcheck/ShotSearch.h"

namespace {

struct Address {
    int chapter = 0, level = 0;
    std::string Name() const { return std::to_string(chapter + 1) + "-" + std::to_string(level + 1); }
};

constexpr auto kSlice = std::chrono::milliseconds(5);

Address Heaviest() {
    static const Address heaviest = [] {
        Address most;
        double seconds = -1;
        for (const auto& [address, s] : levelcheck::ReadSeconds(MORVA_LEVEL_SECONDS))
            if (s > seconds) {
                seconds = s;
                most = {address.first, address.second};
            }
        return most;
    }();
    return heaviest;
}

void Label(benchmark::State& state, const Address& level, int shots) {
    state.SetLabel("level " + level.Name());
    state.counters["shots"] = shots;
}

void BM_Proof_FirstVerdict(benchmark::State& state) {
    const Address level = Heaviest();
    int shots = 0;
    for (auto _ : state) {
        LevelProof proof(*levels::FindLevel(level.chapter, level.level));
        // Short slices, so that the proof stops soon after its first verdict instead of going on
        // to its report.
        while (!proof.FirstVerdict()) proof.RunFor(kSlice);
        shots = proof.FirstVerdict()->shotsFired;
        benchmark::DoNotOptimize(proof.FirstVerdict()->threeStarWindow);
    }
    Label(state, level, shots);
}

void BM_Proof_Report(benchmark::State& state) {
    const Address level = Heaviest();
    int shots = 0;
    for (auto _ : state) {
        LevelProof proof(*levels::FindLevel(level.chapter, level.level));
        while (!proof.RunFor(std::chrono::hours(1))) {
        }
        shots = proof.Verdict()->shotsFired;
    }
    Label(state, level, shots);
}

void BM_Checker_Search(benchmark::State& state) {
    const Address level = Heaviest();
    int shots = 0;
    HeadlessPlay play;
    const LevelBuilder build = [level](HeadlessPlay& p) { p.BuildCatalogueLevel(level.chapter, level.level); };
    for (auto _ : state) {
        const LevelVerdict verdict =
            levelcheck::SearchLevel(play, *levels::FindLevel(level.chapter, level.level), build, SearchOptions{}, {});
        shots = verdict.shotsTried;
    }
    Label(state, level, shots);
}

void BM_Proof_AllLevels(benchmark::State& state) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The processes' CPU time besides the wall time: on a machine shared with other work the wall
    // time is the cores' share that was free, and CPU ÷ cores is what a free machine would take.
    auto childSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double cpuBefore = childSeconds();
    for (auto _ : state) {
        // The engine's nodes are one set per process, so each level is proven in a process of its
        // own (as the checker checks), the slowest first.
        std::vector<std::pair<int, int>> order;
        for (int c = 0; c < core::kChapterCount; ++c)
            for (int l = 0; l < core::kLevelsPerChapter; ++l) order.push_back({c, l});
        levelcheck::SlowestFirst(order, levelcheck::ReadSeconds(MORVA_LEVEL_SECONDS));
        std::size_t next = 0, running = 0;
        bool failed = false;
        while (next < order.size() || running > 0) {
            while (next < order.size() && running < cores) {
                const auto [chapter, level] = order[next++];
                const pid_t pid = fork();
                if (pid == 0) {
                    LevelProof proof(*levels::FindLevel(chapter, level));
                    while (!proof.RunFor(std::chrono::hours(1))) {
                    }
                    _exit(proof.Verdict() && proof.Verdict()->threeStars ? 0 : 1);
                }
                if (pid < 0) {
                    state.SkipWithError("fork failed");
                    return;
                }
                ++running;
            }
            int status = 0;
            if (wait(&status) > 0) {
                --running;
                failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            }
        }
        if (failed) state.SkipWithError("a level was not proven three-star");
    }
    state.counters["levels"] = core::kChapterCount * core::kLevelsPerChapter;
    state.counters["cpu_seconds"] = childSeconds() - cpuBefore;
    state.counters["cpu_seconds_per_core"] = (childSeconds() - cpuBefore) / cores;
    state.counters["processes_at_once"] = cores;
}

BENCHMARK(BM_Proof_FirstVerdict)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Proof_Report)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Checker_Search)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1)->UseRealTime();
BENCHMARK(BM_Proof_AllLevels)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithCheckerEngine(argc, argv, "bench_proof"); }
