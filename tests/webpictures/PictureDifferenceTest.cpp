/*
 * Checks the picture comparison on small pictures built in memory, so no file or decoder takes
 * part. The tests start from one gradient, change chosen bytes and hand the pair to the
 * comparison. They then read the measured error and similarity, or ask whether the result is
 * within the limits.
 */
#include "tools/webpictures/PictureDifference.h"

#include <gtest/gtest.h>

namespace {

using engine::DecodedImage;
using webpictures::ComparePictures;

// A 32 x 32 picture: a smooth diagonal gradient, fully opaque.
DecodedImage Gradient() {
    DecodedImage image{32, 32, std::vector<std::uint8_t>(32 * 32 * 4)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = &image.rgba[std::size_t(y * 32 + x) * 4];
            // Red and green peak at 31 * 8 = 248 and blue at 62 * 4 = 248, so no channel wraps
            // around.
            p[0] = std::uint8_t(x * 8);
            p[1] = std::uint8_t(y * 8);
            p[2] = std::uint8_t((x + y) * 4);
            p[3] = 255;
        }
    return image;
}

TEST(PictureDifference, TheSamePictureHasNoErrorAndFullSimilarity) {
    const auto d = ComparePictures(Gradient(), Gradient());
    EXPECT_EQ(d.largestError, 0);
    EXPECT_DOUBLE_EQ(d.ssim, 1.0);
    EXPECT_TRUE(webpictures::WithinLimits(d));
}

TEST(PictureDifference, TheLargestErrorIsTheWorstChannelOfTheWorstPixel) {
    DecodedImage changed = Gradient();
    // Blue here is (7 + 5) * 4 = 48 and becomes 88, so the byte does not wrap and the error is
    // exactly 40.
    changed.rgba[(5 * 32 + 7) * 4 + 2] += 40;  // blue of one pixel
    changed.rgba[(9 * 32 + 1) * 4 + 3] -= 12;  // alpha of another
    EXPECT_EQ(ComparePictures(Gradient(), changed).largestError, 40);
}

TEST(PictureDifference, AnInvisiblePixelsColourDoesNotCount) {
    DecodedImage clear = Gradient();
    for (std::size_t i = 3; i < clear.rgba.size(); i += 4) clear.rgba[i] = 0;
    DecodedImage recoloured = clear;
    // The step of 4 inverts red alone; alpha stays 0 in both pictures.
    for (std::size_t i = 0; i < recoloured.rgba.size(); i += 4) recoloured.rgba[i] = 255 - recoloured.rgba[i];
    const auto d = ComparePictures(clear, recoloured);
    EXPECT_EQ(d.largestError, 0);
    EXPECT_DOUBLE_EQ(d.ssim, 1.0);
}

TEST(PictureDifference, BandingAGradientBreaksTheLimits) {
    // Four levels per channel: the contours a palette without dithering leaves in a gradient.
    DecodedImage banded = Gradient();
    // Integer division rounds down to a multiple of 64, so 200 becomes 192; alpha is skipped.
    for (std::size_t i = 0; i < banded.rgba.size(); ++i)
        if (i % 4 != 3) banded.rgba[i] = std::uint8_t(banded.rgba[i] / 64 * 64);
    const auto d = ComparePictures(Gradient(), banded);
    EXPECT_LT(d.ssim, webpictures::kLeastSsim);
    EXPECT_FALSE(webpictures::WithinLimits(d, webpictures::kLeastSsimDithered));
}

TEST(PictureDifference, PicturesOfAnotherSizeNeverMatch) {
    DecodedImage smaller{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255)};
    EXPECT_FALSE(webpictures::WithinLimits(ComparePictures(Gradient(), smaller), 0.0));
}

}  // namespace
