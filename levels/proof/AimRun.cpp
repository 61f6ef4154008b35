/*
 * Counts the current run in one pass, recording it whenever it beats the best.
 */
#include "levels/proof/AimRun.h"

AimRun levels::LongestRun(const std::vector<bool>& values) {
    AimRun best;
    int run = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        run = values[i] ? run + 1 : 0;
        if (run > best.length) {
            best.length = run;
            // A run of 4 ending at index 5 starts at 2, so its middle is 3.
            best.middle = static_cast<int>(i) - run + 1 + (run - 1) / 2;
        }
    }
    return best;
}
