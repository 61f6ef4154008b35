// Launching the desktop game (or the bare peer) as a process from a benchmark: a scratch
// directory holding a script and the game's data directory, and one run's exit and peak memory.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

// The game next to this program's build (../app/morva), or at $MORVA_EXE.
inline fs::path GameExecutable() {
    if (const char* given = std::getenv("MORVA_EXE")) return given;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "morva";
}

// The bare peer, built beside the benchmarks.
inline fs::path BareProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "bench_gl_floor"; }

// The window on SDL's offscreen driver and the sound on SDL's dummy driver.
inline std::vector<std::string> WindowAndSoundDrivers() {
    return {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
}

// A scratch directory with `script` (as script.txt) and an empty data directory in it.
struct Workspace {
    explicit Workspace(const std::string& script) {
        std::string pattern = (fs::temp_directory_path() / "morva-bench-XXXXXX").string();
        root = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        fs::create_directories(root / "data");
        std::ofstream(root / "script.txt") << script;
    }
    ~Workspace() {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // A fresh save: the data directory emptied.
    void ForgetSave() const {
        std::error_code ignored;
        fs::remove_all(root / "data", ignored);
        fs::create_directories(root / "data");
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(root / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The game's command line: the fast scripted run of script.txt on the data directory.
    std::vector<std::string> GameCommand(const fs::path& game) const {
        return {game.string(), "--fast", "--data-dir", (root / "data").string(), "--script",
                (root / "script.txt").string()};
    }

    fs::path root;
};

struct RunResult {
    bool ok = false;
    long peakKilobytes = 0;  // the process's peak resident set, from wait4
};

// Starts `words` (the program first) in the workspace with `environment` added to this process's,
// its standard output thrown away. Returns its process id, or 0.
inline pid_t Spawn(std::vector<std::string> words, const Workspace& work, std::vector<std::string> environment = {}) {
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
    return spawned == 0 ? pid : 0;
}

// Waits for a process Spawn started.
inline RunResult Wait(pid_t pid) {
    int status = 0;
    rusage usage{};
    if (pid <= 0 || wait4(pid, &status, 0, &usage) != pid) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

inline RunResult Run(std::vector<std::string> words, const Workspace& work, std::vector<std::string> environment = {}) {
    return Wait(Spawn(std::move(words), work, std::move(environment)));
}

// The CPU time a running process has had so far, every thread of it, in seconds (the
// scheduler's own nanoseconds, finer than the clock ticks of /proc/PID/stat).
inline double CpuSecondsOf(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long onCpu = 0;
        if (in >> onCpu) total += static_cast<double>(onCpu) * 1e-9;
    }
    return total;
}

}  // namespace bench
