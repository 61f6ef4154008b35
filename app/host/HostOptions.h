#pragma once

#include <optional>
#include <string>
#include <vector>

// What the `morva` command line asks for.
struct HostOptions {
    int width = 960;   // initial frame size in pixels
    int height = 540;
    bool fullscreen = false;
    bool headless = false;  // offscreen window, recording audio and message boxes
    bool mute = false;
    bool fast = false;      // scripted frames as fast as they can be drawn, not at 60 per second
    bool drawEveryFrame = false;  // draw frames that show nothing new too (to measure what idle saves)
    bool help = false;
    std::string dataDir;    // empty: the user's data directory
    std::string assetsDir;  // empty: the assets the build made
    std::string scriptPath;
};

struct HostOptionsParse {
    HostOptions options;
    std::optional<std::string> error;
};

// Frame sizes outside this range are refused: no screen is that small or that large.
inline constexpr int kMinFrameSide = 64;
inline constexpr int kMaxFrameSide = 16384;

HostOptionsParse ParseHostOptions(const std::vector<std::string>& arguments);

// The text `--help` prints.
std::string HostUsage();
