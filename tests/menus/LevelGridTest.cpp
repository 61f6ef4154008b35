/*
 * Checks where a level button stands in the grid and which marks are drawn on it. The marks form
 * an ordered list: one or two number digits, then either a lock, or an optional badge followed by
 * three stars. The tests index that list directly, so its order is part of what they fix.
 */
#include <gtest/gtest.h>

#include "art/ArtRegions.h"
#include "menus/LevelGrid.h"

namespace {

// Columns are 150 apart and rows 105, going down from {180, 395}. Level 12 is row 2, column 2: 180
// + 300 = 480 and 395 - 210 = 185.
TEST(LevelGrid, ButtonsFillFiveColumnsTopToBottom) {
    const struct {
        int level;
        engine::Vec2 at;
    } cases[] = {{0, {180, 395}}, {4, {780, 395}}, {5, {180, 290}}, {12, {480, 185}}, {19, {780, 80}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelButtonPosition(c.level), c.at);
    }
}

// Levels count from 0 but show from 1, so level 3 carries the digit 4. The list ends after the
// lock: no badge and no stars, not even empty ones.
TEST(LevelGrid, ClosedLevelShowsNumberAndLockOnly) {
    auto look = LevelButtonLookFor(3, false, 0);
    EXPECT_FALSE(look.open);
    ASSERT_EQ(look.marks.size(), 2u);
    EXPECT_EQ(look.marks[0].rect, art::FrameRect(art::kLevelNumberDigits, 4));
    EXPECT_EQ(look.marks[1].rect, art::kLevelLock.rect);
    EXPECT_EQ(look.marks[1].position, engine::Vec2(39.6f, 30));
    EXPECT_EQ(look.marks[1].zOrder, 2);
}

TEST(LevelGrid, NumbersUseOneOrTwoDigitPlaces) {
    auto ninth = LevelButtonLookFor(8, true, 0);
    EXPECT_EQ(ninth.marks[0].rect, engine::Rect(480 + 23 * 9, 135, 23, 30));
    EXPECT_EQ(ninth.marks[0].position, engine::Vec2(38.16f, 38.25f));
    // Digit frames have their top at y 135, so any other y proves that the second mark is not a
    // digit.
    EXPECT_NE(ninth.marks[1].rect.origin.y, 135);  // no second digit

    // A two-digit number starts further left, at 29.16 instead of 38.16, to make room for its
    // second digit.
    auto tenth = LevelButtonLookFor(9, true, 0);
    EXPECT_EQ(tenth.marks[0].rect, engine::Rect(480 + 23, 135, 23, 30));
    EXPECT_EQ(tenth.marks[0].position, engine::Vec2(29.16f, 38.25f));
    EXPECT_EQ(tenth.marks[1].rect, engine::Rect(480, 135, 23, 30));
    EXPECT_EQ(tenth.marks[1].position, engine::Vec2(46.8f, 38.25f));

    auto twentieth = LevelButtonLookFor(19, true, 0);
    EXPECT_EQ(twentieth.marks[0].rect, art::FrameRect(art::kLevelNumberDigits, 2));
    EXPECT_EQ(twentieth.marks[1].rect, art::FrameRect(art::kLevelNumberDigits, 0));
}

// The badge frames lie side by side, each 51 wide, and run leftwards as the stars increase: 755,
// 704, 653.
struct StarsCase {
    int stars;
    float badgeX;  // 0 = no badge
    bool full[3];
};

class LevelGridStars : public testing::TestWithParam<StarsCase> {};

TEST_P(LevelGridStars, BadgeAndMarksFollowTheStarCount) {
    const auto& c = GetParam();
    auto look = LevelButtonLookFor(0, true, c.stars);
    // Index of the first star mark. The badge, when there is one, comes before the stars and moves
    // them on by one, which also makes the list five long instead of four.
    std::size_t next = 1;  // after the single digit
    if (c.badgeX > 0) {
        ASSERT_EQ(look.marks.size(), 5u);
        EXPECT_EQ(look.marks[1].rect, engine::Rect(c.badgeX, 8, 51, 68));
        EXPECT_EQ(look.marks[1].position, engine::Vec2(72, 61.5f));
        next = 2;
    } else {
        ASSERT_EQ(look.marks.size(), 4u);
    }
    // Left, middle and right star, the middle one 6 lower. They fill from the left, so two stars
    // leave the right one empty.
    const engine::Vec2 at[3] = {{20.16f, 18}, {38.16f, 12}, {56.16f, 18}};
    for (int place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        const auto& mark = look.marks[next + place];
        EXPECT_EQ(mark.rect, c.full[place] ? art::kLevelStarFull.rect : art::kLevelStarEmpty.rect);
        EXPECT_EQ(mark.position, at[place]);
        EXPECT_EQ(mark.zOrder, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Stars, LevelGridStars,
                         testing::Values(StarsCase{0, 0, {false, false, false}},
                                         StarsCase{1, 755, {true, false, false}},
                                         StarsCase{2, 704, {true, true, false}},
                                         StarsCase{3, 653, {true, true, true}}));

}  // namespace
