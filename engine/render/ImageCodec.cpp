#include "engine/render/ImageCodec.h"

#include <climits>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> fileBytes,
                                        std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<DecodedImage> {
        if (reason) *reason = why ? why : "unknown image format";
        return std::nullopt;
    };
    if (fileBytes.empty()) return fail("empty file");
    if (fileBytes.size() > std::size_t(INT_MAX)) return fail("file too large");

    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(fileBytes.data(), int(fileBytes.size()), &width,
                                            &height, &channels, STBI_rgb_alpha);
    if (!pixels) return fail(stbi_failure_reason());

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return image;
}

bool readImageHeader(std::span<const std::uint8_t> fileBytes, int* width, int* height,
                     std::string* reason) {
    auto fail = [&](const char* why) {
        if (reason) *reason = why ? why : "unknown image format";
        return false;
    };
    if (fileBytes.empty()) return fail("empty file");
    if (fileBytes.size() > std::size_t(INT_MAX)) return fail("file too large");
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(fileBytes.data(), int(fileBytes.size()), &w, &h, &channels))
        return fail(stbi_failure_reason());
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

bool writePngFile(const std::string& path, int width, int height,
                  std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4)
        return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine
