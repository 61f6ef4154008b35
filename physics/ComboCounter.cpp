/*
 * Turns the hit count into points: the third hit and every later one score alike.
 */
#include "physics/ComboCounter.h"

#include "progress/ScoreRules.h"

int ComboCounter::PointsForHit() const {
    switch (continuous) {
        case 0: return 0;
        case 1: return progress::kFirstHitPoints;
        case 2: return progress::kSecondHitPoints;
        default: return progress::kLaterHitPoints;
    }
}
