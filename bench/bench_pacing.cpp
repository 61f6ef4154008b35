// Frame pacing under load: how evenly the game's play frames reach the screen while the machine is
// busy, against the bare program's (bench_gl_floor --paced) under the same load in the same run.
//
// The load is fixed: two processes that spin without end, each pinned to one of two CPUs, and the
// program measured pinned to the same two CPUs (its every thread: the logic thread, the sound's
// and the GL driver's workers too). So the figure does not depend on what else the shared machine
// runs, and the two sides see the same competition.
//
// Both sides are measured at the same call from outside: bench/frame_clock, preloaded, notes the
// time of every SDL_GL_SwapWindow. The game runs in real time (a paced script, not --fast), its
// window on SDL's offscreen driver and its sound through its own mixer on the dummy driver: level 1-1
// on a fresh save, a shot fired, then eight seconds between two state dumps, every one of those
// frames drawn (the level's light and rings move). The peer opens the same window and GLES2
// context, loads the sounds the game holds in play (read from its state dump), streams the same
// music, and draws the quad area of the game's frame (kPeerScreens) each frame, sleeping to the
// next 60 Hz deadline as the game's frame pacer does; its first second is left out.
//
//   BM_Pacing_Game_Loaded  the game's play frames;
//   BM_Pacing_Bare_Loaded  the bare program's.
// The time reported is the 99th percentile of the time from one frame to the next (counters:
// p50_ms, p99_ms, max_ms and frames; late_wake_p99_ms and work_p99_ms say where a late frame's
// time went: waking late from the pacing sleep, or the frame's own work from waking to the swap). Each repetition is one run; run with
// --benchmark_enable_random_interleaving=true so that the two take turns.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "FrameClock.h"
#include "Launch.h"
#include "ProcessRuns.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC, as the frame clock notes

constexpr double kMeasuredSeconds = 8;
constexpr int kBareFrames = 60 + int(kMeasuredSeconds * 60);
constexpr int kLoadedCpus = 2;
// The game's frame on 1-1 draws about 2.1 windows of quads: the background, the turning light
// (1024 units square, over most of the window) and 0.17 of rings, bodies, HUD and trail (summed
// from the null renderer's geometry). The peer draws a window-sized picture twice over the window.
constexpr int kPeerScreens = 2;

// The last two CPUs this process may run on.
cpu_set_t LoadedCpus() {
    cpu_set_t allowed, chosen;
    sched_getaffinity(0, sizeof allowed, &allowed);
    CPU_ZERO(&chosen);
    int taken = 0;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && taken < kLoadedCpus; --cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    return chosen;
}

// The background job: one spinning process on each loaded CPU, for as long as it is held.
class SpinningLoad {
public:
    SpinningLoad() {
        const cpu_set_t cpus = LoadedCpus();
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (!CPU_ISSET(cpu, &cpus)) continue;
            const pid_t pid = fork();
            if (pid == 0) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                sched_setaffinity(0, sizeof one, &one);
                volatile unsigned long spin = 0;
                for (;;) spin = spin + 1;
            }
            if (pid > 0) spinners_.push_back(pid);
        }
    }
    ~SpinningLoad() {
        for (pid_t pid : spinners_) {
            kill(pid, SIGKILL);
            bench::Wait(pid);
        }
    }
    SpinningLoad(const SpinningLoad&) = delete;
    SpinningLoad& operator=(const SpinningLoad&) = delete;

private:
    std::vector<pid_t> spinners_;
};

// Spawns `words` on the loaded CPUs (the child and every thread it starts inherit them), with the
// frame clock preloaded and writing to `times`.
pid_t SpawnOnLoadedCpus(const std::vector<std::string>& words, const bench::Workspace& work, const fs::path& times) {
    cpu_set_t mine;
    sched_getaffinity(0, sizeof mine, &mine);
    const cpu_set_t loaded = LoadedCpus();
    sched_setaffinity(0, sizeof loaded, &loaded);
    std::vector<std::string> environment = bench::WindowAndSoundDrivers();
    for (std::string& setting : bench::FrameClockEnvironment(times)) environment.push_back(setting);
    const pid_t pid = bench::Spawn(words, work, environment);
    sched_setaffinity(0, sizeof mine, &mine);
    return pid;
}

struct Pacing {
    // Seconds: from one frame to the next (median, 99th percentile, longest); how late the main
    // thread woke from its pacing sleep, and from waking to handing the frame over (99th
    // percentile of each): where a late frame's time went.
    double p50 = 0, p99 = 0, max = 0, lateWakeP99 = 0, workP99 = 0;
    std::size_t frames = 0;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::size_t(p * double(values.size() - 1) + 0.5)];
}

// What the frame clock noted from `from` to `to` (nanoseconds, monotonic).
Pacing PacingOf(const fs::path& notes, long long from, long long to) {
    std::vector<long long> swaps;
    std::vector<double> lateWakes, work;
    long long woke = 0;
    for (const bench::FrameClockNote& note : bench::ReadFrameClock(notes)) {
        if (note.at < from || note.at > to) continue;
        if (!note.isSwap) {
            lateWakes.push_back(double(note.at - note.due) * 1e-9);
            woke = note.at;
            continue;
        }
        // A frame begins when its pacing sleep ends, or at once after the last frame when it
        // was already due and there was no sleep.
        const long long began = std::max(woke, swaps.empty() ? 0 : swaps.back());
        if (began) work.push_back(double(note.at - began) * 1e-9);
        swaps.push_back(note.at);
    }
    Pacing pacing;
    if (swaps.size() < 2) return pacing;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < swaps.size(); ++i) gaps.push_back(double(swaps[i] - swaps[i - 1]) * 1e-9);
    pacing.p50 = Percentile(gaps, 0.50);
    pacing.p99 = Percentile(gaps, 0.99);
    pacing.max = *std::max_element(gaps.begin(), gaps.end());
    pacing.lateWakeP99 = Percentile(lateWakes, 0.99);
    pacing.workP99 = Percentile(work, 0.99);
    pacing.frames = swaps.size();
    return pacing;
}

