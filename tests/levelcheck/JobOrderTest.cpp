/*
 * Checks the ordering and the storage of per-level run times. A list of levels is sorted slowest
 * first, with equal times left in their old order, and times written to a text file must read back
 * equal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/levelcheck/JobOrder.h"

namespace {

using Levels = std::vector<std::pair<int, int>>;

TEST(JobOrderTest, SlowestStartFirstAndUntimedBeforeThem) {
    const levelcheck::LevelSeconds seconds{{{0, 0}, 10}, {{0, 1}, 0.9}, {{3, 19}, 20.1}, {{2, 6}, 22.7}, {{1, 4}, 10}};
    Levels levels{{0, 0}, {0, 1}, {1, 4}, {2, 6}, {3, 5}, {3, 19}};
    levelcheck::SlowestFirst(levels, seconds);
    // 4-6 was never timed; 1-1 and 2-5 took as long as each other and keep their order.
    EXPECT_EQ(levels, (Levels{{3, 5}, {2, 6}, {3, 19}, {0, 0}, {1, 4}, {0, 1}}));
}

TEST(JobOrderTest, SecondsSurviveTheirFileAndBadLinesAreLeftOut) {
    const auto path = std::filesystem::temp_directory_path() / "levelcheck-seconds-test.txt";
    const levelcheck::LevelSeconds seconds{{{0, 9}, 0.9}, {{3, 19}, 20.125}, {{0, 1}, 10.5}};
    ASSERT_TRUE(levelcheck::WriteSeconds(path.string(), seconds));
    EXPECT_EQ(levelcheck::ReadSeconds(path.string()), seconds);

    // Of the five appended lines only "4-1 7.5" is accepted, so three old entries become four.
    // Addresses in the file count from 1, which is why 4-1 is looked up as {3, 0}.
    std::ofstream(path, std::ios::app) << "garbage\n0-3 5\n2-4 -1\n2-4\n4-1 7.5\n";
    auto read = levelcheck::ReadSeconds(path.string());
    EXPECT_EQ(read.size(), 4u);
    EXPECT_EQ(read.at({3, 0}), 7.5);
    std::filesystem::remove(path);
    EXPECT_TRUE(levelcheck::ReadSeconds(path.string()).empty());
}

}  // namespace
