// The denser picture sets: the same pictures as the 1× set, drawn with more texels, and the
// generator's own check of every set.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "art/ArtRegions.h"
#include "engine/render/PictureSet.h"
#include "tests/tools/AssetFiles.h"

namespace {

namespace fs = std::filesystem;
using assettest::LoadGamePicture;
using assettest::Picture;

// The mean difference (0..255) between a 1× picture and a denser one boxed down to 1×, over
// premultiplied colour, so a transparent pixel's hidden colour does not count.
double MeanDifference(const Picture& one, const Picture& dense, int scale) {
    double total = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x) {
            double boxed[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const std::uint8_t* p = &dense.rgba[(std::size_t(y * scale + dy) * dense.width + std::size_t(x * scale + dx)) * 4];
                    for (int c = 0; c < 3; ++c) boxed[c] += p[c] * p[3] / 255.0;
                    boxed[3] += p[3];
                }
            const std::uint8_t* q = &one.rgba[(std::size_t(y) * one.width + std::size_t(x)) * 4];
            const double n = scale * scale;
            for (int c = 0; c < 3; ++c) total += std::abs(boxed[c] / n - q[c] * q[3] / 255.0);
            total += std::abs(boxed[3] / n - q[3]);
        }
    return total / (4.0 * one.width * one.height);
}

// Share of pixels that are not transparent.
double Coverage(const Picture& p) {
    std::size_t inked = 0;
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) inked += p.rgba[i] > 16;
    return double(inked) / double(p.width * p.height);
}

bool IsLettering(const std::string& file) {
    if (file == art::kFileHelpPages || file == art::kFileLicences) return true;
    for (const art::DigitAtlas* a : art::kAllDigitAtlases)
        if (file == a->file) return true;
    return false;
}

TEST(PictureSets, EachDenserPictureIsTheSamePictureWithMoreTexels) {
    for (const char* file : art::kAllPictureFiles) {
        const Picture one = LoadGamePicture(file);
        for (int scale : engine::kPictureSetScales) {
            if (scale == 1) continue;
            SCOPED_TRACE(engine::PictureSetFolder(scale) + file);
            const Picture dense = LoadGamePicture(engine::PictureSetFolder(scale) + file);
            ASSERT_EQ(dense.width, one.width * scale);
            ASSERT_EQ(dense.height, one.height * scale);
            if (IsLettering(file)) {
                // Glyphs are hinted to each density's own pixels, so small type and long lines
                // fall a little differently (a page's lines may break at other words): the same
                // lettering covers about as much of the picture.
                EXPECT_NEAR(Coverage(dense), Coverage(one), 0.1 * Coverage(one));
            } else {
                // Edges fall a little differently at each density; a shifted, missing or
                // foreign drawing differs by far more.
                EXPECT_LT(MeanDifference(one, dense, scale), 3.0);
            }
        }
    }
}

int Check(const fs::path& dir) {
    const std::string command = std::string("\"") + MORVA_ASSETGEN_PATH + "\" --check \"" + dir.string() + "\" 2>/dev/null";
    return std::system(command.c_str());
}

TEST(PictureSets, TheGeneratorsCheckPassesTheBuiltSetsAndCatchesAWrongOne) {
    EXPECT_EQ(Check(assettest::AssetsDir()), 0);

    const fs::path dir = fs::temp_directory_path() / ("morva-sets-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::copy(assettest::AssetsDir(), dir, fs::copy_options::recursive);
    const fs::path dense = dir / engine::PictureSetFolder(2) / art::kFileHudAtlas;
    // A 1× picture where the 2× one belongs: the right picture at the wrong size.
    fs::copy_file(dir / art::kFileHudAtlas, dense, fs::copy_options::overwrite_existing);
    EXPECT_NE(Check(dir), 0);
    // A picture missing from a set.
    fs::remove(dense);
    EXPECT_NE(Check(dir), 0);
    fs::remove_all(dir);
}

}  // namespace
