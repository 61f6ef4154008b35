// Start-up of the desktop game, launched as a process, run to its first main-menu frame and told
// to quit, timed on the wall clock from launch to exit. The whole run is measured, shutdown
// included, so the figure bounds the start-up from above.
//
//   BM_Startup_Game_AudioAndWindow   the game with its window (SDL's offscreen driver) and sound
//                                    (SDL's dummy driver), against
//   BM_Startup_Bare_AudioAndWindow   bench_gl_floor doing the work the game's first frame needs of
//                                    SDL, GLES2 and the sound device, and nothing more: the same
//                                    window, music, effects and pictures (run interleaved);
//   BM_Startup_ToFirstMainMenuFrame  the game headless (recorded sound), with its peak memory;
//   BM_Startup_DecodeEveryPicture    decoding all the game's pictures, which start-up does not do;
//   BM_Startup_GameInSet/S           the game with window and sound in a frame that takes picture
//                                    set S (960 x 540, 1920 x 1080, 2880 x 1620), against
//   BM_Startup_BareInSet/S           bench_gl_floor with a window of that size, the same sounds and
//                                    the pictures the game held at that first frame.
//
// Pinned to fewer cores, the benchmark's children are too: `taskset -c 0 bench_startup` measures
// both on one core.
//
// The game is found next to this program's build (../app/morva) or at $MORVA_EXE.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "Launch.h"
#include "Spread.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "engine/render/ImageCodec.h"

namespace {

namespace fs = std::filesystem;
using bench::Run;
using bench::RunResult;
using bench::Workspace;

constexpr const char* kFirstFrameScript = "frames 1\nstate state.json\nquit\n";
// The timed runs write no state dump: that is the benchmark's check, not the game's work.
constexpr const char* kQuitAfterFirstFrame = "frames 1\nquit\n";

// The frame size that takes picture set `set`.
std::string FrameForSet(int set) { return std::to_string(960 * set) + "x" + std::to_string(540 * set); }

RunResult RunGame(const fs::path& game, const Workspace& work, bool headless = true, int set = 1) {
    std::vector<std::string> words = work.GameCommand(game);
    if (set != 1) words.insert(words.end(), {"--size", FrameForSet(set)});
    if (headless) {
        words.insert(words.begin() + 1, "--headless");
        return Run(words, work);
    }
    return Run(words, work, bench::WindowAndSoundDrivers());
}

// True when the dump the run wrote says the main menu (scene 1) was showing.
bool ReachedMainMenu(const Workspace& work) {
    const std::string text = work.Read("state.json");
    return text.find("\"scene\": 1,") != std::string::npos || text.find("\"scene\":1,") != std::string::npos;
}

void BM_Startup_ToFirstMainMenuFrame(benchmark::State& state) {
    const fs::path game = bench::GameExecutable();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game at " + game.string()).c_str());
        return;
    }
    Workspace work(kFirstFrameScript);
    long peak = 0;
    for (auto _ : state) {
        const RunResult run = RunGame(game, work);
        if (!run.ok) {
            state.SkipWithError("the game did not start and quit cleanly");
            return;
        }
        peak = std::max(peak, run.peakKilobytes);
    }
    if (!ReachedMainMenu(work)) {
        state.SkipWithError("the first frame was not the main menu");
        return;
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024;
}

// The game with its real window and sound, in a frame that takes picture set `set`, to its first
// main-menu frame and out.
void RunGameWithWindow(benchmark::State& state, int set) {
    const fs::path game = bench::GameExecutable();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game at " + game.string()).c_str());
        return;
    }
    Workspace check(kFirstFrameScript);
    if (!RunGame(game, check, false, set).ok || !ReachedMainMenu(check)) {
        state.SkipWithError("the first frame was not the main menu");
        return;
    }
    // Every timed run finds the save the first run wrote, as a player's second start does.
    Workspace work(kQuitAfterFirstFrame);
    RunGame(game, work, false, set);
    for (auto _ : state) {
        if (!RunGame(game, work, false, set).ok) {
            state.SkipWithError("the game did not start and quit cleanly");
            return;
        }
    }
}

void BM_Startup_Game_AudioAndWindow(benchmark::State& state) { RunGameWithWindow(state, 1); }

