#include "physics/ComboCounter.h"

namespace {
// Points of the first, second and every later hit of one combo.
constexpr int kFirstHitPoints = 5000;
constexpr int kSecondHitPoints = 11000;
constexpr int kLaterHitPoints = 17000;
}  // namespace

int ComboCounter::PointsForHit() const {
    switch (continuous) {
        case 0: return 0;
        case 1: return kFirstHitPoints;
        case 2: return kSecondHitPoints;
        default: return kLaterHitPoints;
    }
}
