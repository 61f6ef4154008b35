#include <unistd.h>

#include <gtest/gtest.h>

#include "physics/Messages.h"

namespace {

TEST(VOKElapsedMillSecond, DifferencesSurviveTheWrap) {
    EXPECT_EQ(Cmessage::VOKElapsedMillSecond(1000, 1013), 13);
    // Readings on both sides of the 32-bit wrap.
    EXPECT_EQ(Cmessage::VOKElapsedMillSecond(2147483640, -2147483643), 13);
    EXPECT_EQ(Cmessage::VOKElapsedMillSecond(-6, 7), 13);
    EXPECT_EQ(Cmessage::VOKElapsedMillSecond(13, 0), -13);
}

TEST(VOKgetCurrentMillSecond, AdvancesWithTime) {
    const int t0 = Cmessage::VOKgetCurrentMillSecond();
    usleep(20000);
    const int elapsed = Cmessage::VOKElapsedMillSecond(t0, Cmessage::VOKgetCurrentMillSecond());
    EXPECT_GE(elapsed, 19);
    EXPECT_LT(elapsed, 5000);
}

}  // namespace
