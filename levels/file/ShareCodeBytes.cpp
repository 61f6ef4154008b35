/*
 * Supplies the share code's lowest layer: base64url text, the CRC-32, and a writer and reader of
 * bytes, varints, floats and texts. The reader mirrors the writer and gives no value when the
 * bytes run out. Floats travel as a short decimal packed into one varint, or as raw bits where
 * that does not fit.
 */
#include "levels/file/ShareCodeBytes.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// Powers of ten a packed float's low four bits name: 10^-9 .. 10^5; the last value says raw bytes follow.
constexpr int kLowestPower = -9, kPowers = 15, kRawFloat = 15;
// Leaves room to multiply by 16 for the power: the packed number stays below 2^44, seven varint
// bytes at most.
constexpr std::uint64_t kMaxZigzag = 1ull << 40;

// Moves the sign to the lowest bit so that small negatives stay short: 0, -1, 1, -2 become 0, 1,
// 2, 3.
std::uint64_t Zigzag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }
std::int64_t Unzigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

}  // namespace

namespace levels::share {

std::string ToBase64Url(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::uint8_t b : bytes) {
        // Old bits may run off the top of the buffer; only the lowest `bits` are still to be
        // written.
        buffer = (buffer << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text.push_back(kAlphabet[(buffer >> bits) & 63]);
        }
    }
    // Fills the last character with zero bits: the single byte FF becomes "_w".
    if (bits > 0) text.push_back(kAlphabet[(buffer << (6 - bits)) & 63]);
    return text;
}

// Refuses a length that leaves one character over, since its 6 bits cannot make a byte. Also
// refuses filler bits that are not zero: "_w" is FF, but "_x" is no code.
std::optional<std::vector<std::uint8_t>> FromBase64Url(std::string_view text) {
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const int sextet = SextetOf(c);
        if (sextet < 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(sextet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    // The bits past the last byte must be zero: one code per level.
    if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // The subtraction gives a mask of all ones when the low bit is set and 0 otherwise, which
        // replaces a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
void ByteWriter::Varint(std::uint64_t value) {
    while (value >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::Float(float value) {
    const ShortestDecimal d = ShortestDecimal::Of(value);
    const int power = d.exponent - kLowestPower;
    // Powers run from 0 to 14, so the low four bits of a packed value are never 15 and cannot be
    // mistaken for the raw mark. Digits 5 with exponent -1 give 10 * 16 + 8 = 168, two bytes.
    if (std::isfinite(value) && power >= 0 && power < kPowers && Zigzag(d.digits) < kMaxZigzag) {
        Varint(Zigzag(d.digits) * 16 + static_cast<std::uint64_t>(power));
        return;
    }
    Varint(kRawFloat);
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    for (int k = 0; k < 4; ++k) Byte(static_cast<std::uint8_t>(raw >> (8 * k)));
}

void ByteWriter::Text(const std::string& text) {
    Varint(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
}

std::optional<std::uint8_t> ByteReader::Byte() {
    if (at_ == end_) return std::nullopt;
    return *at_++;
}

std::optional<std::uint64_t> ByteReader::Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const auto b = Byte();
        if (!b) return std::nullopt;
        value |= static_cast<std::uint64_t>(*b & 0x7f) << shift;
        if (!(*b & 0x80)) return value;
    }
    at_ = end_;  // longer than any varint: nothing after it can be read
    return std::nullopt;
}

std::optional<float> ByteReader::Float() {
    const auto packed = Varint();
    if (!packed) return std::nullopt;
    if (*packed == kRawFloat) {
        std::uint32_t raw = 0;
        for (int k = 0; k < 4; ++k) {
            const auto b = Byte();
            if (!b) return std::nullopt;
            raw |= static_cast<std::uint32_t>(*b) << (8 * k);
        }
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    // Infinity, not an empty result, because the bytes did not end early; CheckLevelFile then
    // refuses the value as not finite.
    if ((*packed >> 4) >= kMaxZigzag) return std::numeric_limits<float>::infinity();
    const ShortestDecimal d{Unzigzag(*packed >> 4), static_cast<int>(*packed & 15) + kLowestPower};
    return d.ToFloat().value_or(std::numeric_limits<float>::infinity());
}

std::optional<std::string> ByteReader::Text(std::size_t maxBytes) {
    const auto size = Varint();
    // The length comes from the code itself, so it is held to the limit and to the bytes left
    // before anything is copied.
    if (!size || *size > maxBytes || *size > Left()) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(at_), static_cast<std::size_t>(*size));
    at_ += *size;
    return text;
}

}  // namespace levels::share
