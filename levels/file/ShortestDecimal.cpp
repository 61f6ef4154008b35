#include "levels/file/ShortestDecimal.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// printf and strtof rather than the float forms of std::to_chars and std::from_chars, which the
// browser build's standard library does not have. Both round correctly, and the text strtof reads
// is digits and an exponent only, so no locale's decimal point comes into it.

namespace {

constexpr int kMostFloatDigits = 9;  // any float reads back from nine significant digits

std::string Scientific(const ShortestDecimal& d) { return std::to_string(d.digits) + "e" + std::to_string(d.exponent); }

// "-1.25e-03" as -125 × 10^-5.
ShortestDecimal FromPrinted(const char* text) {
    std::string digits;
    bool negative = false, afterPoint = false;
    int fraction = 0;
    const char* c = text;
    for (; *c && *c != 'e' && *c != 'E'; ++c) {
        if (*c == '-') negative = true;
        else if (std::isdigit(static_cast<unsigned char>(*c))) {
            digits.push_back(*c);
            fraction += afterPoint;
        } else {
            afterPoint = true;  // the point, whatever the locale prints for it
        }
    }
    ShortestDecimal d;
    d.digits = std::stoll(digits) * (negative ? -1 : 1);
    d.exponent = (*c ? std::atoi(c + 1) : 0) - fraction;
    while (d.digits != 0 && d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    return d;
}

}  // namespace

ShortestDecimal ShortestDecimal::Of(float value) {
    if (value == 0 || !std::isfinite(value)) return {};
    // The fewest significant digits whose correctly rounded decimal reads back to the same float.
    char text[32];
    for (int precision = 1; precision < kMostFloatDigits; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        const ShortestDecimal d = FromPrinted(text);
        if (d.ToFloat() == value) return d;
    }
    std::snprintf(text, sizeof text, "%.*e", kMostFloatDigits - 1, static_cast<double>(value));
    return FromPrinted(text);
}

std::optional<float> ShortestDecimal::ToFloat() const {
    if (digits == 0) return 0.0f;
    const float value = std::strtof(Scientific(*this).c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double ShortestDecimal::ToDouble() const {
    if (digits == 0) return 0;
    return std::strtod(Scientific(*this).c_str(), nullptr);
}
