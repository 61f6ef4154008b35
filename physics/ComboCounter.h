#pragma once

#include <cstdint>

// Combo counter of a moving object: how many targets it hit in a row, and what the next hit is worth.
class ComboCounter {
public:
    void AddHit() { ++continuous; }
    void SetHits(std::uint8_t count) { continuous = count; }
    std::uint8_t GetHits() const { return continuous; }

    // Points one hit is worth at the current count: none before the first, then the first, second
    // and later hit's points (progress/ScoreRules.h).
    int PointsForHit() const;

private:
    std::uint8_t continuous = 0;
};
