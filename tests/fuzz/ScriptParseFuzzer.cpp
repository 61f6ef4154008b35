/*
 * Hands each fuzzer input to the script check and aborts on a fault, which the fuzzer records as a
 * crash.
 */
#include "tests/fuzz/ScriptParseInput.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto fault = CheckScriptInput(data, size)) {
        std::fprintf(stderr, "script check failed: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
