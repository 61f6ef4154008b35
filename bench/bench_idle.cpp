// What a still screen costs: the game's CPU time per second of wall time while nothing on screen
// moves, against the same scene drawn every frame (the game's own --draw-every-frame). The game
// runs as a process in real time (a paced script, not --fast), its window on SDL's offscreen
// driver and its sound through its own mixer on the dummy driver, as in the start-up figure; the
// script brings it to the scene, lets it settle, and marks the measured stretch with two state
// dumps. The CPU time is every thread's (the logic thread and the sound's too) from the
// scheduler's counts in /proc, read when each dump appears.
//
//   BM_Idle_<Scene>_Still       the game as it ships: an unchanged frame is not drawn again;
//   BM_Idle_<Scene>_EveryFrame  the same run with every frame drawn.
// Each repetition is one run; run with --benchmark_enable_random_interleaving=true so that the
// two take turns. The time reported is the measured stretch's CPU milliseconds per second of wall
// time (also the counter cpu_per_second, in seconds per second). The counter touch_to_frame_ms
// (the pause menu's Continue, the won summary's Next level) is how soon the frame answering the touch
// reaches the screen after the measured stretch (bench/frame_clock notes the frames): a still
// screen must answer no later than one drawn every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "FrameClock.h"
#include "Launch.h"
#include "ProcessRuns.h"

namespace {

namespace fs = std::filesystem;

// Seconds measured, once the scene has settled.
constexpr double kMeasuredSeconds = 4;

struct StillScene {
    std::string name;
    std::string script;  // from the start to the scene, settled
    // What the player does next, answered by a changed picture in the very next frame; empty
    // where the answer is a fade, whose first frame shows the picture as it was (so the first
    // frame drawn after it says nothing about how soon the touch was answered).
    std::string touch;
};

// Level 1-1 through its story, on a fresh save, the shot not yet fired.
const std::string kToLevelOne =
    "wait 1.5\ntap 830 150\nwait 1.5\ntap 300 270\nwait 1.5\ntap 180 395\nwait 2\ntap 480 270\nwait 3.5\n";

// The shot that wins 1-1, aimed by keys at the third speed, flown until the level is decided.
std::string WinningShot() {
    std::string keys = "tap 185 40\ntap 185 40\n";
    for (int i = 0; i < 15; ++i) keys += "key shift+up\n";
    for (int i = 0; i < 9; ++i) keys += "key up\n";
    return keys + "key space\nticks 100000\n";
}

// Design-unit taps and keys, as a player would make them.
const StillScene kScenes[] = {
    {"PausedLevel", kToLevelOne + "tap 115 40\nwait 2\n", "down 480 156.6\nup 480 156.6\n"},  // Continue
    // The summary's 1.8 s wait and its animations (5.1 s at most) over.
    {"Summary", kToLevelOne + WinningShot() + "wait 8\n", "down 943 11\nup 943 11\n"},  // Next level
    {"HelpPage", "wait 1.5\ntap 56 137\nwait 2\n", ""},
    {"RecordsPage", "wait 1.5\ntap 125 60\nwait 2\n", ""},
    {"SettingsPage", "wait 1.5\ntap 215 110\nwait 2\n", ""},
};

// Seconds from `seen` (when the benchmark saw the last dump) to the first frame handed to the
// screen after it, from the frame clock's notes: the frame that answers the touch.
std::optional<double> FirstSwapAfter(const fs::path& notes, std::chrono::steady_clock::time_point seen) {
    const long long from = bench::Nanoseconds(seen);
    for (const bench::FrameClockNote& note : bench::ReadFrameClock(notes))
        if (note.isSwap && note.at >= from) return double(note.at - from) * 1e-9;
    return std::nullopt;
}

void Idle(benchmark::State& state, const StillScene& scene, bool everyFrame) {
    if (!fs::exists(bench::GameExecutable())) {
        state.SkipWithError("no game built beside the benchmarks");
        return;
    }
    // The last dump is written between two frames; the touch is answered in the frame after it.
    const std::string script = scene.script + "state still.json\nwait " + std::to_string(kMeasuredSeconds) +
                               "\nstate done.json\n" + scene.touch + "frames 2\nquit\n";
    bench::Workspace work(script);
    double cpuPerSecond = 0;
    std::vector<double> answers;  // of this repetition's one run
    std::vector<std::string> environment = bench::WindowAndSoundDrivers();
    for (std::string& setting : bench::FrameClockEnvironment(work.root / "frames.txt")) environment.push_back(setting);
    for (auto _ : state) {
        work.ForgetSave();
        fs::remove(work.root / "still.json");
        fs::remove(work.root / "done.json");
        std::vector<std::string> words = {bench::GameExecutable().string(), "--data-dir", (work.root / "data").string(),
                                          "--script", (work.root / "script.txt").string()};
        if (everyFrame) words.push_back("--draw-every-frame");
        const pid_t pid = bench::Spawn(words, work, environment);
        bool measured = bench::WaitForFile(work.root / "still.json", pid, std::chrono::seconds(60));
        const double cpuStart = bench::CpuSecondsOf(pid);
        const auto wallStart = std::chrono::steady_clock::now();
        measured = measured && bench::WaitForFile(work.root / "done.json", pid, std::chrono::seconds(60));
        const double cpu = bench::CpuSecondsOf(pid) - cpuStart;
        const auto doneSeen = std::chrono::steady_clock::now();
        const double wall = std::chrono::duration<double>(doneSeen - wallStart).count();
        const bench::RunResult run = bench::Wait(pid);
        if (!measured || !run.ok || work.Read("still.json").find("\"scene\"") == std::string::npos) {
            state.SkipWithError("the game did not reach the scene and quit");
            return;
        }
        cpuPerSecond = cpu / wall;
        state.SetIterationTime(cpu / wall);
        if (scene.touch.empty()) continue;
        const std::optional<double> answer = FirstSwapAfter(work.root / "frames.txt", doneSeen);
        if (!answer) {
            state.SkipWithError("no frame answered the touch");
            return;
        }
        answers.push_back(*answer);
    }
    state.counters["cpu_per_second"] = cpuPerSecond;
    if (!answers.empty()) state.counters["touch_to_frame_ms"] = 1e3 * answers.front();
}

const bool registered = [] {
    for (const StillScene& scene : kScenes) {
        const std::string name = "BM_Idle_" + scene.name;
        bench::OneRunEach(benchmark::RegisterBenchmark((name + "_Still").c_str(),
                                                [&scene](benchmark::State& s) { Idle(s, scene, false); }));
        bench::OneRunEach(benchmark::RegisterBenchmark((name + "_EveryFrame").c_str(),
                                                [&scene](benchmark::State& s) { Idle(s, scene, true); }));
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