void Report(benchmark::State& state, const Pacing& pacing) {
    state.counters["p50_ms"] = pacing.p50 * 1e3;
    state.counters["p99_ms"] = pacing.p99 * 1e3;
    state.counters["max_ms"] = pacing.max * 1e3;
    state.counters["late_wake_p99_ms"] = pacing.lateWakeP99 * 1e3;
    state.counters["work_p99_ms"] = pacing.workP99 * 1e3;
    state.counters["frames"] = double(pacing.frames);
}

// To level 1-1 on a fresh save, a shot fired across the field, then the measured stretch.
std::string PlayScript() {
    return "wait 1.5\ntap 830 150\nwait 1.5\ntap 300 270\nwait 1.5\ntap 180 395\nwait 2\ntap 480 270\nwait 3.5\n"
           "down 500 270\nframes 4\nup 760 330\nwait 0.5\nstate start.json\nwait " +
           std::to_string(kMeasuredSeconds) + "\nstate end.json\nquit\n";
}

// The sounds the game holds in play and the music it streams, from its state dump, for the peer.
std::vector<std::string> SoundArguments(const std::string& dump) {
    std::vector<std::string> words;
    const std::regex call("\"(preloadEffect|playEffect|playBackgroundMusic) ([^\" ]+)[^\"]*\"");
    std::vector<std::string> effects;
    for (std::sregex_iterator it(dump.begin(), dump.end(), call), end; it != end; ++it) {
        const std::string what = (*it)[1].str(), file = (*it)[2].str();
        if (what == "playBackgroundMusic") words.insert(words.end(), {"--music", file});
        else if (std::find(effects.begin(), effects.end(), file) == effects.end()) effects.push_back(file);
    }
    for (const std::string& effect : effects) words.insert(words.end(), {"--sound", effect});
    return words;
}

// The peer's sounds: what the game holds in play, from one fast scripted run of the game to the
// level (every run holds the same).
const std::vector<std::string>& SoundsInPlay() {
    static const std::vector<std::string> held = [] {
        bench::Workspace work(PlayScript());
        if (!bench::Run(work.GameCommand(bench::GameExecutable()), work, bench::WindowAndSoundDrivers()).ok) {
            return std::vector<std::string>{};
        }
        return SoundArguments(work.Read("start.json"));
    }();
    return held;
}

void BM_Pacing_Game_Loaded(benchmark::State& state) {
    if (!fs::exists(bench::GameExecutable()) || !fs::exists(bench::FrameClockLibrary())) {
        state.SkipWithError("no game or frame clock built beside the benchmarks");
        return;
    }
    bench::Workspace work(PlayScript());
    const fs::path times = work.root / "frames.txt";
    Pacing pacing;
    for (auto _ : state) {
        work.ForgetSave();
        fs::remove(work.root / "start.json");
        fs::remove(work.root / "end.json");
        const std::vector<std::string> words = {bench::GameExecutable().string(), "--data-dir",
                                                (work.root / "data").string(), "--script",
                                                (work.root / "script.txt").string()};
        SpinningLoad load;
        const pid_t pid = SpawnOnLoadedCpus(words, work, times);
        bool measured = bench::WaitForFile(work.root / "start.json", pid, std::chrono::seconds(120));
        const long long from = bench::Nanoseconds(Clock::now());
        measured = measured && bench::WaitForFile(work.root / "end.json", pid, std::chrono::seconds(60));
        const long long to = bench::Nanoseconds(Clock::now());
        const bench::RunResult run = bench::Wait(pid);
        const std::string dump = work.Read("start.json");
        if (!measured || !run.ok || dump.find("\"scene\": 7,") == std::string::npos) {
            state.SkipWithError("the game did not reach the level and quit");
            return;
        }
        pacing = PacingOf(times, from, to);
        state.SetIterationTime(pacing.p99);
    }
    Report(state, pacing);
}

void BM_Pacing_Bare_Loaded(benchmark::State& state) {
    if (SoundsInPlay().empty()) {
        state.SkipWithError("the game's run to the level did not dump what it holds");
        return;
    }
    bench::Workspace work("");
    const fs::path times = work.root / "frames.txt";
    Pacing pacing;
    for (auto _ : state) {
        std::vector<std::string> words = {bench::BareProgram().string(), "--paced", "--frames",
                                          std::to_string(kBareFrames), "--screens", std::to_string(kPeerScreens),
                                          "960x540"};
        words.insert(words.end(), SoundsInPlay().begin(), SoundsInPlay().end());
        SpinningLoad load;
        const bench::RunResult run = bench::Wait(SpawnOnLoadedCpus(words, work, times));
        if (!run.ok) {
            state.SkipWithError("the bare program did not run");
            return;
        }
        // Its first second (the window, the sounds, the first frames) is left out.
        long long first = 0;
        for (const bench::FrameClockNote& note : bench::ReadFrameClock(times))
            if (note.isSwap) {
                first = note.at;
                break;
            }
        pacing = PacingOf(times, first + 1'000'000'000LL, bench::Nanoseconds(Clock::now()));
        state.SetIterationTime(pacing.p99);
    }
    Report(state, pacing);
}

const bool registered = [] {
    bench::OneRunEach(benchmark::RegisterBenchmark("BM_Pacing_Game_Loaded", BM_Pacing_Game_Loaded));
    bench::OneRunEach(benchmark::RegisterBenchmark("BM_Pacing_Bare_Loaded", BM_Pacing_Bare_Loaded));
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
