#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/LineTriangles.h"

using namespace engine;

namespace {

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(LineTriangles, EachPieceIsTwoTrianglesAsWideAsAskedAcrossIt) {
    const Vec2 line[2] = {{10, 10}, {50, 10}};
    std::vector<Vec2> out;
    AppendLineTriangles(line, LineMode::Segments, 3, {1, 1}, out);
    ASSERT_EQ(out.size(), 6u);
    // Corners a0, b0, a1, a1, b0, b1: three units below and above the line.
    EXPECT_EQ(out[0], Vec2(10, 7));
    EXPECT_EQ(out[1], Vec2(50, 7));
    EXPECT_EQ(out[2], Vec2(10, 13));
    EXPECT_EQ(out[5], Vec2(50, 13));
}

TEST(LineTriangles, AStretchedDesignKeepsTheWidthInPixelsAlongEveryDirection) {
    // Two pixels a unit across, one up: a vertical and a horizontal line both 4 pixels wide.
    const Vec2 lines[4] = {{10, 10}, {10, 50}, {20, 20}, {60, 20}};
    std::vector<Vec2> out;
    AppendLineTriangles(lines, LineMode::Segments, 2, {2, 1}, out);
    ASSERT_EQ(out.size(), 12u);
    EXPECT_FLOAT_EQ(Distance(out[0], out[2]) * 2, 4) << "the vertical line, across in x";
    EXPECT_FLOAT_EQ(Distance(out[6], out[8]) * 1, 4) << "the horizontal line, across in y";
}

TEST(LineTriangles, StripsJoinEveryPointLoopsCloseAndEmptyPiecesAreLeftOut) {
    const Vec2 points[4] = {{0, 0}, {10, 0}, {10, 0}, {10, 10}};
    struct Case {
        LineMode mode;
        std::size_t pieces;
    };
    for (Case c : {Case{LineMode::Segments, 2}, Case{LineMode::Strip, 2}, Case{LineMode::Loop, 3}}) {
        std::vector<Vec2> out;
        AppendLineTriangles(points, c.mode, 1, {1, 1}, out);
        EXPECT_EQ(out.size(), c.pieces * 6) << int(c.mode);
    }
}

}  // namespace
