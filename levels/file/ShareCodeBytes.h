#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/file/ShortestDecimal.h"

// The byte-level pieces of the share code: base64url, CRC-32, varints and packed floats.

namespace levels::share {

std::string ToBase64Url(const std::vector<std::uint8_t>& bytes);
// None for a character outside the alphabet, a length no encoding has, or stray low bits.
std::optional<std::vector<std::uint8_t>> FromBase64Url(std::string_view text);

// CRC-32 as zip and PNG compute it.
std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size);

// Writes the pieces of a code in order.
class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Varint(std::uint64_t value);
    // A float in its shortest decimal: zigzagged digits and the power of ten in one varint (two
    // bytes for most values of a level); a value no such pair holds goes as its four raw bytes.
    void Float(float value);
    void Text(const std::string& text);

    std::vector<std::uint8_t> bytes;
};

// Reads them back; each read fails (and every later one with it) once the bytes run out or hold
// no such piece.
class ByteReader {
public:
    ByteReader(const std::uint8_t* bytes, std::size_t size) : at_(bytes), end_(bytes + size) {}

    std::optional<std::uint8_t> Byte();
    std::optional<std::uint64_t> Varint();
    // None when the bytes end; a value that is not finite reads as such, for the limits to refuse.
    std::optional<float> Float();
    std::optional<std::string> Text(std::size_t maxBytes);
    std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
};

}  // namespace levels::share
