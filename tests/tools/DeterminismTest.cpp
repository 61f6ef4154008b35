// Two runs of the generator give the same bytes: the build's assets against a fresh run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "tests/tools/AssetFiles.h"

namespace {

namespace fs = std::filesystem;

// Keys are paths relative to dir, so trees under different roots can be compared by name.
std::map<std::string, std::vector<std::uint8_t>> Files(const fs::path& dir) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        // Files named .generated are skipped in both trees and take no part in the comparison.
        if (!entry.is_regular_file() || entry.path().filename() == ".generated") continue;
        files[fs::relative(entry.path(), dir).string()] = assettest::ReadBytes(entry.path());
    }
    return files;
}

TEST(AssetGenerator, GivesTheSameBytesOnEveryRun) {
    const fs::path dir = fs::temp_directory_path() / ("morva-assetgen-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // The build's step may use another number of threads: the bytes must not depend on it.
    const std::string command = std::string("\"") + MORVA_ASSETGEN_PATH + "\" \"" + dir.string() + "\" --threads " +
                                std::to_string(MORVA_ASSETGEN_TEST_THREADS);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto fresh = Files(dir);
    const auto built = Files(assettest::AssetsDir());
    fs::remove_all(dir);
    ASSERT_EQ(fresh.size(), built.size());
    for (const auto& [name, bytes] : built) {
        auto it = fresh.find(name);
        ASSERT_NE(it, fresh.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
}

TEST(AssetGenerator, RefusesAMissingOutputDirectory) {
    const std::string command = std::string("\"") + MORVA_ASSETGEN_PATH + "\" 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
