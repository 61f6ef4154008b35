// What a still screen costs: the game's CPU time per second of wall time while nothing on screen
// moves, against the same scene drawn every frame (the game's own --draw-every-frame). The game
// runs as a process in real time (a paced script, not --fast), its window on SDL's offscreen
// driver and its sound through SDL_mixer on the dummy driver, as in the start-up figure; the
// script brings it to the scene, lets it settle, and marks the measured stretch with two state
// dumps. The CPU time is every thread's (the logic thread and the sound's too) from the
// scheduler's counts in /proc, read when each dump appears.
//
//   BM_Idle_<Scene>_Still       the game as it ships: an unchanged frame is not drawn again;
//   BM_Idle_<Scene>_EveryFrame  the same run with every frame drawn.
// Each repetition is one run; run with --benchmark_enable_random_interleaving=true so that the
// two take turns. The time reported is the measured stretch's CPU milliseconds per second of wall
// time (also the counter cpu_per_second, in seconds per second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Launch.h"
#include "Spread.h"

namespace {

namespace fs = std::filesystem;

// Seconds measured, once the scene has settled.
constexpr double kMeasuredSeconds = 4;

struct StillScene {
    const char* name;
    const char* script;  // from the start to the scene, settled
};

// Design-unit taps, as a player would make them, on a fresh save.
const StillScene kScenes[] = {
    // Level 1-1 through its story, the shot not yet fired, then the pause menu.
    {"PausedLevel", "wait 1.5\ntap 830 150\nwait 1.5\ntap 300 270\nwait 1.5\ntap 180 395\nwait 2\ntap 480 270\n"
                    "wait 3.5\ntap 115 40\nwait 2\n"},
    {"HelpPage", "wait 1.5\ntap 56 137\nwait 2\n"},
    {"RecordsPage", "wait 1.5\ntap 125 60\nwait 2\n"},
    {"SettingsPage", "wait 1.5\ntap 215 110\nwait 2\n"},
};

bool WaitForFile(const fs::path& file, pid_t pid, std::chrono::seconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > until || !fs::exists("/proc/" + std::to_string(pid))) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void Idle(benchmark::State& state, const StillScene& scene, bool everyFrame) {
    if (!fs::exists(bench::GameExecutable())) {
        state.SkipWithError("no game built beside the benchmarks");
        return;
    }
    const std::string script = std::string(scene.script) + "state still.json\nwait " +
                               std::to_string(kMeasuredSeconds) + "\nstate done.json\nquit\n";
    bench::Workspace work(script);
    double cpuPerSecond = 0;
    for (auto _ : state) {
        work.ForgetSave();
        fs::remove(work.root / "still.json");
        fs::remove(work.root / "done.json");
        std::vector<std::string> words = {bench::GameExecutable().string(), "--data-dir", (work.root / "data").string(),
                                          "--script", (work.root / "script.txt").string()};
        if (everyFrame) words.push_back("--draw-every-frame");
        const pid_t pid = bench::Spawn(words, work, bench::WindowAndSoundDrivers());
        bool measured = WaitForFile(work.root / "still.json", pid, std::chrono::seconds(60));
        const double cpuStart = bench::CpuSecondsOf(pid);
        const auto wallStart = std::chrono::steady_clock::now();
        measured = measured && WaitForFile(work.root / "done.json", pid, std::chrono::seconds(60));
        const double cpu = bench::CpuSecondsOf(pid) - cpuStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const bench::RunResult run = bench::Wait(pid);
        if (!measured || !run.ok || work.Read("still.json").find("\"scene\"") == std::string::npos) {
            state.SkipWithError("the game did not reach the scene and quit");
            return;
        }
        cpuPerSecond = cpu / wall;
        state.SetIterationTime(cpu / wall);
    }
    state.counters["cpu_per_second"] = cpuPerSecond;
}

template <class Registered>
void OneRunEach(Registered* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Apply(AddSpread);
}

const bool registered = [] {
    for (const StillScene& scene : kScenes) {
        const std::string name = std::string("BM_Idle_") + scene.name;
        OneRunEach(benchmark::RegisterBenchmark((name + "_Still").c_str(),
                                                [&scene](benchmark::State& s) { Idle(s, scene, false); }));
        OneRunEach(benchmark::RegisterBenchmark((name + "_EveryFrame").c_str(),
                                                [&scene](benchmark::State& s) { Idle(s, scene, true); }));
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
