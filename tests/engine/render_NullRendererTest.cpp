/*
 * Drives a NullRenderer through whole frames and checks the log it keeps in place of a picture. A
 * frame runs from beginFrame to endFrame; the draws between them raise this frame's count, which
 * endFrame turns into the last frame's count. State such as viewport and transform is set
 * beforehand and read back from the draw that followed it. The last test covers the
 * current-renderer pointer that Renderer shares across the process.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Makes a unit square with its bottom left corner at (x, y), so quadAt(5, 6) has its top right
// corner at (6, 7).
Quad quadAt(float x, float y) {
    Quad q;
    q.bl.position = {x, y};
    q.br.position = {x + 1, y};
    q.tl.position = {x, y + 1};
    q.tr.position = {x + 1, y + 1};
    return q;
}

class NullRendererTest : public ::testing::Test {
protected:
    NullRenderer renderer;
    // Four pixels of four bytes each make the 16 bytes. The fixture owns the reference that new
    // gives and gives it up in its destructor.
    Texture* texture = new Texture("1U.png", 2, 2, std::vector<std::uint8_t>(16, 255));
    ~NullRendererTest() override { texture->release(); }
};

TEST_F(NullRendererTest, CountsDrawCallsPerFrameAndKeepsTheLastFrame) {
    const std::vector<Quad> quads(10, quadAt(0, 0));
    const std::vector<Vec2> line{{0, 0}, {5, 5}};

    renderer.beginFrame();
    renderer.drawQuads(*texture, quads, BlendMode::Alpha);
    renderer.drawLines(line, LineMode::Segments, {}, 1);
    renderer.drawSolidPolygon(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}}, {});
    EXPECT_EQ(renderer.drawCallsThisFrame(), 3);
    // The running count must not show up here until endFrame has closed the frame.
    EXPECT_EQ(renderer.drawCallsLastFrame(), 0);
    renderer.endFrame();
    EXPECT_EQ(renderer.drawCallsLastFrame(), 3);

    renderer.beginFrame();
    EXPECT_EQ(renderer.drawCallsThisFrame(), 0);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 3);
    renderer.drawQuads(*texture, quads, BlendMode::Additive);
    renderer.endFrame();
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    EXPECT_EQ(renderer.framesBegun(), 2);
}

TEST_F(NullRendererTest, RecordsWhatEachDrawWasGiven) {
    const Affine moved{1, 0, 0, 1, 30, 40};
    const RectI band{0, 0, 960, 100};
    const std::vector<Quad> quads{quadAt(1, 2), quadAt(3, 4), quadAt(5, 6)};
    const std::vector<Vec2> strip{{0, 0}, {1, 1}, {2, 0}};
    const Color4F red{1, 0, 0, 0.5f};

    renderer.beginFrame();
    renderer.setViewport(band);
    renderer.setTransform(moved);
    renderer.drawQuads(*texture, quads, BlendMode::Additive);
    renderer.drawLines(strip, LineMode::Strip, red, 4);

    auto draws = renderer.draws();
    // Setting the viewport and the transform adds no entry to draws(); their values are found
    // inside the entries instead.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].call, NullRenderer::Call::Quads);
    EXPECT_EQ(draws[0].textureKey, "1U.png");
    EXPECT_EQ(draws[0].quadCount, 3);
    EXPECT_EQ(draws[0].blend, BlendMode::Additive);
    EXPECT_EQ(draws[0].viewport, band);
    EXPECT_EQ(draws[0].quads[2].tr.position, Vec2(6, 7));

    EXPECT_EQ(draws[1].call, NullRenderer::Call::Lines);
    EXPECT_EQ(draws[1].vertexCount, 3);
    EXPECT_EQ(draws[1].lineMode, LineMode::Strip);
    EXPECT_EQ(draws[1].color, red);
    EXPECT_EQ(draws[1].lineWidth, 4);
    EXPECT_EQ(draws[1].transform.tx, 30);
    EXPECT_EQ(draws[1].vertices, strip);
}

TEST_F(NullRendererTest, LogStartsAfreshEachFrameAndSkipsEmptyDraws) {
    renderer.beginFrame();
    renderer.drawLines(std::vector<Vec2>{{0, 0}, {1, 1}}, LineMode::Segments, {}, 1);
    renderer.endFrame();

    renderer.beginFrame();
    // Each of these draws is too small to show: no quads, one point for a line, and two points for
    // a polygon that needs three.
    renderer.drawQuads(*texture, {}, BlendMode::Alpha);
    renderer.drawLines(std::vector<Vec2>{{0, 0}}, LineMode::Segments, {}, 1);
    renderer.drawSolidPolygon(std::vector<Vec2>{{0, 0}, {1, 1}}, {});
    EXPECT_EQ(renderer.drawCallsThisFrame(), 0);
    EXPECT_TRUE(renderer.draws().empty());
    // Only the second BeginFrame is left, so beginning a frame clears the earlier frame's calls
    // and the empty draws log nothing.
    ASSERT_EQ(renderer.calls().size(), 1u);
    EXPECT_EQ(renderer.calls()[0].call, NullRenderer::Call::BeginFrame);
}

TEST_F(NullRendererTest, GeometryCanBeLeftOutForSpeed) {
    // The counts are still kept in this mode; only the copies of the corners are left out.
    renderer.setRecordGeometry(false);
    const std::vector<Quad> quads(2000, quadAt(0, 0));
    renderer.drawQuads(*texture, quads, BlendMode::Alpha);
    auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].quadCount, 2000);
    EXPECT_TRUE(draws[0].quads.empty());
}

TEST(RendererTest, ARendererThatGoesAwayIsNoLongerCurrent) {
    NullRenderer kept;
    Renderer::setCurrent(&kept);
    { NullRenderer other; }
    EXPECT_EQ(Renderer::current(), &kept);
    {
        NullRenderer passing;
        Renderer::setCurrent(&passing);
    }
    // The destructor clears the pointer only when it points at the dying renderer, as the
    // unchanged pointer to `kept` shows above.
    EXPECT_EQ(Renderer::current(), nullptr);
}

}  // namespace
