#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MiniJson.h"

// One scripted run of the real `morva` executable in a fresh directory of its own:
// the save files go to <dir>/data, dumps and screenshots to <dir>.
class MorvaRun {
public:
    explicit MorvaRun(const std::string& name);

    // Writes the script, runs `morva --headless --fast --data-dir ... --script ...` plus
    // `extraOptions`, and returns its exit status.
    int run(const std::string& script, const std::vector<std::string>& extraOptions = {});
    // The same without --fast: the frames are paced in real time and the logic thread steps the
    // world, as when a person plays.
    int runInRealTime(const std::string& script);
    // The same, in a real window: on a virtual X display (Xvfb, 1280 x 1024) with a window manager
    // (evilwm) that places and resizes it. False from `canRunInWindow` when either is missing.
    int runInWindow(const std::string& script);
    static bool canRunInWindow();
    // The run of `run` (with `options` in place of --fast), started without waiting for it: the
    // game's process id.
    pid_t start(const std::string& script, const std::vector<std::string>& options = {"--fast"});
    // Waits for a started run at most `seconds` of real time: its exit status, or -1 when it had
    // to be killed (it hung) or died of a signal.
    static int finish(pid_t game, double seconds);

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path dataDir() const { return dir_ / "data"; }
    std::filesystem::path file(const std::string& name) const { return dir_ / name; }
    // What the run wrote to its standard error.
    std::string errors() const;
    // A state dump the script wrote, parsed; null when it is missing or malformed.
    std::optional<Json> state(const std::string& name) const;

private:
    int launch(const std::string& script, const std::string& options);

    std::filesystem::path dir_;
};

// Design-unit points the scripts tap, from the scenes' layouts.
namespace taps {
inline constexpr const char* kStartButton = "830 150";
inline constexpr const char* kFrontChapter = "300 270";
inline constexpr const char* kLevelOne = "180 395";
inline constexpr const char* kStoryPicture = "480 270";
inline constexpr const char* kPauseButton = "115 40";
inline constexpr const char* kChooseLevelButton = "691.2 118.8";
inline constexpr const char* kHelpButton = "56 137";
inline constexpr const char* kRecordsButton = "125 60";
inline constexpr const char* kSettingsButton = "215 110";
inline constexpr const char* kCornerBackButton = "28 10";
}  // namespace taps
