// Benchmarks whose repetitions are runs of a launched program (the game or its bare peer), each
// timed by the benchmark itself.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "Spread.h"

namespace bench {

// Waits for a launched program to write `file`; false if it ended first or the patience ran out.
inline bool WaitForFile(const std::filesystem::path& file, pid_t pid, std::chrono::seconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until || !std::filesystem::exists("/proc/" + std::to_string(pid)))
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// One run a repetition, five repetitions, the time the benchmark sets, in milliseconds.
template <class Registered>
void OneRunEach(Registered* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Apply(AddSpread);
}

}  // namespace bench
