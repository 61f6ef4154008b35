/*
 * Checks how a strip of animation frames is laid out as rectangles on a texture. FrameStripOnce
 * places frames side by side and may continue on a second row, while FrameStripForever gives one
 * cycle that can also run backwards. The tests reduce the rectangles to lists of x, y or frame
 * index, so a whole strip is compared at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/FrameStrip.h"

namespace {

std::vector<float> Xs(const std::vector<engine::Rect>& frames) {
    std::vector<float> xs;
    for (const auto& f : frames) xs.push_back(f.origin.x);
    return xs;
}

std::vector<float> Ys(const std::vector<engine::Rect>& frames) {
    std::vector<float> ys;
    for (const auto& f : frames) ys.push_back(f.origin.y);
    return ys;
}

TEST(FrameStripOnce, CannonFiringStripWrapsOntoSecondRowShiftedLeft) {
    // Five frames run from x = 163 to 815. The other six go one height lower and, with the last
    // argument true, start one width further left, at 0.
    auto frames = FrameStripOnce({163, 0, 163, 100}, 11, 5, true);
    EXPECT_EQ(Xs(frames), (std::vector<float>{163, 326, 489, 652, 815, 0, 163, 326, 489, 652, 815}));
    EXPECT_EQ(Ys(frames), (std::vector<float>{0, 0, 0, 0, 0, 100, 100, 100, 100, 100, 100}));
    for (const auto& f : frames) EXPECT_EQ(f.size, engine::Size(163, 100));
}

TEST(FrameStripOnce, SecondRowStartsAtFirstFrameWithoutShift) {
    auto frames = FrameStripOnce({50, 10, 20, 30}, 5, 2, false);
    EXPECT_EQ(Xs(frames), (std::vector<float>{50, 70, 50, 70, 90}));
    EXPECT_EQ(Ys(frames), (std::vector<float>{10, 10, 40, 40, 40}));
}

TEST(FrameStripOnce, FirstRowCountOfNoneOrAllKeepsOneRow) {
    // No frames, all four, or more than there are: none of these leaves a second row, so the shift
    // has no effect either.
    for (int firstRow : {0, 4, 6}) {
        SCOPED_TRACE(firstRow);
        auto frames = FrameStripOnce({10, 5, 20, 30}, 4, firstRow, true);
        EXPECT_EQ(Xs(frames), (std::vector<float>{10, 30, 50, 70}));
        EXPECT_EQ(Ys(frames), (std::vector<float>{5, 5, 5, 5}));
    }
}

struct ForeverCase {
    int frames;
    bool pingPong;
    int backStep;
    std::vector<int> order;  // frame indices of one cycle
};

class FrameStripForeverTable : public testing::TestWithParam<ForeverCase> {};

TEST_P(FrameStripForeverTable, CycleVisitsFramesInOrder) {
    const auto& c = GetParam();
    const engine::Rect first{100, 40, 10, 12};
    auto frames = FrameStripForever(first, c.frames, c.pingPong, c.backStep);
    std::vector<int> order;
    for (const auto& f : frames) {
        EXPECT_EQ(f.origin.y, 40);
        EXPECT_EQ(f.size, first.size);
        // Turns a position back into a frame index: x = 130 gives (130 - 100) / 10 = 3.
        order.push_back(static_cast<int>((f.origin.x - first.origin.x) / first.size.width));
    }
    EXPECT_EQ(order, c.order);
}

// In the ping-pong rows the way back starts on the last frame again, so that one appears twice. It
// has frames / backStep entries, rounded down: 5 / 2 gives two, frames 4 and 2, and frame 0 is not
// reached.
INSTANTIATE_TEST_SUITE_P(Strips, FrameStripForeverTable,
                         testing::Values(ForeverCase{4, false, 0, {0, 1, 2, 3}},  // planets
                                         ForeverCase{4, false, 3, {0, 1, 2, 3}},  // back step unused
                                         ForeverCase{4, true, 1, {0, 1, 2, 3, 3, 2, 1, 0}},
                                         ForeverCase{8, true, 2, {0, 1, 2, 3, 4, 5, 6, 7, 7, 5, 3, 1}},
                                         ForeverCase{5, true, 2, {0, 1, 2, 3, 4, 4, 2}}));

}  // namespace
