#include <gtest/gtest.h>

#include <vector>

#include "app/host/FrameLoopTicker.h"

namespace {

constexpr double kTick = 13;

// The ticks each frame gets, frames at the given times.
std::vector<int> TicksAt(FrameLoopTicker& ticker, const std::vector<double>& frames) {
    std::vector<int> ticks;
    for (double now : frames) ticks.push_back(ticker.ticksDue(now, kTick));
    return ticks;
}

}  // namespace

TEST(FrameLoopTicker, FirstFrameTicksAtOnceThenOneTickPerInterval) {
    FrameLoopTicker ticker;
    // Frames at 60 Hz: ticks fall due at 0, 13, 26, 39, 52, 65 ms.
    EXPECT_EQ(TicksAt(ticker, {1000, 1016.7, 1033.3, 1050, 1066.7}),
              (std::vector<int>{1, 1, 1, 1, 2}));
}

TEST(FrameLoopTicker, KeepsTheLogicThreadsRateOverManyFrames) {
    FrameLoopTicker ticker;
    int ticks = 0;
    // Ten seconds of 60 Hz frames: 10000 / 13 ticks, as the thread's loop gives.
    for (int frame = 0; frame <= 600; ++frame) ticks += ticker.ticksDue(frame * 1000.0 / 60, kTick);
    EXPECT_EQ(ticks, 10000 / 13 + 1);
}

TEST(FrameLoopTicker, FastFramesWaitForTheNextTick) {
    FrameLoopTicker ticker;
    // 240 Hz frames: most get no tick at all.
    EXPECT_EQ(TicksAt(ticker, {0, 4.2, 8.3, 12.5, 16.7, 20.8, 25, 29.2}),
              (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 1}));
}

TEST(FrameLoopTicker, AStallNeverStepsTheWorldInABurst) {
    FrameLoopTicker ticker;
    ticker.ticksDue(0, kTick);
    // Two seconds away: a few ticks at most, then the schedule starts again from then.
    EXPECT_EQ(ticker.ticksDue(2000, kTick), FrameLoopTicker::kMaxTicksPerFrame);
    EXPECT_EQ(ticker.ticksDue(2010, kTick), 0);
    EXPECT_EQ(ticker.ticksDue(2013, kTick), 1);
}

TEST(FrameLoopTicker, ARestartBeginsAFreshSchedule) {
    FrameLoopTicker ticker;
    ticker.ticksDue(0, kTick);
    ticker.restart();
    // The level's logic starts again later: one tick at once, none owed from before.
    EXPECT_EQ(TicksAt(ticker, {500, 505, 513}), (std::vector<int>{1, 0, 1}));
}
