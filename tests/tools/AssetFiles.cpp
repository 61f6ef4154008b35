/*
 * Loads the game's pictures and sounds for tests that measure them. Pictures go from file bytes
 * through unscrambling and decoding to RGBA, where InkBox can measure the lit pixels; sounds are
 * decoded to float samples. The loaders throw when a file cannot be opened or decoded, while
 * Decode itself reports failure by its result.
 */
#include "tests/tools/AssetFiles.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"

namespace assettest {

std::filesystem::path AssetsDir() { return MORVA_ASSETS_DIR; }

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Decode(const std::vector<std::uint8_t>& bytes, Picture& out) {
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels whatever the file holds, which is why the copy below
    // counts 4 bytes per pixel.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

Picture LoadGamePicture(const std::string& file) {
    std::vector<std::uint8_t> bytes = ReadBytes(AssetsDir() / file);
    // The key has to be set first, since the call below takes none and changes the bytes in place.
    SetImageUnscramble(true, kImageKey);
    UnscrambleImageData(bytes.data(), static_cast<int>(bytes.size()));
    Picture p;
    if (!Decode(bytes, p)) throw std::runtime_error("cannot decode " + file);
    return p;
}

Ink InkBox(const Picture& p, int x, int y, int w, int h) {
    // Starts inside out so the first lit pixel sets all four edges. With x = 10 and w = 5, minX is
    // 15 and maxX 9; if nothing is lit they stay so and empty() holds.
    Ink ink{x + w, y + h, x - 1, y - 1, 0};
    for (int yy = y; yy < y + h && yy < p.height; ++yy)
        for (int xx = x; xx < x + w && xx < p.width; ++xx)
            if (p.Lit(xx, yy)) {
                ++ink.count;
                ink.minX = std::min(ink.minX, xx);
                ink.minY = std::min(ink.minY, yy);
                ink.maxX = std::max(ink.maxX, xx);
                ink.maxY = std::max(ink.maxY, yy);
            }
    return ink;
}

Sound LoadSound(const std::string& file) {
    const std::string path = (AssetsDir() / file).string();
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) throw std::runtime_error("cannot open " + path);
    Sound s;
    const vorbis_info* info = ov_info(&vf, -1);
    s.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // n counts samples per channel and may be below 4096. The buffer belongs to the decoder,
        // so the samples are copied before the next read.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            throw std::runtime_error("broken stream in " + path);
        }
        if (n == 0) break;
        s.samples.insert(s.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    return s;
}

}  // namespace assettest
