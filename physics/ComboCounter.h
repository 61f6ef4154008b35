#pragma once

#include <cstdint>

// Combo counter of a moving object: how many targets it hit in a row, and what the next hit is worth.
class CContinuousA {
public:
    void SetPlusContinuousNum() { ++continuous; }
    void SetContinuous(std::uint8_t count) { continuous = count; }
    std::uint8_t GetContinuous() const { return continuous; }

    // Points one hit is worth at the current count: 0, 5000, 11000, then 17000 for every later hit.
    int GetContinuousNum() const;

private:
    std::uint8_t continuous = 0;
};
