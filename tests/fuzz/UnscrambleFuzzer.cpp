/*
 * Hands each fuzzer input to the unscrambling check and aborts on a fault, which the fuzzer
 * records as a crash.
 */
#include "tests/fuzz/UnscrambleInput.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto fault = CheckUnscrambleInput(data, size)) {
        std::fprintf(stderr, "unscramble check failed: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
