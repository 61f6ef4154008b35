/*
 * Reads a picture's bytes, and for a JPEG those of a separate alpha picture, then decodes and
 * joins them. Reading and decoding are separate steps, the bytes being held in PictureFile between
 * them.
 */
#include "engine/render/PictureFile.h"

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

std::optional<std::vector<std::uint8_t>> readThroughHook(const std::string& path, const PictureFile::BytesHook& hook,
                                                         std::string* why) {
    auto bytes = FileUtils::instance().getFileData(path, why);
    // The game's pictures are stored scrambled; the hook restores the real bytes.
    if (bytes && hook && !bytes->empty()) hook(bytes->data(), int(bytes->size()));
    return bytes;
}

}  // namespace

std::string AlphaFileOf(const std::string& path) {
    const std::string png = ".png";
    if (path.size() >= png.size() && path.compare(path.size() - png.size(), png.size(), png) == 0)
        return path.substr(0, path.size() - png.size()) + ".alpha.png";
    // Other endings are kept: "a.jpg" gives "a.jpg.alpha.png".
    return path + ".alpha.png";
}

bool IsJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<PictureFile> PictureFile::read(const std::string& path, const BytesHook& hook, std::string* why) {
    auto colour = readThroughHook(path, hook, why);
    if (!colour) return std::nullopt;
    PictureFile file{std::move(*colour), std::nullopt};
    // Judged by the restored bytes, so the file's name does not matter.
    if (IsJpeg(file.colour)) {
        const std::string alphaPath = AlphaFileOf(path);
        if (FileUtils::instance().isFileExist(alphaPath)) {
            // A missing alpha file is fine, but one that exists and cannot be read fails the whole
            // picture.
            file.alpha = readThroughHook(alphaPath, hook, why);
            if (!file.alpha) return std::nullopt;
        }
    }
    return file;
}

std::optional<DecodedImage> PictureFile::decode(std::string* reason) const {
    auto image = decodeImage(colour, reason);
    if (!image || !alpha) return image;
    std::string why;
    auto grey = decodeImage(*alpha, &why);
    if (!grey || grey->width != image->width || grey->height != image->height) {
        if (reason) *reason = grey ? "its alpha picture is of another size" : "its alpha picture: " + why;
        return std::nullopt;
    }
    // Grey is taken from the red byte: byte 3 receives byte 0, byte 7 receives byte 4. The equal
    // sizes checked above keep the index in range.
    for (std::size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = grey->rgba[i - 3];
    return image;
}

}  // namespace engine
