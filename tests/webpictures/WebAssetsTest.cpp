// Every picture the browser is given against the true-colour picture the desktop has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "tools/webpictures/PictureDifference.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDesktop = MORVA_ASSETS_DIR;
const fs::path kWeb = MORVA_WEB_ASSETS_DIR;

engine::DecodedImage Decode(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_FALSE(bytes.empty()) << file;
    // As the game's loader reads it: unscrambled, then decoded.
    UnscrambleImageDataWithKey(bytes.data(), int(bytes.size()), kImageKey);
    std::string reason;
    auto image = engine::decodeImage(bytes, &reason);
    EXPECT_TRUE(image) << file << ": " << reason;
    return image ? *image : engine::DecodedImage{};
}

TEST(WebAssets, EveryPictureLooksTheSameAsTheDesktops) {
    for (const char* name : art::kAllPictureFiles) {
        const auto d = webpictures::ComparePictures(Decode(kDesktop / name), Decode(kWeb / name));
        EXPECT_TRUE(d.sameSize) << name;
        EXPECT_LE(d.largestError, webpictures::kLargestColourError) << name;
        EXPECT_GE(d.ssim, webpictures::kLeastSsimDithered) << name;
    }
}

TEST(WebAssets, OnlyWhatTheGameReadsIsThere) {
    std::vector<fs::path> expected;
    for (const char* name : art::kAllPictureFiles) expected.push_back(kWeb / name);
    for (const char* name : art::kAllSounds) expected.push_back(kWeb / name);
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(kWeb))
        if (entry.is_regular_file()) found.push_back(entry.path());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST(WebAssets, ThePicturesAreSmallerByFar) {
    std::uintmax_t desktop = 0, web = 0;
    for (const char* name : art::kAllPictureFiles) {
        desktop += fs::file_size(kDesktop / name);
        web += fs::file_size(kWeb / name);
    }
    EXPECT_LT(web * 3, desktop) << web << " of " << desktop << " bytes";
}

}  // namespace
