/*
 * Runs the game through the shell inside a directory of its own and collects what it leaves there.
 * The constructor empties the directory; a run then writes script.txt, starts the game from that
 * directory and sends its output to files. errors() and state() read those files, so they are
 * meant to be called after a run.
 */
#include "MorvaRun.h"

#include <sys/wait.h>

#include <cstdlib>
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

MorvaRun::MorvaRun(const std::string& name) : dir_(fs::path(MORVA_E2E_WORK_DIR) / name) {
    // Clears what an earlier test run left, so an old dump or save cannot pass for a new one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

int MorvaRun::run(const std::string& script, const std::vector<std::string>& extraOptions) {
    std::string options = "--fast";
    // The quotes keep an option with spaces as one shell word.
    for (const auto& option : extraOptions) options += " '" + option + "'";
    return launch(script, options);
}

int MorvaRun::runInRealTime(const std::string& script) { return launch(script, ""); }

int MorvaRun::launch(const std::string& script, const std::string& options) {
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the game starts.
    std::ofstream(dir_ / "script.txt") << script;
    const std::string command = std::string("cd '") + dir_.string() + "' && '" + MORVA_EXE +
                                "' --headless --data-dir data --script script.txt " + options +
                                " >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    // -1 cannot be confused with an exit status, which lies in 0 to 255.
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

bool MorvaRun::canRunInWindow() {
    return std::system("command -v xvfb-run >/dev/null 2>&1 && command -v evilwm >/dev/null 2>&1") == 0;
}

int MorvaRun::runInWindow(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    // The window manager gets a moment to take the display before the game's window appears.
    const std::string game = std::string("evilwm >/dev/null 2>&1 & sleep 0.5; exec '") + MORVA_EXE +
                             "' --fast --mute --data-dir data --script script.txt";
    // The outer shell expands the double-quoted part into one argument for the inner sh, where
    // exec puts the game in the shell's place, so the status passed back is the game's.
    const std::string command = std::string("cd '") + dir_.string() +
                                "' && xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' sh -c \"" + game +
                                "\" >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Each launch truncates stderr.txt, so this is the latest run's text alone.
std::string MorvaRun::errors() const { return ReadAll(dir_ / "stderr.txt"); }

std::optional<Json> MorvaRun::state(const std::string& name) const {
    if (!fs::exists(dir_ / name)) return std::nullopt;
    return ParseJson(ReadAll(dir_ / name));
}
