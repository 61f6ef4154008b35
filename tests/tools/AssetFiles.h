#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Reading the generated assets in the tests.
namespace assettest {

std::filesystem::path AssetsDir();
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

// A decoded picture, 8-bit RGBA, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    // A pixel of a glyph's bright fill (not its dark outline or soft shadow).
    bool Lit(int x, int y) const {
        const std::uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return px[3] > 200 && std::max({px[0], px[1], px[2]}) > 150;
    }
};

// Decodes image file bytes as they are (no unscrambling); false if they are no image.
bool Decode(const std::vector<std::uint8_t>& bytes, Picture& out);
// Loads a picture of the assets dir the way the game does: unscramble with the image key, decode.
Picture LoadGamePicture(const std::string& file);

// Bounding box of the lit pixels inside (x, y, w, h), and how many there are; empty when none.
struct Ink {
    int minX, minY, maxX, maxY;
    int count;
    bool empty() const { return maxX < minX; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};
Ink InkBox(const Picture& p, int x, int y, int w, int h);

// A decoded sound, mono or the first channel, -1..1.
struct Sound {
    long rate = 0;
    std::vector<float> samples;
};
Sound LoadSound(const std::string& file);

}  // namespace assettest