// The files (under the assets folder) of the pictures the game holds at its first main-menu
// frame in set S, from one run's state dump: the set's own file, or the 1x one it fell back on.
std::vector<std::string> FirstFramePictures(int set) {
    Workspace work(kFirstFrameScript);
    if (!RunGame(bench::GameExecutable(), work, false, set).ok) return {};
    const std::string dump = work.Read("state.json");
    std::vector<std::string> files;
    const auto pictures = dump.find("\"texturePictures\"");
    if (pictures == std::string::npos) return files;
    const std::regex entry("\"file\":\\s*\"([^\"]+)\"[^}]*\"texelScale\":\\s*(\\d+)");
    const std::string tail = dump.substr(pictures);
    for (std::sregex_iterator it(tail.begin(), tail.end(), entry), end; it != end; ++it) {
        const std::string scale = (*it)[2].str();
        files.push_back(scale == "1" ? (*it)[1].str() : scale + "x/" + (*it)[1].str());
    }
    return files;
}

// The bare program's command: the window (960 x 540 unless given), the menu music and the 17
// effects the game loads at start-up, the pictures of the game's first frame in `set`, one frame.
std::vector<std::string> BareCommand(int set) {
    std::vector<std::string> words = {bench::BareProgram().string(), "--frames", "1", "--window", FrameForSet(set),
                                      "--music", (fs::path(MORVA_ASSETS_DIR) / art::kMusicMenu).string()};
    for (const char* sound : art::kAllSounds) {
        if (std::string(sound) == art::kMusicMenu || std::string(sound) == art::kMusicFlight) continue;
        words.push_back("--sound");
        words.push_back((fs::path(MORVA_ASSETS_DIR) / sound).string());
    }
    for (const std::string& picture : FirstFramePictures(set)) {
        words.push_back("--picture");
        words.push_back((fs::path(MORVA_ASSETS_DIR) / picture).string());
    }
    return words;
}

// Its peer: a bare SDL2 + GLES2 program (bench/gl_floor) that opens the same window and sound
// device, streams the menu music, decodes the 17 effects the game loads at start-up, decodes and
// uploads the pictures of the game's first frame, presents one frame and quits.
void RunBare(benchmark::State& state, int set) {
    const std::vector<std::string> words = BareCommand(set);
    const auto pictures = std::count(words.begin(), words.end(), "--picture");
    if (pictures == 0) {
        state.SkipWithError("the game's first frame held no pictures to copy");
        return;
    }
    Workspace work(kFirstFrameScript);
    for (auto _ : state) {
        if (!Run(words, work, bench::WindowAndSoundDrivers()).ok) {
            state.SkipWithError("the bare program did not run");
            return;
        }
    }
    state.counters["sounds"] = double(std::count(words.begin(), words.end(), "--sound"));
    state.counters["pictures"] = double(pictures);
}

void BM_Startup_Bare_AudioAndWindow(benchmark::State& state) { RunBare(state, 1); }

void BM_Startup_GameInSet(benchmark::State& state) { RunGameWithWindow(state, int(state.range(0))); }

void BM_Startup_BareInSet(benchmark::State& state) { RunBare(state, int(state.range(0))); }

std::vector<std::string> EveryPicture() {
    return {art::kAllPictureFiles.begin(), art::kAllPictureFiles.end()};
}

void BM_Startup_DecodeEveryPicture(benchmark::State& state) {
    std::vector<std::vector<std::uint8_t>> scrambled;
    for (const std::string& file : EveryPicture()) {
        std::ifstream in(fs::path(MORVA_ASSETS_DIR) / file, std::ios::binary);
        scrambled.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    SetImageUnscramble(true, kImageKey);
    double pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const auto& bytes : scrambled) {
            std::vector<std::uint8_t> copy = bytes;
            UnscrambleImageData(copy.data(), static_cast<int>(copy.size()));
            auto image = engine::decodeImage(copy);
            if (!image) {
                state.SkipWithError("a picture does not decode");
                return;
            }
            pixels += double(image->width) * image->height;
        }
    }
    state.counters["pictures"] = double(scrambled.size());
    state.counters["decoded_MB"] = pixels * 4 / (1024 * 1024);
}

BENCHMARK(BM_Startup_DecodeEveryPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

BENCHMARK(BM_Startup_ToFirstMainMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

// Interleaved with each other (--benchmark_enable_random_interleaving=true).
BENCHMARK(BM_Startup_Game_AudioAndWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);
BENCHMARK(BM_Startup_Bare_AudioAndWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);
BENCHMARK(BM_Startup_GameInSet)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);
BENCHMARK(BM_Startup_BareInSet)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);
}  // namespace

BENCHMARK_MAIN();
