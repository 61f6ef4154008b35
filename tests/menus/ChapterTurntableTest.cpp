/*
 * Tests the turntable's arithmetic without a scene: which chapter holds which slot, where the
 * three buttons stand for a given drag distance, and what a release leads to. Drag returns
 * placements indexed by chapter, not by slot, and a negative distance is a swipe to the left.
 */
#include <gtest/gtest.h>

#include "menus/ChapterTurntable.h"

namespace {

void ExpectPlacement(const ChapterPlacement& p, engine::Vec2 position, float scale, int z) {
    EXPECT_NEAR(p.position.x, position.x, 1e-3);
    EXPECT_NEAR(p.position.y, position.y, 1e-3);
    EXPECT_NEAR(p.scale, scale, 1e-5);
    EXPECT_EQ(p.zOrder, z);
}

TEST(ChapterTurntable, FrontDecidesTheOtherSlots) {
    ChapterTurntable table;
    // The slots follow each other modulo 3: with 2 in front, 0 is on the right and 1 at the back.
    for (int front : {0, 1, 2}) {
        table.SetFront(front);
        EXPECT_EQ(table.Front(), front);
        EXPECT_EQ(table.Right(), (front + 1) % 3);
        EXPECT_EQ(table.Back(), (front + 2) % 3);
    }
}

TEST(ChapterTurntable, WholeSwipeLeftMovesEveryButtonOneSlotOn) {
    ChapterTurntable table;
    // Distances beyond 350 are capped, so -500 must give the same placements as -350.
    for (float dx : {-350.0f, -500.0f}) {
        auto p = table.Drag(dx);
        ExpectPlacement(p[0], kChapterSlotBack.position, kChapterSlotBack.scale, 2);
        ExpectPlacement(p[1], kChapterSlotFront.position, kChapterSlotFront.scale, 4);
        ExpectPlacement(p[2], kChapterSlotRight.position, kChapterSlotRight.scale, 3);
    }
}

TEST(ChapterTurntable, WholeSwipeRightMovesEveryButtonOneSlotBack) {
    ChapterTurntable table;
    auto p = table.Drag(420);
    ExpectPlacement(p[0], kChapterSlotRight.position, kChapterSlotRight.scale, 4);
    ExpectPlacement(p[1], kChapterSlotBack.position, kChapterSlotBack.scale, 3);
    ExpectPlacement(p[2], kChapterSlotFront.position, kChapterSlotFront.scale, 2);
}

TEST(ChapterTurntable, HalfSwipeIsHalfWayBetweenSlots) {
    ChapterTurntable table;
    auto left = table.Drag(-175);
    // Each value is the mean of two slots. Chapter 0 goes from front to back, so its scale is (1 +
    // 0.3) / 2 = 0.65; chapter 1 goes from right to front, (0.6 + 1) / 2 = 0.8.
    ExpectPlacement(left[0], {450, 335}, 0.65f, 2);
    ExpectPlacement(left[1], {530, 215}, 0.8f, 4);
    ExpectPlacement(left[2], {680, 280}, 0.45f, 3);
    auto right = table.Drag(175);
    // The same three midpoints as before, now held by other chapters because each button travels
    // the other way round.
    ExpectPlacement(right[0], {530, 215}, 0.8f, 4);
    ExpectPlacement(right[1], {680, 280}, 0.45f, 3);
    ExpectPlacement(right[2], {450, 335}, 0.65f, 2);
    // Standing still counts as a left drag of nothing: every button in its own slot.
    auto still = table.Drag(0);
    ExpectPlacement(still[0], kChapterSlotFront.position, 1.0f, 2);
}

// With f = |dx| / 350 capped at 0.9999, a turn takes the rest of the way, 0.8 * (1 - f) s, and a
// spring back takes 0.8 * f s. For -105, f is 0.3, which turns the table in 0.56 s; for -104 the
// way back takes about 0.24 s.
struct ReleaseCase {
    int front;
    float dx;
    int expectedFront;
    float expectedSeconds;
};

class ChapterTurntableRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ChapterTurntableRelease, TurnsOrSpringsBack) {
    const auto& c = GetParam();
    ChapterTurntable table;
    table.SetFront(c.front);
    auto snap = table.Release(c.dx);
    EXPECT_EQ(snap.front, c.expectedFront);
    EXPECT_NEAR(snap.duration, c.expectedSeconds, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, ChapterTurntableRelease,
    testing::Values(ReleaseCase{0, -105, 1, 0.56f},             // exactly 0.3 of a swipe turns
                    ReleaseCase{0, -104, 0, 0.8f * 104 / 350},  // just short springs back
                    ReleaseCase{0, 105, 2, 0.56f},              // to the right the back chapter comes
                    ReleaseCase{1, 60, 1, 0.8f * 60 / 350}, ReleaseCase{2, -350, 0, 0.8f * (1 - 0.9999f)},
                    ReleaseCase{2, -900, 0, 0.8f * (1 - 0.9999f)}, ReleaseCase{1, 0, 1, 0.0f}));

}  // namespace
