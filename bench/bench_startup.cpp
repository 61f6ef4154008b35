// Start-up of the desktop game: `morva --headless` launched as a process, run to its first
// main-menu frame and told to quit, timed on the wall clock from launch to exit. The whole run is
// measured, shutdown included, so the figure bounds the start-up from above; the budget is 400 ms.
// The peak resident memory of the runs is reported next to it.
//
// The game is found next to this program's build (../app/morva) or at $MORVA_EXE.
//
// Next to it, the part of the start-up spent checking the assets: the desktop host decodes every
// picture of the game once before it opens the window, so that a damaged file is named at once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "engine/render/ImageCodec.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path GameExecutable() {
    if (const char* given = std::getenv("MORVA_EXE")) return given;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "morva";
}

// A scratch directory with the script and the game's data directory in it.
struct Workspace {
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "morva-startup-XXXXXX").string();
        root = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        fs::create_directories(root / "data");
        std::ofstream(root / "first-frame.txt") << "frames 1\nstate state.json\nquit\n";
    }
    ~Workspace() {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }
    fs::path root;
};

struct RunResult {
    bool ok = false;
    long peakKilobytes = 0;
};

// Runs `words` (the program first) in the workspace with `environment` added to this process's.
RunResult Run(std::vector<std::string> words, const Workspace& work, std::vector<std::string> environment = {}) {
    const std::string exe = words.front();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    for (std::string& setting : environment) env.push_back(setting.data());
    env.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, work.root.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

RunResult RunGame(const fs::path& game, const Workspace& work, bool headless = true) {
    std::vector<std::string> words = {game.string(), "--fast", "--data-dir", (work.root / "data").string(), "--script",
                                      (work.root / "first-frame.txt").string()};
    if (headless) {
        words.insert(words.begin() + 1, "--headless");
        return Run(words, work);
    }
    // The window on SDL's offscreen driver, the sound through SDL_mixer on its dummy driver.
    return Run(words, work, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
}

// True when the dump the run wrote says the main menu (scene 1) was showing.
bool ReachedMainMenu(const Workspace& work) {
    std::ifstream in(work.root / "state.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("\"scene\": 1,") != std::string::npos || text.find("\"scene\":1,") != std::string::npos;
}

void BM_Startup_ToFirstMainMenuFrame(benchmark::State& state) {
    const fs::path game = GameExecutable();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game at " + game.string()).c_str());
        return;
    }
    Workspace work;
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

// The game with its real window and sound, to its first main-menu frame and out.
void BM_Startup_Game_AudioAndWindow(benchmark::State& state) {
    const fs::path game = GameExecutable();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game at " + game.string()).c_str());
        return;
    }
    Workspace work;
    for (auto _ : state) {
        if (!RunGame(game, work, false).ok) {
            state.SkipWithError("the game did not start and quit cleanly");
            return;
        }
    }
    if (!ReachedMainMenu(work)) state.SkipWithError("the first frame was not the main menu");
}

// Its peer: a bare SDL2 + GLES2 + SDL_mixer program (bench/gl_floor) that opens the same window,
// opens the mixer the same way, plays the menu music, loads the 17 effects the game loads at
// start-up, presents one frame and quits.
void BM_Startup_Bare_AudioAndWindow(benchmark::State& state) {
    const fs::path floor = fs::read_symlink("/proc/self/exe").parent_path() / "bench_gl_floor";
    std::vector<std::string> words = {floor.string(), "--frames", "1", "--music",
                                      (fs::path(MORVA_ASSETS_DIR) / art::kMusicMenu).string()};
    for (const char* sound : art::kAllSounds) {
        if (std::string(sound) == art::kMusicMenu || std::string(sound) == art::kMusicFlight) continue;
        words.push_back("--sound");
        words.push_back((fs::path(MORVA_ASSETS_DIR) / sound).string());
    }
    Workspace work;
    for (auto _ : state) {
        if (!Run(words, work, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}).ok) {
            state.SkipWithError("the bare program did not run");
            return;
        }
    }
    state.counters["sounds"] = static_cast<double>(words.size() - 5) / 2;
}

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
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

BENCHMARK(BM_Startup_ToFirstMainMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// Interleaved with each other (--benchmark_enable_random_interleaving=true).
BENCHMARK(BM_Startup_Game_AudioAndWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
BENCHMARK(BM_Startup_Bare_AudioAndWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
