#pragma once

#include <chrono>

namespace engine {

// Keeps the frame loop at a steady rate (60 Hz for the game) by sleeping until each frame's
// deadline. A frame that runs late does not make the next ones hurry to catch up: after a stall
// the schedule starts again from now.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond = 60.0);

    // Sleeps until the next frame is due and returns the time it stands for (measureFrame).
    double waitForNextFrame();
    // The seconds a frame beginning at `now` stands for: the time since the previous one began (or
    // since the restart), at most kMaxFrameSeconds.
    double measureFrame(Clock::time_point now);
    // For a loop the display wakes (the browser's frame callback) instead of a sleep: whether a
    // frame is due at `now`, up to `slack` early (a display faster than the rate shows the last
    // frame again); a frame taken schedules the next.
    bool takeFrameIfDue(Clock::time_point now, Clock::duration slack);
    // Forget the schedule, e.g. after coming back from the background.
    void restart();

    Clock::duration interval() const { return interval_; }

    // The deadline arithmetic on its own, so it can be checked without sleeping: given the
    // previous deadline and the present time, when the next frame is due.
    static Clock::time_point nextDeadline(Clock::time_point previous, Clock::time_point now,
                                          Clock::duration interval);

private:
    Clock::duration interval_;
    Clock::time_point deadline_;
    Clock::time_point lastFrame_;
};

}  // namespace engine
