/*
 * Counts the logic ticks a frame owes by stepping a stored due time forward until it passes the
 * present.
 */
#include "app/host/FrameLoopTicker.h"

int FrameLoopTicker::ticksDue(double nowMs, double intervalMs) {
    if (intervalMs <= 0) intervalMs = 1;
    if (!started_) {
        started_ = true;
        nextMs_ = nowMs;
    }
    int ticks = 0;
    while (nowMs >= nextMs_ && ticks < kMaxTicksPerFrame) {
        ++ticks;
        nextMs_ += intervalMs;
    }
    // Still behind after the cap: with 13 ms ticks, a frame 100 ms late runs four and drops the
    // rest.
    if (nowMs >= nextMs_) nextMs_ = nowMs + intervalMs;
    return ticks;
}
