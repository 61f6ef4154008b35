/*
 * Converts between image file bytes and RGBA8 pixels in memory through the stb libraries. Both
 * reading functions refuse empty or oversized input first, because stb takes the length as an int,
 * and then check the size claimed in the header. Writing encodes a PNG in memory and passes the
 * finished bytes to FileUtils.
 */
#include "engine/render/ImageCodec.h"

#include <climits>

#include "engine/platform/FileUtils.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

namespace {
// A header that claims more than the decoder takes; `fileBytes` is known to be small enough for stb.
bool claimsTooLarge(std::span<const std::uint8_t> fileBytes, std::string* reason) {
    int w = 0, h = 0, channels = 0;
    // An unreadable header counts as not too large: the caller's own stb call then fails and
    // supplies the reason.
    if (!stbi_info_from_memory(fileBytes.data(), int(fileBytes.size()), &w, &h, &channels)) return false;
    // Each side is checked alone: 8192 x 8192 passes and needs 268435456 bytes as RGBA, while 8193
    // x 1 is refused.
    if (w <= kMaxImageSide && h <= kMaxImageSide) return false;
    if (reason) *reason = "picture too large (" + std::to_string(w) + " x " + std::to_string(h) + ")";
    return true;
}
}  // namespace

std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> fileBytes,
                                        std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<DecodedImage> {
        if (reason) *reason = why ? why : "unknown image format";
        return std::nullopt;
    };
    if (fileBytes.empty()) return fail("empty file");
    if (fileBytes.size() > std::size_t(INT_MAX)) return fail("file too large");

    int width = 0, height = 0, channels = 0;
    // Must come before the load, which allocates memory for the size the header claims.
    if (claimsTooLarge(fileBytes, reason)) return std::nullopt;
    // Asking for STBI_rgb_alpha gives 4 bytes per pixel whatever the file holds; `channels`
    // receives the file's own count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(fileBytes.data(), int(fileBytes.size()), &width,
                                            &height, &channels, STBI_rgb_alpha);
    if (!pixels) return fail(stbi_failure_reason());

    DecodedImage image;
    image.width = width;
    image.height = height;
    // A 2 x 3 picture copies 24 bytes. The multiplication is done in size_t, and stb's buffer is
    // freed once copied.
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
    if (claimsTooLarge(fileBytes, reason)) return false;
    // The outputs are written only on success, and either pointer may be null.
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

bool writePngFile(const std::string& path, int width, int height,
                  std::span<const std::uint8_t> rgba, std::string* reason) {
    // A buffer longer than width * height * 4 is accepted and its tail ignored; a shorter one
    // would be read past its end.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        if (reason) *reason = "no picture to write";
        return false;
    }
    // Encoded in memory first: the encoder's own file writing does not tell a failed write.
    std::vector<std::uint8_t> png;
    // Captures nothing, so that it converts to the plain function pointer stb wants; the vector
    // arrives through `context`.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        if (reason) *reason = "cannot encode the picture";
        return false;
    }
    return FileUtils::instance().writeFileData(path, png.data(), png.size(), reason);
}

}  // namespace engine
