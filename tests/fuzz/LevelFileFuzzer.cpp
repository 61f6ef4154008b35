/*
 * Runs libFuzzer's bytes through the level file check and aborts on a fault, which counts as a
 * crash.
 */
#include "tests/fuzz/LevelFileInput.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto fault = CheckLevelFileInput(data, size)) {
        std::fprintf(stderr, "level file check failed: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
