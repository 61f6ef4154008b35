/*
 * Runs stored fuzz inputs through the check functions as ordinary GoogleTest cases. Each test
 * hands a corpus directory and its check to a shared helper, which reports any text the check
 * returns as a failure. The helper returns how many files it read, and the test demands a minimum.
 */
#include "tests/fuzz/LevelFileInput.h"
#include "tests/fuzz/ScriptParseInput.h"
#include "tests/fuzz/UnscrambleInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Check = std::function<std::optional<std::string>(const std::uint8_t*, std::size_t)>;

// Every stored input of one fuzz target, replayed on every build: the seeds, what the long runs
// kept, and each crash a run ever found.
int replayCorpus(const std::filesystem::path& dir, const Check& check) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        const auto fault = check(bytes.data(), bytes.size());
        // The streamed part runs only on failure, so *fault is read only when it holds a text.
        EXPECT_FALSE(fault) << entry.path().filename().string() << ": " << *fault;
        ++replayed;
    }
    return replayed;
}

TEST(FuzzCorpusReplay, UnscrambleInputsKeepTheirBytesAndBounds) {
    // The floor of 5 keeps an empty directory, which has no failing input, from passing.
    EXPECT_GE(replayCorpus(FUZZ_CORPUS_DIR "/unscramble", CheckUnscrambleInput), 5);
}

TEST(FuzzCorpusReplay, ScriptInputsParseConsistently) {
    EXPECT_GE(replayCorpus(FUZZ_CORPUS_DIR "/script", CheckScriptInput), 5);
}

TEST(FuzzCorpusReplay, LevelFilesAndCodesReadStrictlyAndRoundTrip) {
    EXPECT_GE(replayCorpus(FUZZ_CORPUS_DIR "/level_file", CheckLevelFileInput), 5);
}

}  // namespace
