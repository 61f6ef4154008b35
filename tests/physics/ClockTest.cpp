/*
 * Checks that millisecond differences stay right across the 32-bit wrap and that the clock moves
 * on with real time.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "physics/Simulation.h"

namespace {

// Across the wrap: 7 steps to 2147483647, 1 to -2147483648 and 5 more give 13.
TEST(VOKElapsedMillSecond, DifferencesSurviveTheWrap) {
    EXPECT_EQ(physics::ElapsedMilliseconds(1000, 1013), 13);
    // Readings on both sides of the 32-bit wrap.
    EXPECT_EQ(physics::ElapsedMilliseconds(2147483640, -2147483643), 13);
    EXPECT_EQ(physics::ElapsedMilliseconds(-6, 7), 13);
    EXPECT_EQ(physics::ElapsedMilliseconds(13, 0), -13);
}

TEST(VOKgetCurrentMillSecond, AdvancesWithTime) {
    const int t0 = physics::NowMilliseconds();
    usleep(20000);
    const int elapsed = physics::ElapsedMilliseconds(t0, physics::NowMilliseconds());
    EXPECT_GE(elapsed, 19);
    EXPECT_LT(elapsed, 5000);
}

}  // namespace
