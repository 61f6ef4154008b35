/*
 * Checks the in-place transform that turns scrambled picture data back into a plain PNG.
 * UnscrambleImageData takes no key: it uses the switch and key last given to SetImageUnscramble,
 * which the fixture sets before each test and clears after it. Data with a PNG signature byte in
 * its proper place counts as plain and must stay as it is. The other tests work out the expected
 * bytes by hand, with one key for the header and another for every eighth byte after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// The sum is computed as int, so the cast is needed to bring it back to one byte, wrapping past
// 255.
constexpr std::uint8_t kHeaderKey = static_cast<std::uint8_t>(kImageKey + kImageHeaderKeyOffset);

// Bytes that match no signature byte at any position, so they count as scrambled.
std::vector<std::uint8_t> Unlike(int length) {
    // The first eight bytes are 0x10 to 0x17, and none equals the signature byte at its own index.
    std::vector<std::uint8_t> bytes(length);
    for (int i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(0x10 + i);
    return bytes;
}

class Unscramble : public ::testing::Test {
protected:
    void SetUp() override { SetImageUnscramble(true, kImageKey); }
    // The setting outlives the fixture, so it is switched off again for tests that run later in
    // the same process.
    void TearDown() override { SetImageUnscramble(false, 0); }
};

TEST_F(Unscramble, ScrambledPictureComesBackWhole) {
    std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
    // The product passes 255 from i = 37 (259 becomes 3), so the picture holds varied bytes behind
    // its signature.
    for (int i = 0; i < 100; ++i) png.push_back(static_cast<std::uint8_t>(i * 7));
    auto file = png;
    ScrambleImageData(file.data(), static_cast<int>(file.size()), kImageKey);
    // Every signature byte has to change, since a single one left in place would make
    // UnscrambleImageData take the file for plain.
    for (std::size_t i = 0; i < kSignature.size(); ++i) EXPECT_NE(file[i], kSignature[i]) << i;
    UnscrambleImageData(file.data(), static_cast<int>(file.size()));
    EXPECT_EQ(file, png);
}

TEST_F(Unscramble, OnlyHeaderAndEveryEighthByteChange) {
    auto bytes = Unlike(40);
    const auto before = bytes;
    UnscrambleImageData(bytes.data(), 40);
    for (int i = 0; i < 40; ++i) {
        std::uint8_t expected = before[i];
        if (i < kImageHeaderBytes) expected ^= kHeaderKey;
        else if ((i - kImageHeaderBytes) % kImageStride == 0) expected ^= kImageKey;  // 15, 23, 31, 39
        EXPECT_EQ(bytes[i], expected) << "byte " << i;
    }
}

// One matching signature byte is enough, whatever the other seven hold.
class OneSignatureByte : public Unscramble, public ::testing::WithParamInterface<int> {};

TEST_P(OneSignatureByte, LeavesTheDataAlone) {
    const int at = GetParam();
    auto bytes = Unlike(32);
    // The remaining bytes still match nothing, so this one alone decides the result.
    bytes[at] = kSignature[at];
    const auto before = bytes;
    UnscrambleImageData(bytes.data(), 32);
    EXPECT_EQ(bytes, before);
}

INSTANTIATE_TEST_SUITE_P(EachPosition, OneSignatureByte, ::testing::Range(0, 8));

TEST_F(Unscramble, SignatureByteAtAnotherPositionDoesNotCount) {
    auto bytes = Unlike(20);
    bytes[1] = 0x89;  // the first signature byte, but at the second position
    const auto before = bytes;
    UnscrambleImageData(bytes.data(), 20);
    EXPECT_NE(bytes, before);
}

// Short files: only the bytes present are looked at or changed; the guard bytes behind
// `length` must survive.
class ShortData : public Unscramble, public ::testing::WithParamInterface<int> {};

TEST_P(ShortData, NeverTouchesBytesBeyondLength) {
    const int length = GetParam();
    constexpr std::uint8_t kGuard = 0x89;  // would stop the transform if it were read as byte 0..7
    std::vector<std::uint8_t> buffer(length + 24, kGuard);
    auto start = Unlike(length);
    // Overwrites the first `length` bytes and leaves 24 guard bytes behind them.
    std::copy(start.begin(), start.end(), buffer.begin());
    UnscrambleImageData(buffer.data(), length);
    for (int i = 0; i < length; ++i) {
        std::uint8_t expected = start[i];
        if (i < kImageHeaderBytes) expected ^= kHeaderKey;
        else if ((i - kImageHeaderBytes) % kImageStride == 0) expected ^= kImageKey;
        EXPECT_EQ(buffer[i], expected) << "byte " << i;
    }
    for (std::size_t i = length; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kGuard) << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortData, ::testing::Values(1, 3, 7, 8, 14, 15, 16, 23, 24));

TEST_F(Unscramble, EmptyOrAbsentDataIsLeftAlone) {
    std::uint8_t byte = 0x11;
    // A null pointer must be accepted even with a positive length, and a zero or negative length
    // must touch nothing.
    UnscrambleImageData(nullptr, 10);
    UnscrambleImageData(&byte, 0);
    UnscrambleImageData(&byte, -5);
    EXPECT_EQ(byte, 0x11);
}

TEST(UnscrambleOff, NeverChangesData) {
    // A key is set while the switch is off, so it is the switch that keeps these scrambled-looking
    // bytes unchanged.
    SetImageUnscramble(false, kImageKey);
    auto bytes = Unlike(64);
    const auto before = bytes;
    UnscrambleImageData(bytes.data(), 64);
    EXPECT_EQ(bytes, before);
}

}  // namespace
