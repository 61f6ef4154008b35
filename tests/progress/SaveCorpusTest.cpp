#include "tests/fuzz/SaveReadInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The inputs the fuzzer found interesting, replayed on every build: valid, torn, tampered and
// legacy files must all leave a save object that passes its own test (the entry aborts otherwise).
TEST(SaveCorpusTest, EveryStoredInputReadsIntoALegalSave) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SAVE_READ_CORPUS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        SaveReadOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    EXPECT_GE(replayed, 5);
}

}  // namespace
