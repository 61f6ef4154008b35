// The generated pictures: present at their size, scrambled, with art in every region and real
// glyphs in every digit cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "tests/tools/AssetFiles.h"

namespace {

using assettest::InkBox;
using assettest::LoadGamePicture;
using assettest::Picture;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Share of a rectangle's pixels that are not transparent.
double Coverage(const Picture& p, const engine::Rect& r) {
    int inked = 0;
    const int x0 = static_cast<int>(r.minX()), y0 = static_cast<int>(r.minY());
    const int w = static_cast<int>(r.size.width), h = static_cast<int>(r.size.height);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) inked += p.Alpha(x, y) > 16;
    return static_cast<double>(inked) / (w * h);
}

TEST(GeneratedPictures, EveryPictureDecodesAtItsManifestSizeWithArtInEveryFrame) {
    for (const art::Sheet* sheet : art::kAllSheets)
        for (int f = 0; f < sheet->fileCount; ++f) {
            SCOPED_TRACE(sheet->files[f]);
            const Picture p = LoadGamePicture(sheet->files[f]);
            ASSERT_EQ(p.width, sheet->width);
            ASSERT_EQ(p.height, sheet->height);
            for (const art::Region* r : art::kAllRegions) {
                if (r->sheet != sheet) continue;
                for (int i = 0; i < r->frames; ++i)
                    EXPECT_GT(Coverage(p, art::FrameRect(*r, i)), 0.05) << r->purpose << ", frame " << i << " is blank";
            }
        }
}

TEST(GeneratedPictures, AnimationFramesDiffer) {
    const art::Region* strips[] = {&art::kPlanetIntact[0], &art::kRepellingPlanet, &art::kBlackHole,
                                   &art::kTeleporterEnd,   &art::kTarget,          &art::kProtectedObject,
                                   &art::kCannonFiring};
    for (const art::Region* r : strips) {
        SCOPED_TRACE(r->purpose);
        const Picture p = LoadGamePicture(r->sheet->files[0]);
        auto pixels = [&](int frame) {
            const engine::Rect f = art::FrameRect(*r, frame);
            std::vector<std::uint8_t> out;
            for (int y = static_cast<int>(f.minY()); y < static_cast<int>(f.maxY()); ++y)
                for (int x = static_cast<int>(f.minX()); x < static_cast<int>(f.maxX()); ++x)
                    out.insert(out.end(), &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4],
                               &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 4]);
            return out;
        };
        for (int i = 1; i < r->frames; ++i) EXPECT_NE(pixels(i), pixels(i - 1)) << "frames " << i - 1 << " and " << i;
    }
}

std::vector<std::string> AllImageFiles() {
    return {art::kAllPictureFiles.begin(), art::kAllPictureFiles.end()};
}

