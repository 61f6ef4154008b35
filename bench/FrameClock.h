// The frame clock (bench/frame_clock) from a benchmark's side: preloading it into a launched
// program, and reading what it noted. See frame_clock.cpp for what it notes and why.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// The preloadable library, built beside the benchmarks.
inline std::filesystem::path FrameClockLibrary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libbench_frame_clock.so";
}

// The environment that preloads it into a program and has it write to `notes` at exit.
inline std::vector<std::string> FrameClockEnvironment(const std::filesystem::path& notes) {
    return {"LD_PRELOAD=" + FrameClockLibrary().string(), "MORVA_FRAME_CLOCK=" + notes.string()};
}

// Nanoseconds of the monotonic clock, the frame clock's and steady_clock's.
inline long long Nanoseconds(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

struct FrameClockNote {
    bool isSwap = false;  // else the main thread's pacing sleep
    long long at = 0;     // the swap, or when the sleep ended
    long long due = 0;    // the sleep's end as asked
};

inline std::vector<FrameClockNote> ReadFrameClock(const std::filesystem::path& notes) {
    std::vector<FrameClockNote> read;
    std::ifstream in(notes);
    for (std::string kind; in >> kind;) {
        FrameClockNote note{kind == "swap"};
        if (!note.isSwap) in >> note.due;
        in >> note.at;
        read.push_back(note);
    }
    return read;
}

}  // namespace bench
