// Peak memory of a scripted minute of play, against bare programs holding the same pictures and
// sounds. The game runs as a process with its window on SDL's offscreen driver and its sound
// on SDL's dummy driver, on a fresh save: level 1-1 through its story, five shots,
// a restart, the pause menu and back, the last shot flown out (the fast scripted run: the same
// frames and ticks on every run, at the speed the machine allows). Its state dump in play names
// every picture it holds and every sound it loaded.
//
// The peer (bench/gl_floor) opens the same window and GLES2 context, uploads blank pictures of
// the same sizes, opens SDL's sound device with the game's parameters, decodes the same effects
// into the device's format, streams the same music, and draws every picture each frame for a
// second and a half, each frame waited for as the game's window waits. Each repetition is one
// run; run with --benchmark_enable_random_interleaving=true so that the two take turns. The counter peak_MB is the run's peak resident set (wait4).
//
// The denser picture sets: BM_PlayMemory_GameInSet/S plays the same minute in a frame that takes
// set S (1920 x 1080 for 2x, 2880 x 1620 for 3x), against BM_PlayMemory_BareInSet/S, the peer
// with a window of that frame's size holding that run's pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Launch.h"
#include "Spread.h"

namespace {

namespace fs = std::filesystem;

std::string PlayScript() {
    std::string script =
        "wait 1.5\ntap 830 150\nwait 1.5\ntap 300 270\nwait 1.5\ntap 180 395\nwait 2\ntap 480 270\nwait 3.5\n"
        "state play.json\n";
    const int aims[][2] = {{700, 300}, {800, 200}, {650, 420}, {900, 270}};
    for (const auto& aim : aims) {
        const std::string to = std::to_string(aim[0]) + " " + std::to_string(aim[1]);
        script += "down 500 270\nframes 4\nmove " + to + "\nframes 4\nup " + to + "\nwait 6\n";
    }
    return script + "tap 45 40\nwait 3.5\ntap 115 40\nwait 0.6\ntap 480 156.6\nwait 0.6\n"
                    "down 500 270\nframes 4\nup 760 330\nwait 20\nquit\n";
}

// What the game held in play, read from its state dump.
struct HeldInPlay {
    std::vector<std::string> pictureSizes;  // "WIDTHxHEIGHT"
    std::vector<std::string> effects;       // every effect file loaded, once
    std::string music;                      // the music playing at the dump
    bool inPlay = false;
};

HeldInPlay ReadHeld(const std::string& dump) {
    HeldInPlay held;
    held.inPlay = std::regex_search(dump, std::regex("\"scene\":\\s*7,"));
    const auto pictures = dump.find("\"texturePictures\"");
    if (pictures != std::string::npos) {
        const std::regex size("\"width\":\\s*(\\d+),\\s*\"height\":\\s*(\\d+)");
        const std::string tail = dump.substr(pictures);
        for (std::sregex_iterator it(tail.begin(), tail.end(), size), end; it != end; ++it)
            held.pictureSizes.push_back((*it)[1].str() + "x" + (*it)[2].str());
    }
    const std::regex call("\"(preloadEffect|playEffect|playBackgroundMusic) ([^\" ]+)[^\"]*\"");
    for (std::sregex_iterator it(dump.begin(), dump.end(), call), end; it != end; ++it) {
        const std::string what = (*it)[1].str(), file = (*it)[2].str();
        if (what == "playBackgroundMusic") held.music = file;
        else if (std::find(held.effects.begin(), held.effects.end(), file) == held.effects.end())
            held.effects.push_back(file);
    }
    return held;
}

// The frame size that takes picture set `set` (1x: the design's own).
std::string FrameForSet(int set) { return std::to_string(960 * set) + "x" + std::to_string(540 * set); }

// One minute of play on a fresh save in a frame that takes picture set `set`; what it held is
// kept for the peers.
bool PlayOneMinute(const bench::Workspace& work, long* peakKilobytes, HeldInPlay* held, int set = 1) {
    work.ForgetSave();
    std::vector<std::string> command = work.GameCommand(bench::GameExecutable());
    if (set != 1) command.insert(command.end(), {"--size", FrameForSet(set)});
    const bench::RunResult run = bench::Run(command, work, bench::WindowAndSoundDrivers());
    *held = ReadHeld(work.Read("play.json"));
    *peakKilobytes = run.peakKilobytes;
    return run.ok && held->inPlay && !held->pictureSizes.empty() && !held->music.empty();
}

// The game's held pictures and sounds in a set, from its first run (every run holds the same).
const HeldInPlay& GameHeld(int set = 1) {
    static HeldInPlay held[4];
    static bool found[4] = {};
    if (!found[set]) {
        found[set] = true;
        bench::Workspace work(PlayScript());
        long ignored = 0;
        if (!PlayOneMinute(work, &ignored, &held[set], set)) held[set] = {};
    }
    return held[set];
}

void PlayGame(benchmark::State& state, int set) {
    if (!fs::exists(bench::GameExecutable())) {
        state.SkipWithError("no game built beside the benchmarks");
        return;
    }
    bench::Workspace work(PlayScript());
    long peak = 0;
    HeldInPlay held;
    for (auto _ : state) {
        if (!PlayOneMinute(work, &peak, &held, set)) {
            state.SkipWithError("the minute of play did not run to its end in the play scene");
            return;
        }
    }
    if (held.pictureSizes != GameHeld(set).pictureSizes || held.effects != GameHeld(set).effects) {
        state.SkipWithError("this run held other pictures or sounds than the first: the peers would not match");
        return;
    }
    state.counters["peak_MB"] = double(peak) / 1024;
    state.counters["pictures"] = double(held.pictureSizes.size());
    state.counters["sounds"] = double(held.effects.size());
}

void BM_PlayMemory_Game(benchmark::State& state) { PlayGame(state, 1); }
void BM_PlayMemory_GameInSet(benchmark::State& state) { PlayGame(state, int(state.range(0))); }

void RunPeer(benchmark::State& state, const fs::path& program, int set = 1) {
    const HeldInPlay& held = GameHeld(set);
    if (held.pictureSizes.empty()) {
        state.SkipWithError("the game's minute of play did not run, so there is nothing to hold");
        return;
    }
    std::vector<std::string> words = {program.string(), "--window", FrameForSet(set), "--music", held.music};
    for (const std::string& effect : held.effects) {
        words.push_back("--sound");
        words.push_back(effect);
    }
    words.insert(words.end(), held.pictureSizes.begin(), held.pictureSizes.end());
    bench::Workspace work("");
    long peak = 0;
    for (auto _ : state) {
        const bench::RunResult run = bench::Run(words, work, bench::WindowAndSoundDrivers());
        if (!run.ok) {
            state.SkipWithError("the bare program did not run");
            return;
        }
        peak = run.peakKilobytes;
    }
    state.counters["peak_MB"] = double(peak) / 1024;
}

void BM_PlayMemory_Bare(benchmark::State& state) { RunPeer(state, bench::BareProgram()); }
void BM_PlayMemory_BareInSet(benchmark::State& state) {
    RunPeer(state, bench::BareProgram(), int(state.range(0)));
}

template <class Registered>
void OneRunEach(Registered* benchmark) {
    benchmark->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Apply(AddSpread);
}

const bool registered = [] {
    OneRunEach(benchmark::RegisterBenchmark("BM_PlayMemory_Game", BM_PlayMemory_Game));
    OneRunEach(benchmark::RegisterBenchmark("BM_PlayMemory_Bare", BM_PlayMemory_Bare));
    OneRunEach(benchmark::RegisterBenchmark("BM_PlayMemory_GameInSet", BM_PlayMemory_GameInSet)->Arg(2)->Arg(3));
    OneRunEach(benchmark::RegisterBenchmark("BM_PlayMemory_BareInSet", BM_PlayMemory_BareInSet)->Arg(2)->Arg(3));
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
