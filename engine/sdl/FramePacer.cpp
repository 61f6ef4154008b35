/*
 * Schedules frames by deadline and separately measures the time between them. Sleeping and
 * display-driven loops share nextDeadline; only the sleeping one measures for itself.
 */
#include "engine/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/base/Frame.h"

namespace engine {

FramePacer::FramePacer(double framesPerSecond)
    : interval_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60.0)))) {
    // The deadline becomes now, so takeFrameIfDue accepts a frame immediately.
    restart();
}

void FramePacer::restart() {
    lastFrame_ = Clock::now();
    deadline_ = lastFrame_;
}

// With an interval of 16 and a previous deadline of 100, now = 130 still gives 116, while now =
// 140 is past 132 and gives 156.
FramePacer::Clock::time_point FramePacer::nextDeadline(Clock::time_point previous,
                                                      Clock::time_point now,
                                                      Clock::duration interval) {
    Clock::time_point next = previous + interval;
    // More than a whole frame behind: begin a fresh schedule instead of rushing frames.
    if (now > next + interval) return now + interval;
    return next;
}

bool FramePacer::takeFrameIfDue(Clock::time_point now, Clock::duration slack) {
    if (now + slack < deadline_) return false;
    deadline_ = nextDeadline(deadline_, now, interval_);
    return true;
}

double FramePacer::measureFrame(Clock::time_point now) {
    const double elapsed = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    // Caps the step after a stall.
    return std::clamp(elapsed, 0.0, kMaxFrameSeconds);
}

double FramePacer::waitForNextFrame() {
    deadline_ = nextDeadline(deadline_, Clock::now(), interval_);
    std::this_thread::sleep_until(deadline_);
    return measureFrame(Clock::now());
}

}  // namespace engine
