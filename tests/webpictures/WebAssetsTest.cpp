// Every picture of every set the browser is given against the true-colour picture the desktop has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "engine/render/PictureFile.h"
#include "engine/render/PictureSet.h"
#include "tools/webpictures/PictureDifference.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDesktop = MORVA_ASSETS_DIR;
const fs::path kWeb = MORVA_WEB_ASSETS_DIR;

// As the game's loader reads a picture: unscrambled, its alpha picture joined to a JPEG, decoded.
std::optional<engine::PictureFile> Read(const fs::path& file) {
    std::string why;
    auto bytes = engine::PictureFile::read(
        file.string(), [](std::uint8_t* data, int length) { UnscrambleImageDataWithKey(data, length, kImageKey); },
        &why);
    EXPECT_TRUE(bytes) << file << ": " << why;
    return bytes;
}

engine::DecodedImage Decode(const fs::path& file) {
    auto bytes = Read(file);
    std::string reason;
    auto image = bytes ? bytes->decode(&reason) : std::nullopt;
    EXPECT_TRUE(image) << file << ": " << reason;
    return image ? *image : engine::DecodedImage{};
}

// The bytes the browser is given for a picture, its alpha picture included.
std::uintmax_t WebBytes(const std::string& name) {
    const fs::path alpha = kWeb / engine::AlphaFileOf(name);
    return fs::file_size(kWeb / name) + (fs::exists(alpha) ? fs::file_size(alpha) : 0);
}

// The pictures of set `scale`, named as the game looks them up ("2x/1U.png").
std::vector<std::string> PicturesOfSet(int scale) {
    std::vector<std::string> names;
    for (const char* name : art::kAllPictureFiles) names.push_back(engine::PictureSetFolder(scale) + name);
    return names;
}

std::vector<std::string> BrowserPictures() {
    std::vector<std::string> names;
    for (int scale = 1; scale <= engine::kLargestBrowserPictureSet; ++scale)
        for (std::string& name : PicturesOfSet(scale)) names.push_back(std::move(name));
    return names;
}

TEST(WebAssets, EveryPictureLooksTheSameAsTheDesktops) {
    ASSERT_EQ(BrowserPictures().size(), 2 * art::kAllPictureFiles.size());
    for (const std::string& name : BrowserPictures()) {
        const auto d = webpictures::ComparePictures(Decode(kDesktop / name), Decode(kWeb / name));
        EXPECT_TRUE(d.sameSize) << name;
        EXPECT_LE(d.largestError, webpictures::kLargestColourError) << name;
        EXPECT_GE(d.ssim, webpictures::kLeastSsimDithered) << name;
    }
}

TEST(WebAssets, OnlyWhatTheGameReadsIsThere) {
    std::vector<fs::path> expected;
    for (const std::string& name : BrowserPictures()) {
        expected.push_back(kWeb / name);
        // A JPEG's alpha picture is read beside it (and only a JPEG's).
        auto bytes = Read(kWeb / name);
        if (bytes && bytes->alpha) expected.push_back(kWeb / engine::AlphaFileOf(name));
    }
    for (const char* name : art::kAllSounds) expected.push_back(kWeb / name);
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(kWeb))
        if (entry.is_regular_file()) found.push_back(entry.path());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST(WebAssets, ThePicturesOfEverySetAreSmallerByFar) {
    for (int scale = 1; scale <= engine::kLargestBrowserPictureSet; ++scale) {
        std::uintmax_t desktop = 0, web = 0;
        for (const std::string& name : PicturesOfSet(scale)) {
            desktop += fs::file_size(kDesktop / name);
            web += WebBytes(name);
        }
        EXPECT_LT(web * 3, desktop) << scale << "x: " << web << " of " << desktop << " bytes";
    }
}

}  // namespace