// Every picture is stored scrambled, so the game's unscrambling always runs: no byte of the PNG
// signature survives at its place, the raw bytes do not decode, the unscrambled ones do.
TEST(GeneratedPictures, AreScrambledAndDecodeOnlyAfterUnscrambling) {
    SetImageUnscramble(true, kImageKey);
    for (const std::string& file : AllImageFiles()) {
        SCOPED_TRACE(file);
        std::vector<std::uint8_t> bytes = assettest::ReadBytes(assettest::AssetsDir() / file);
        ASSERT_GE(bytes.size(), 8u);
        for (int i = 0; i < 8; ++i) EXPECT_NE(bytes[i], kPngSignature[i]) << "byte " << i;
        Picture p;
        EXPECT_FALSE(assettest::Decode(bytes, p));
        UnscrambleImageData(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_TRUE(std::equal(kPngSignature, kPngSignature + 8, bytes.begin()));
        EXPECT_TRUE(assettest::Decode(bytes, p));
    }
}

TEST(GeneratedPictures, ContactSheetIsAPlainPictureForReview) {
    Picture p;
    ASSERT_TRUE(assettest::Decode(assettest::ReadBytes(assettest::AssetsDir() / "contact-sheet.png"), p));
    EXPECT_GT(p.height, p.width);
}

// Glyph cells: every character a label prints has ink; the glyph standing for a minus sign is a
// flat bar and a slash is tall; '1' and '7' carry the least ink of the digits, which shows the cells are in order.
TEST(GeneratedPictures, DigitAtlasesHoldRealGlyphsInLabelOrder) {
    for (const art::DigitAtlas* a : art::kAllDigitAtlases) {
        SCOPED_TRACE(a->file);
        const Picture p = LoadGamePicture(a->file);
        ASSERT_EQ(p.width, a->cellWidth * a->cellCount);
        ASSERT_EQ(p.height, a->cellHeight);
        auto ink = [&](char c) { return InkBox(p, (c - a->startChar) * a->cellWidth, 0, a->cellWidth, a->cellHeight); };
        for (const char* c = a->printed; *c; ++c) EXPECT_FALSE(ink(*c).empty()) << "cell '" << *c << "'";
        for (char c : {'-', '/'}) {
            if (c < a->startChar) continue;
            const auto box = ink(c);
            ASSERT_FALSE(box.empty()) << "cell '" << c << "'";
            const bool minus = c == '-' || a->slashIsMinus;
            if (minus)
                EXPECT_GE(box.width(), 2 * box.height()) << "cell '" << c << "' should be a minus";
            else
                EXPECT_GT(box.height(), box.width()) << "cell '" << c << "' should be a slash";
        }
        std::vector<std::pair<int, char>> byInk;
        for (char d = '0'; d <= '9'; ++d) byInk.push_back({ink(d).count, d});
        std::sort(byInk.begin(), byInk.end());
        EXPECT_EQ((std::set<char>{byInk[0].second, byInk[1].second}), (std::set<char>{'1', '7'}))
            << "the digits with the least ink should be 1 and 7";
    }
}

}  // namespace

namespace {

double Luminance(const Picture& p, int x, int y) {
    const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return (0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2]) / 255;
}

// Mean luminance of the opaque pixels of a picture's region.
double MeanOpaqueLuminance(const Picture& p, const engine::Rect& r) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y)
        for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x)
            if (p.Alpha(x, y) > 200) {
                sum += Luminance(p, x, y);
                ++count;
            }
    return count ? sum / count : 0;
}

// The giant's disk as far as it lies on the picture: its mean luminance above the sky just
// outside it.
double GiantContrast(const Picture& p, const art::BackdropGiant& giant) {
    double inside = 0, outside = 0;
    int in = 0, out = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double d = std::hypot(x + 0.5 - giant.x, y + 0.5 - giant.y);
            if (d < giant.radius * 0.9) {
                inside += Luminance(p, x, y);
                ++in;
            } else if (d > giant.radius * 1.4 && d < giant.radius * 1.7) {
                outside += Luminance(p, x, y);
                ++out;
            }
        }
    return in && out ? inside / in - outside / out : 0;
}

}  // namespace

// Each chapter's distant giant is a haze: it stands out from its sky far less than any planet of
// play stands out from black, so that it is never taken for one.
TEST(GeneratedPictures, TheBackgroundGiantIsFainterThanAnyPlanetOfPlay) {
    for (int chapter = 0; chapter < 4; ++chapter) {
        SCOPED_TRACE(chapter + 1);
        const Picture background = LoadGamePicture(art::kSheetChapterBackground.files[chapter]);
        const Picture objects = LoadGamePicture(art::kSheetObjectAtlas.files[chapter]);
        ASSERT_GT(background.width, 0);
        ASSERT_GT(objects.width, 0);
        double dimmest = 1;
        for (const art::Region& planet : art::kPlanetIntact) dimmest = std::min(dimmest, MeanOpaqueLuminance(objects, planet.rect));
        const double giant = GiantContrast(background, art::kChapterGiants[chapter]);
        EXPECT_LT(giant, dimmest / 4) << "giant " << giant << ", dimmest planet " << dimmest;
    }
}
