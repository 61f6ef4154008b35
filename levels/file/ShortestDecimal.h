#pragma once

#include <cstdint>
#include <optional>

// A float as the fewest decimal digits that read back to exactly the same float: 0.012f is
// 12 × 10^-3, not 0.012000000104308128. Level files print floats this way and share codes pack
// them so.

struct ShortestDecimal {
    std::int64_t digits = 0;  // signed; no trailing zeros (0 for zero)
    int exponent = 0;         // of ten

    // The decimal of a finite `value`.
    static ShortestDecimal Of(float value);
    // The float these digits name (correctly rounded), or none when it is not finite.
    std::optional<float> ToFloat() const;
    // The same number as a double, for a JSON value that prints as these digits.
    double ToDouble() const;
};
