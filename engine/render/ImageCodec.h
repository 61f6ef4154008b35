#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: RGBA8, rows from the top of the image down.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes an image file's bytes (PNG and the other formats stb_image knows). On failure returns
// nothing and, if `reason` is given, puts the decoder's reason there.
std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> fileBytes,
                                        std::string* reason = nullptr);

// Reads a picture's size from the file's header alone, without decoding its pixels. False (with
// the decoder's reason) when the bytes are not a picture it knows.
bool readImageHeader(std::span<const std::uint8_t> fileBytes, int* width, int* height,
                     std::string* reason = nullptr);

// Writes RGBA8 rows (top row first) as a PNG file; false if the file cannot be written.
bool writePngFile(const std::string& path, int width, int height,
                  std::span<const std::uint8_t> rgba);

}  // namespace engine
