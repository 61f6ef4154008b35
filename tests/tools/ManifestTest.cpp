// The art manifest against itself and against the files the game names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/ArtRegions.h"

namespace {

bool Inside(const engine::Rect& r, const art::Sheet& s) {
    return r.minX() >= 0 && r.minY() >= 0 && r.maxX() <= s.width && r.maxY() <= s.height && r.size.width > 0 &&
           r.size.height > 0;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST(ArtManifest, EveryFrameOfEveryRegionLiesInsideItsPicture) {
    std::set<const art::Sheet*> sheets(std::begin(art::kAllSheets), std::end(art::kAllSheets));
    for (const art::Region* r : art::kAllRegions) {
        ASSERT_TRUE(sheets.count(r->sheet)) << r->purpose << " is cut from a picture the manifest does not list";
        for (int i = 0; i < r->frames; ++i)
            EXPECT_TRUE(Inside(art::FrameRect(*r, i), *r->sheet)) << r->purpose << ", frame " << i;
    }
}

// Different things in one picture must not share pixels, or one of them shows a piece of the
// other. The firing strip starts on the cocked frame by design.
TEST(ArtManifest, RegionsOfDifferentPurposeDoNotOverlapExceptWhereIntended) {
    const std::set<std::pair<const art::Region*, const art::Region*>> intended = {
        {&art::kCannonCocked, &art::kCannonFiring}};
    std::vector<std::string> found;
    for (size_t a = 0; a < std::size(art::kAllRegions); ++a)
        for (size_t b = a + 1; b < std::size(art::kAllRegions); ++b) {
            const art::Region* ra = art::kAllRegions[a];
            const art::Region* rb = art::kAllRegions[b];
            if (ra->sheet != rb->sheet || intended.count({ra, rb}) || intended.count({rb, ra})) continue;
            for (int i = 0; i < ra->frames; ++i)
                for (int j = 0; j < rb->frames; ++j)
                    if (Overlap(art::FrameRect(*ra, i), art::FrameRect(*rb, j)))
                        found.push_back(std::string(ra->purpose) + " / " + rb->purpose);
        }
    EXPECT_TRUE(found.empty()) << found.size() << " overlaps, first: " << found.front();
}

// Frames of a strip must not overlap each other either (a frame would show its neighbour).
TEST(ArtManifest, FramesOfAStripDoNotOverlap) {
    for (const art::Region* r : art::kAllRegions)
        for (int i = 0; i < r->frames; ++i)
            for (int j = i + 1; j < r->frames; ++j)
                EXPECT_FALSE(Overlap(art::FrameRect(*r, i), art::FrameRect(*r, j))) << r->purpose << " " << i << "/" << j;
}

TEST(ArtManifest, FrameStripsStepAsTheGameCutsThem) {
    // The cannon's firing strip: five frames on the top row from the cocked frame, then six on the
    // second row starting one frame further left.
    const float expected[11][2] = {{163, 0}, {326, 0}, {489, 0}, {652, 0}, {815, 0}, {0, 100},
                                   {163, 100}, {326, 100}, {489, 100}, {652, 100}, {815, 100}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(art::FrameRect(art::kCannonFiring, i).origin, engine::Vec2(expected[i][0], expected[i][1])) << i;
    }
    // Planet damage: each row 102 pixels further down, ending in the still pictures at x 0, 100, 180.
    const float wreckX[3] = {0, 100, 180};
    for (int size = 0; size < 3; ++size) {
        const engine::Vec2 intact = art::kPlanetIntact[size].rect.origin;
        EXPECT_EQ(art::kPlanetCracked[size].rect.origin, intact + engine::Vec2(0, art::kPlanetDamageRowStep));
        EXPECT_EQ(art::kPlanetBroken[size].rect.origin, intact + engine::Vec2(0, 2 * art::kPlanetDamageRowStep));
        EXPECT_EQ(art::kPlanetWreck[size].rect.origin, engine::Vec2(wreckX[size], intact.y + 3 * art::kPlanetDamageRowStep));
        EXPECT_EQ(art::kPlanetWreck[size].rect.size, art::kPlanetIntact[size].rect.size);
    }
}

std::set<std::string> ManifestImageFiles() {
    return {art::kAllPictureFiles.begin(), art::kAllPictureFiles.end()};
}

// Every picture and sound file the game opens, by name; the manifest must name exactly these.
TEST(ArtManifest, NamesExactlyTheFilesTheGameOpens) {
    const std::set<std::string> images = {
        "1U.png", "2U.png", "3U.png", "4U.png", "5U.png", "Light.png", "0001.png", "0002.png", "0003.png",
        "0004.png", "1.png", "2.png", "3.png", "4.png", "Cannon0.png", "Cannon1.png", "Cannon2.png",
        "Cannon3.png", "jifenshuzi.png", "defenshuzi.png", "hongseshuzi.png", "lvseshuzi.png",
        "guankashuzi.png", "xingxingshuzi.png", "qianshuzi.png", "sys_fire.png", "quanquan.png", "yan.png",
        "guang.png", "xingxing.png", "xingxing1.png", "beijing.png", "zhubiaoti.png", "shangdian.png",
        "bianyuan.png", "juqing.png", "sleep.png", "6U.png", "bangzhu.png", "xuke.png", "wenzi.png", "7U.png", "8U.png", "juqing_click.png",
        "sleep_click.png"};
    EXPECT_EQ(ManifestImageFiles(), images);
    const std::set<std::string> sounds = {
        "androidMusic/menuB.ogg", "androidMusic/buttle_fly.ogg", "androidMusic/button.ogg",
        "androidMusic/bullet_f.ogg", "androidMusic/Explosion.ogg", "androidMusic/black.ogg",
        "androidMusic/gx.ogg", "androidMusic/w_b.ogg", "androidMusic/wp.ogg", "androidMusic/gw1.ogg",
        "androidMusic/gw2.ogg", "androidMusic/gw3.ogg", "androidMusic/gamegood.ogg", "androidMusic/gamebad.ogg",
        "androidMusic/star1.ogg", "androidMusic/star2.ogg", "androidMusic/star3.ogg", "androidMusic/starex.ogg",
        "androidMusic/gotu3.ogg"};
    EXPECT_EQ(std::set<std::string>(std::begin(art::kAllSounds), std::end(art::kAllSounds)), sounds);
    EXPECT_EQ(std::size(art::kAllSounds), sounds.size()) << "a sound is listed twice";
}

// The number fonts as the labels index them.
TEST(ArtManifest, DigitAtlasesStartWhereTheirLabelsExpect) {
    struct Case {
        const art::DigitAtlas* atlas;
        int width, height;
        char start;
    };
    const Case cases[] = {{&art::kCoinDigits, 15, 23, '0'},     {&art::kScoreDigits, 10, 18, '-'},
                          {&art::kLossDigits, 24, 30, '/'},     {&art::kGainDigits, 24, 30, '/'},
                          {&art::kLevelDigits, 18, 20, '/'},    {&art::kStarCountDigits, 18, 18, '/'},
                          {&art::kShopCoinDigits, 13, 20, '.'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas->file);
        EXPECT_EQ(c.atlas->cellWidth, c.width);
        EXPECT_EQ(c.atlas->cellHeight, c.height);
        EXPECT_EQ(c.atlas->startChar, c.start);
        EXPECT_EQ(art::CellChar(*c.atlas, c.atlas->cellCount - 1), '9') << "the last cell holds the digit 9";
        for (const char* p = c.atlas->printed; *p; ++p) {
            EXPECT_GE(*p, c.atlas->startChar);
            EXPECT_LE(*p, '9');
        }
    }
}

}  // namespace
