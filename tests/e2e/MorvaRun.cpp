/*
 * Runs the game executable on a script inside a directory wiped when the object is made, and reads
 * back what the run left there. The blocking runs go through a shell, while `start` and `finish`
 * split a run into fork and a timed wait, so that a test can act on the game in between. Each
 * launch rewrites script.txt and the two output files, so `errors` speaks of the latest run, but a
 * dump from an earlier run of the same object stays until it is overwritten.
 */
#include "MorvaRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Two objects with the same name share a directory, and making the second deletes the files of the
// first.
MorvaRun::MorvaRun(const std::string& name) : dir_(fs::path(MORVA_E2E_WORK_DIR) / name) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

int MorvaRun::run(const std::string& script, const std::vector<std::string>& extraOptions) {
    std::string options = "--fast";
    // The single quotes carry spaces through the shell; an option must not contain a single quote
    // itself.
    for (const auto& option : extraOptions) options += " '" + option + "'";
    return launch(script, options);
}

int MorvaRun::runInRealTime(const std::string& script) { return launch(script, ""); }

int MorvaRun::launch(const std::string& script, const std::string& options) {
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the game starts.
    std::ofstream(dir_ / "script.txt") << script;
    const std::string command = std::string("cd '") + dir_.string() + "' && '" + MORVA_EXE +
                                "' --headless --data-dir data --script script.txt " + options +
                                " >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    // A game killed by a signal normally arrives as the shell's own exit status, 128 plus the
    // signal number (139 for SIGSEGV), not as -1.
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

pid_t MorvaRun::start(const std::string& script, const std::vector<std::string>& options) {
    std::ofstream(dir_ / "script.txt") << script;
    std::vector<std::string> words = {MORVA_EXE, "--headless", "--data-dir", "data", "--script", "script.txt"};
    words.insert(words.end(), options.begin(), options.end());
    const pid_t game = fork();
    if (game != 0) return game;
    // The child: only calls that are safe after fork, then the game.
    std::vector<char*> argv;
    // These pointers reach into the strings of `words`, which must not change or go away before
    // `execv`.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // `_exit` skips the exit handlers and buffered output copied from the test process, which
    // `exit` would run and write a second time.
    if (chdir(dir_.c_str()) != 0) _exit(127);
    const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
}

int MorvaRun::finish(pid_t game, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(game, SIGKILL);
            // Collects the killed process, so it is really gone before the test looks at its
            // files.
            waitpid(game, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool MorvaRun::canRunInWindow() {
    return std::system("command -v xvfb-run >/dev/null 2>&1 && command -v evilwm >/dev/null 2>&1") == 0;
}

int MorvaRun::runInWindow(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    // The window manager gets a moment to take the display before the game's window appears.
    const std::string game = std::string("evilwm >/dev/null 2>&1 & sleep 0.5; exec '") + MORVA_EXE +
                             "' --fast --mute --data-dir data --script script.txt";
    // The game's command sits inside double quotes, so its single quotes reach the inner shell
    // intact. The `exec` in it makes the game take that shell's place, and so its exit status is
    // the one passed on.
    const std::string command = std::string("cd '") + dir_.string() +
                                "' && xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' sh -c \"" + game +
                                "\" >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string MorvaRun::errors() const { return ReadAll(dir_ / "stderr.txt"); }

std::optional<Json> MorvaRun::state(const std::string& name) const {
    if (!fs::exists(dir_ / name)) return std::nullopt;
    return ParseJson(ReadAll(dir_ / name));
}
