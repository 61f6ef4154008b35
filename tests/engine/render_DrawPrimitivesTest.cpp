/*
 * Checks what DrawPrimitives sends to the current renderer, using a NullRenderer that records
 * draws instead of making them. Colour, width and viewport go in through static calls, and the
 * record shows the vertices, mode and colour that came out. A test that draws more than once calls
 * beginFrame() in between, which empties the record. The expected vertices are in design
 * coordinates with y up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/DrawPrimitives.h"
#include "engine/render/NullRenderer.h"

using namespace engine;

namespace {

class DrawPrimitivesTest : public ::testing::Test {
protected:
    NullRenderer renderer;
    void SetUp() override {
        Renderer::setCurrent(&renderer);
        DrawPrimitives::initialize();
    }
    // The current renderer is a plain pointer to a member of this fixture, so it has to be cleared
    // before the fixture is destroyed.
    void TearDown() override { Renderer::setCurrent(nullptr); }

    // A function that returns a value cannot use ASSERT, so a wrong count is noted with EXPECT and
    // the test goes on. With no draws an empty record comes back, which keeps draws[0] from
    // reading past the end of an empty vector.
    NullRenderer::Record onlyDraw() {
        auto draws = renderer.draws();
        EXPECT_EQ(draws.size(), 1u);
        return draws.empty() ? NullRenderer::Record{} : draws[0];
    }
};

TEST_F(DrawPrimitivesTest, LineUsesTheCurrentColourAndWidth) {
    DrawPrimitives::setLineWidth(4);
    DrawPrimitives::setDrawColor(1, 0, 0, 0.5f);
    DrawPrimitives::drawLine({10, 20}, {30, 40});

    auto line = onlyDraw();
    EXPECT_EQ(line.call, NullRenderer::Call::Lines);
    EXPECT_EQ(line.lineMode, LineMode::Segments);
    EXPECT_EQ(line.vertices, (std::vector<Vec2>{{10, 20}, {30, 40}}));
    EXPECT_EQ(line.color, (Color4F{1, 0, 0, 0.5f}));
    EXPECT_EQ(line.lineWidth, 4);
}

TEST_F(DrawPrimitivesTest, ManySegmentsAreOneDrawCallAndAnOddLastVertexIsLeftOut) {
    struct Case { int n; int drawn; };
    // Vertices are taken in pairs: 7 points make three segments from 6 vertices and the seventh is
    // dropped, while 0 or 1 point makes no segment and no call. The 500 points check that a long
    // list is not split into several calls.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{7, 6}, Case{500, 500}}) {
        renderer.beginFrame();
        std::vector<Vec2> points;
        for (int i = 0; i < c.n; ++i) points.push_back({float(i) * 13, 0});
        DrawPrimitives::drawLines(points.data(), c.n);
        auto draws = renderer.draws();
        if (c.drawn == 0) {
            EXPECT_TRUE(draws.empty()) << c.n;
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << c.n;
        EXPECT_EQ(draws[0].lineMode, LineMode::Segments);
        EXPECT_EQ(draws[0].vertexCount, c.drawn) << c.n;
    }
    renderer.beginFrame();
    // A null pointer draws nothing even though the count claims four vertices.
    DrawPrimitives::drawLines(nullptr, 4);
    EXPECT_TRUE(renderer.draws().empty());
}

TEST_F(DrawPrimitivesTest, CircleIsAClosedStripOnTheRadius) {
    const Vec2 centre{100, 50};
    for (bool toCentre : {false, true}) {
        renderer.beginFrame();
        DrawPrimitives::drawCircle(centre, 40, std::numbers::pi_v<float> / 2, 64, toCentre);
        auto circle = onlyDraw();
        EXPECT_EQ(circle.lineMode, LineMode::Strip);
        // 64 segments need 65 vertices, because the strip ends on a repeat of its first point at
        // index 64. The line to the centre adds one more, the 66th.
        ASSERT_EQ(circle.vertexCount, toCentre ? 66 : 65);
        EXPECT_EQ(circle.vertices.front(), circle.vertices[64]);
        // The start angle of a quarter turn puts the first point straight above the centre.
        EXPECT_NEAR(circle.vertices.front().x, 100, 1e-3);
        EXPECT_NEAR(circle.vertices.front().y, 90, 1e-3);
        for (int i = 0; i <= 64; ++i)
            EXPECT_NEAR(circle.vertices[i].distance(centre), 40, 1e-3) << i;
        if (toCentre) {
            EXPECT_EQ(circle.vertices.back(), centre);
        }
    }
    renderer.beginFrame();
    // No segments would mean a step of 2π / 0, so the call must draw nothing.
    DrawPrimitives::drawCircle(centre, 40, 0, 0, false);
    EXPECT_TRUE(renderer.draws().empty());
}

// Circles come from a table worked out once per division; every vertex must still be the very
// float its own sine and cosine give, whichever circles were drawn before.
TEST_F(DrawPrimitivesTest, CircleVerticesAreExactlyTheirSinesAndCosines) {
    struct Case {
        Vec2 centre;
        float radius, angle;
        int segments;
    };
    // The order matters. The 64-part circle comes back at another centre, radius and start angle,
    // then after a 16-part one, and the first case is repeated near the end. A table kept for the
    // wrong division, or changed by an earlier circle, would show as a different vertex.
    const Case cases[] = {{{100, 50}, 40, 0, 64},   {{333.3f, 97.1f}, 187.5f, 0, 64}, {{12, 500}, 3.25f, 0.7f, 64},
                          {{480, 270}, 61.25f, 0, 16}, {{100, 50}, 40, 0, 64},          {{-20, 8}, 99.9f, 0.7f, 7}};
    for (const Case& c : cases) {
        renderer.beginFrame();
        DrawPrimitives::drawCircle(c.centre, c.radius, c.angle, c.segments, false);
        auto circle = onlyDraw();
        ASSERT_EQ(circle.vertexCount, c.segments + 1);
        // The comparison below is exact, so this must stay the same float arithmetic in the same
        // order as the drawing code. Working in double, or adding the step up in a loop, could
        // differ in the last bit.
        const float step = 2 * std::numbers::pi_v<float> / float(c.segments);
        for (int i = 0; i <= c.segments; ++i) {
            // The remainder sends the closing vertex back to i = 0. Using angle + 2π instead would
            // give a slightly different sine and cosine, and the ring would not close exactly.
            const float a = c.angle + step * float(i % c.segments);
            EXPECT_EQ(circle.vertices[i], (Vec2{c.centre.x + c.radius * std::cos(a), c.centre.y + c.radius * std::sin(a)}))
                << c.radius << " " << c.segments << " " << i;
        }
    }
}

TEST_F(DrawPrimitivesTest, SolidRectHasItsOwnColourAndLeavesTheDrawColour) {
    DrawPrimitives::setDrawColor({0.2627f, 0.5254f, 0.9882f, 0.35f});
    DrawPrimitives::drawSolidRect({0, 0}, {960, 540}, {0, 0, 0, 0.5f});

    auto veil = onlyDraw();
    EXPECT_EQ(veil.call, NullRenderer::Call::SolidPolygon);
    EXPECT_EQ(veil.color, (Color4F{0, 0, 0, 0.5f}));
    // The corners run counter-clockwise from the lower left, with y up.
    EXPECT_EQ(veil.vertices, (std::vector<Vec2>{{0, 0}, {960, 0}, {960, 540}, {0, 540}}));
    EXPECT_EQ(DrawPrimitives::drawColor(), (Color4F{0.2627f, 0.5254f, 0.9882f, 0.35f}));
}

// The defaults are a width of 1 and opaque white. Width and colour are static, so without a reset
// they would carry over from one user to the next.
TEST_F(DrawPrimitivesTest, ReinitializeRestoresTheDefaults) {
    DrawPrimitives::setLineWidth(9);
    DrawPrimitives::setDrawColor(0, 1, 0, 1);
    DrawPrimitives::reinitialize();
    EXPECT_EQ(DrawPrimitives::lineWidth(), 1);
    EXPECT_EQ(DrawPrimitives::drawColor(), (Color4F{1, 1, 1, 1}));
}

TEST_F(DrawPrimitivesTest, ViewportPassesThroughAndNothingHappensWithoutARenderer) {
    const RectI band{0, 440, 960, 100};
    DrawPrimitives::setViewport(band);
    EXPECT_EQ(renderer.viewport(), band);
    EXPECT_EQ(DrawPrimitives::getViewport(), band);

    // From here the fixture's renderer is no longer current: the line and the new viewport are
    // dropped, getViewport() gives a default rectangle, and the renderer still holds the band set
    // before.
    Renderer::setCurrent(nullptr);
    DrawPrimitives::drawLine({0, 0}, {1, 1});
    DrawPrimitives::setViewport({1, 2, 3, 4});
    EXPECT_EQ(DrawPrimitives::getViewport(), RectI{});
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_EQ(renderer.viewport(), band);
}

}  // namespace
