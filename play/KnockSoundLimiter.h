#pragma once

#include <ctime>

// A weapon rattling against a planet would knock many times a second: its sound plays at most once
// per wall-clock second. The clock can be handed in, so that a test decides which second it is.
class KnockSoundLimiter {
public:
    // Whole seconds; only whether two readings are equal matters.
    using Clock = long (*)();
    static long WallClockSecond() { return static_cast<long>(std::time(nullptr)); }

    explicit KnockSoundLimiter(Clock clock = &WallClockSecond) : clock_(clock) {}

    // The limiter of the play scene's message handler (main thread).
    static KnockSoundLimiter& Shared() {
        static KnockSoundLimiter limiter;
        return limiter;
    }

    // Null goes back to the wall clock.
    void SetClock(Clock clock) { clock_ = clock ? clock : &WallClockSecond; }

    // True when the knock sound may play now (and remembers that it did).
    bool ShouldPlay() { return ShouldPlay(clock_()); }
    // The same in `second`.
    bool ShouldPlay(long second) {
        if (second == lastKnockSecond) return false;
        lastKnockSecond = second;
        return true;
    }

private:
    Clock clock_;
    long lastKnockSecond = 0;
};
