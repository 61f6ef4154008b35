#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace engine {

// A picture's file as the game reads it. Most are one PNG. A picture kept as a JPEG, which has no
// alpha, may keep its alpha in a grey picture beside it, named by AlphaFileOf (the browser's copy
// of the 2× menu background: tools/webpictures); the two are joined on decoding.
struct PictureFile {
    std::vector<std::uint8_t> colour;
    std::optional<std::vector<std::uint8_t>> alpha;

    using BytesHook = std::function<void(std::uint8_t* data, int length)>;
    // The file at `path` (and its alpha file when it has one), each through `hook`. Nothing, with
    // the reason in `why`, when the picture cannot be read.
    static std::optional<PictureFile> read(const std::string& path, const BytesHook& hook, std::string* why);
    // The picture: the colour file's texels, with the alpha file's grey as their alpha. Nothing,
    // with the reason, when either cannot be decoded or their sizes differ.
    std::optional<DecodedImage> decode(std::string* reason = nullptr) const;
};

// "2x/beijing.png" keeps its alpha in "2x/beijing.alpha.png".
std::string AlphaFileOf(const std::string& path);
// Whether the bytes (as the hook gave them back) are a JPEG: only such a picture has an alpha file.
bool IsJpeg(const std::vector<std::uint8_t>& bytes);

}  // namespace engine
