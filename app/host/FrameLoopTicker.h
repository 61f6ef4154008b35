#pragma once

// Runs the logic's ticks from a frame loop, for a host whose game has only one thread (the
// browser's). The logic thread starts a tick every interval, and at once after a tick that
// overran it; here each frame runs the ticks that fell due since the frame before, so the world
// moves at the same rate, and always before that frame handles the ticks' messages.
class FrameLoopTicker {
public:
    // A frame this far behind (the tab was away, a frame stalled) starts the schedule again from
    // now instead of stepping the world in a burst.
    static constexpr int kMaxTicksPerFrame = 4;

    // The ticks due at `nowMs` (a steady clock) with one every `intervalMs`. The first call
    // after a restart gives one tick at once, as a thread that has just started runs one.
    int ticksDue(double nowMs, double intervalMs);
    // The logic stopped: the next start begins a fresh schedule.
    void restart() { started_ = false; }

private:
    bool started_ = false;
    double nextMs_ = 0;
};
