#pragma once

#include <vector>

// The longest run of neighbouring aims that do something (take three stars, win), and its middle:
// how a window is measured, by the proof and the level checker alike.
struct AimRun {
    int length = 0;
    int middle = -1;  // the lower middle of an even run; -1 when there is none

    int First() const { return middle - (length - 1) / 2; }
    int Last() const { return First() + length - 1; }
};

namespace levels {

// The longest run of true values (the first of equals).
AimRun LongestRun(const std::vector<bool>& values);

}  // namespace levels
