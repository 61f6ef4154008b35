#include "levels/file/ShortestDecimal.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string Scientific(const ShortestDecimal& d) { return std::to_string(d.digits) + "e" + std::to_string(d.exponent); }

}  // namespace

ShortestDecimal ShortestDecimal::Of(float value) {
    ShortestDecimal decimal;
    if (value == 0 || !std::isfinite(value)) return decimal;
    // The shortest form in scientific notation: "-1.25e-03" is -125 × 10^(-3 - 2).
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string s(text, written.ptr);
    const std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    const int power = std::stoi(s.substr(e + 1));
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    const std::size_t point = mantissa.find('.');
    const int fraction = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (point != std::string::npos) mantissa.erase(point, 1);
    decimal.digits = std::stoll(mantissa) * (negative ? -1 : 1);
    decimal.exponent = power - fraction;
    while (decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

std::optional<float> ShortestDecimal::ToFloat() const {
    if (digits == 0) return 0.0f;
    const std::string s = Scientific(*this);
    float value = 0;
    const auto read = std::from_chars(s.data(), s.data() + s.size(), value);
    if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double ShortestDecimal::ToDouble() const {
    if (digits == 0) return 0;
    const std::string s = Scientific(*this);
    double value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}
