#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "tools/levelcheck/HeadlessPlay.h"

// The main of a benchmark that plays levels in the checker's play scene: the engine is started
// once for all runs, as the checker itself does.
inline int RunBenchmarksWithCheckerEngine(int argc, char** argv, const char* program) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::string error;
    if (!HeadlessPlay::StartEngine(MORVA_ASSETS_DIR, &error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    HeadlessPlay::StopEngine();
    benchmark::Shutdown();
    return 0;
}
