#pragma once

// A weapon rattling against a planet would knock many times a second: its sound plays at most once
// per wall-clock second.
class KnockSoundLimiter {
public:
    // True when the knock sound may play in `second` (and remembers that it did).
    bool ShouldPlay(long second) {
        if (second == lastKnockSecond) return false;
        lastKnockSecond = second;
        return true;
    }

private:
    long lastKnockSecond = 0;
};
