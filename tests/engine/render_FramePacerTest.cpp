#include <gtest/gtest.h>

#include "engine/base/Frame.h"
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

// A frame stands for the time that really passed since the one before, so animations keep their
// length on a slow device; a stall never jumps them ahead, nor does the time in the background.
TEST(FramePacerTest, AFrameStandsForTheTimeSinceTheLastOneCappedAfterAStall) {
    using Clock = FramePacer::Clock;
    FramePacer pacer(60);
    const Clock::time_point t = Clock::now();
    pacer.measureFrame(t);
    struct Case {
        Clock::duration at;  // when the frame begins, from t
        double seconds;      // the time it stands for
    };
    const Case cases[] = {
        {400ms, 0.4},                    // a slow device's frame: all of it
        {416ms, 0.016},                  // a quick one after it
        {5416ms, kMaxFrameSeconds},  // a stall: capped
        {5400ms, 0},                     // never backwards
    };
    for (const Case& c : cases)
        EXPECT_NEAR(pacer.measureFrame(t + c.at), c.seconds, 1e-9)
            << std::chrono::duration_cast<std::chrono::milliseconds>(c.at).count();
    // Back from the background: the next frame counts from the restart, not from the last frame.
    pacer.restart();
    EXPECT_NEAR(pacer.measureFrame(Clock::now() + 100ms), 0.1, 0.01);
}

// A display that refreshes faster than the rate is woken more often than frames are due.
TEST(FramePacerTest, ADisplayRefreshTakesAFrameOnlyWhenOneIsDue) {
    using Clock = FramePacer::Clock;
    FramePacer pacer(60);
    const Clock::time_point t = Clock::now();  // at or after the restart's deadline
    const auto slack = 4ms;
    EXPECT_TRUE(pacer.takeFrameIfDue(t, slack));
    EXPECT_FALSE(pacer.takeFrameIfDue(t + 8ms, slack));   // a 120 Hz refresh: too early
    EXPECT_TRUE(pacer.takeFrameIfDue(t + 16ms, slack));   // within the slack of the deadline
    EXPECT_FALSE(pacer.takeFrameIfDue(t + 20ms, slack));
    EXPECT_TRUE(pacer.takeFrameIfDue(t + 500ms, slack));  // after a stall: at once
    EXPECT_FALSE(pacer.takeFrameIfDue(t + 504ms, slack)); // and a fresh schedule from there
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
