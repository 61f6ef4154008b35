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

// Largest picture side the decoder accepts: the game's biggest sheet is 2048 units wide (6144
// texels in the 3× set), and a damaged header claiming tens of thousands would have it ask for
// gigabytes.
inline constexpr int kMaxImageSide = 8192;

// Decodes an image file's bytes (PNG and the other formats stb_image knows). On failure returns
// nothing and, if `reason` is given, puts the decoder's reason there.
std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> fileBytes,
                                        std::string* reason = nullptr);

// Reads a picture's size from the file's header alone, without decoding its pixels. False (with
// the decoder's reason) when the bytes are not a picture it knows, or one larger than the limit.
bool readImageHeader(std::span<const std::uint8_t> fileBytes, int* width, int* height,
                     std::string* reason = nullptr);

// Writes RGBA8 rows (top row first) as a PNG file; false, with the reason, if it cannot be
// written whole (a half-written file is removed).
bool writePngFile(const std::string& path, int width, int height,
                  std::span<const std::uint8_t> rgba, std::string* reason = nullptr);

}  // namespace engine
