#include <gtest/gtest.h>

#include "engine/sdl/FramePacer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(FramePacerTest, DeadlinesKeepTheRateAndRestartAfterAStall) {
    using Clock = FramePacer::Clock;
    const Clock::time_point t0{};
    const auto frame = 16ms;
    struct Case {
        Clock::duration now;       // since the previous deadline
        Clock::duration expected;  // next deadline, since the previous one
    };
    const Case cases[] = {
        {0ms, 16ms},     // early: wait for the full frame
        {10ms, 16ms},    // within the frame
        {20ms, 16ms},    // a little late: the next frame is due at once, on schedule
        {32ms, 16ms},    // exactly one frame behind: still catching up
        {100ms, 116ms},  // a stall: a fresh schedule from now
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::nextDeadline(t0, t0 + c.now, frame) - t0, c.expected)
            << std::chrono::duration_cast<std::chrono::milliseconds>(c.now).count();
}

TEST(FramePacerTest, FramesNeverComeFasterThanTheRate) {
    FramePacer pacer(60);
    EXPECT_NEAR(std::chrono::duration<double>(pacer.interval()).count(), 1.0 / 60, 1e-6);
    // One frame may follow a late one quickly, but n frames always take at least n intervals.
    double total = 0;
    for (int i = 0; i < 3; ++i) total += pacer.waitForNextFrame();
    EXPECT_GE(total, 3.0 / 60 - 1e-6);
}

}  // namespace
