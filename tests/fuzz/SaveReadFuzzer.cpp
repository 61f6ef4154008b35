/*
 * Hands each libFuzzer input to the save reading check, which aborts on failure.
 */
#include "tests/fuzz/SaveReadInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveReadOneInput(data, size);
    return 0;
}
