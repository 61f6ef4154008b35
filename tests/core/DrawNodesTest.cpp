/*
 * Draws single nodes on a NullRenderer, which records the draw calls, and checks those records
 * along with the nodes' own state. DrawTest makes its renderer the current one, and DrawOnce runs
 * one frame and returns the calls of that frame. The groups named by the using lines are all this
 * same fixture under another name. Time moves only when a test calls update, so the pulse of a
 * RangeCircle can be followed step by step.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "core/draw/ShotTrail.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/RangeCircle.h"
#include "core/draw/AimLine.h"

namespace {

// Draws one node on a null renderer and returns what reached the renderer.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Renderer::setCurrent(&renderer); }
    void TearDown() override {
        // The current renderer is a member of this fixture, so the pointer is cleared before the
        // member is destroyed.
        engine::Renderer::setCurrent(nullptr);
        // The tests delete nothing that create() returns, so the pool is drained here, after the
        // last use of those pointers.
        engine::AutoreleasePool::drain();
    }

    std::vector<engine::NullRenderer::Record> DrawOnce(engine::Node& node) {
        // Starts a new frame so that a test may call DrawOnce several times and count just the
        // calls of the latest one.
        renderer.beginFrame();
        node.draw(renderer);
        return renderer.draws();
    }

    engine::NullRenderer renderer;
};

using AimLineTest = DrawTest;

TEST_F(AimLineTest, RayOfAThousandUnitsThroughTheFinger) {
    AimLine* line = AimLine::create();
    EXPECT_FLOAT_EQ(line->ScalePenWidth(1.5f), 6);
    // The offset is (3, 4) with length 5, so the direction is (0.6, 0.8). A thousand units along
    // it give (600, 800), and adding the start gives (610, 810).
    line->SetRay({10, 10}, {13, 14});
    EXPECT_EQ(line->GetStartPoint(), engine::Vec2(10, 10));
    EXPECT_NEAR(line->GetEndPoint().x, 610, 1e-3f);
    EXPECT_NEAR(line->GetEndPoint().y, 810, 1e-3f);

    const auto draws = DrawOnce(*line);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call, engine::NullRenderer::Call::Lines);
    EXPECT_EQ(draws[0].vertexCount, 2);
    EXPECT_EQ(draws[0].color, (engine::Color4F{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(draws[0].lineWidth, 6);
}

TEST_F(AimLineTest, FingerOnTheCannonHidesTheLine) {
    AimLine* line = AimLine::create();
    line->SetRay({10, 10}, {13, 14});
    // Equal points give no direction. The end must fall onto the start and not keep the value of
    // the earlier ray, and then nothing is drawn.
    line->SetRay({50, 60}, {50, 60});
    EXPECT_EQ(line->GetEndPoint(), line->GetStartPoint());
    EXPECT_TRUE(DrawOnce(*line).empty());
}

using RangeCircleTest = DrawTest;

TEST_F(RangeCircleTest, StartDelayIsATenthOfASecondStepBelowOneSecond) {
    for (int i = 0; i < 20; ++i) {
        RangeCircle* circle = RangeCircle::create();
        // A delay in tenths becomes a whole number here, for example 0.3 gives 3; the tolerance
        // covers float rounding.
        const float tenths = circle->GetStartDelay() * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-4f);
        EXPECT_GE(circle->GetStartDelay(), 0);
        EXPECT_LE(circle->GetStartDelay(), 0.9f + 1e-6f);
    }
}

TEST_F(RangeCircleTest, OutwardRingWidensItsBandEachTime) {
    RangeCircle* circle = RangeCircle::create();
    circle->SetRadius(100);
    circle->SetInward(false);
    EXPECT_FLOAT_EQ(circle->GetPulseRatio(), 0.88f);
    EXPECT_FLOAT_EQ(circle->GetPulseRadius(), 88);
    // Calling this again with the same value is not without effect: the ratio grows by a tenth,
    // from 0.88 to 0.968.
    circle->SetInward(false);
    EXPECT_FLOAT_EQ(circle->GetPulseRatio(), 0.968f);
}

TEST_F(RangeCircleTest, PulseWaitsThenSweepsFadesAndRestarts) {
    RangeCircle* circle = RangeCircle::create();
    circle->SetRadius(150);
    circle->SetStartDelay(0.5f);
    circle->update(0.25f);
    EXPECT_FLOAT_EQ(circle->GetPulseRadius(), 150);  // still waiting
    // The second quarter uses up the half second exactly, and that step itself does not move the
    // pulse yet.
    circle->update(0.25f);
    EXPECT_FLOAT_EQ(circle->GetPulseRadius(), 150);

    // Inward: 150 × 0.2 / 150 = 0.2 units per sixtieth, alpha 0.35 / 100 per sixtieth.
    const float sixtieth = 0.0166666f;
    circle->update(sixtieth);
    EXPECT_NEAR(circle->GetPulseRadius(), 149.8f, 1e-4f);
    EXPECT_NEAR(circle->GetPulseAlpha(), 0.35f - 0.0035f, 1e-6f);
    // With the step above this makes 150 steps of 0.2 units, so the radius falls by 30 from 150 to
    // 120, the inner edge of the band.
    for (int frame = 1; frame < 150; ++frame) circle->update(sixtieth);
    EXPECT_NEAR(circle->GetPulseRadius(), 120, 1e-2f);
    circle->update(sixtieth);  // below the band: back to the ring at full alpha
    EXPECT_FLOAT_EQ(circle->GetPulseRadius(), 150);
    EXPECT_FLOAT_EQ(circle->GetPulseAlpha(), 0.35f);
}

TEST_F(RangeCircleTest, RingWithoutDelayPulsesOnItsFirstFrame) {
    RangeCircle* circle = RangeCircle::create();
    circle->SetRadius(100);
    circle->SetInward(false);
    circle->SetStartDelay(0);
    circle->update(0.0166666f);
    // The outward pulse starts at 0.88 of the radius, here 88, and must have grown after a single
    // step.
    EXPECT_GT(circle->GetPulseRadius(), 88);
}

TEST_F(RangeCircleTest, DrawsTheFixedRingAndThePulse) {
    RangeCircle* circle = RangeCircle::create();
    circle->SetRadius(40);
    circle->SetCentre({300, 200});
    circle->ScalePenWidth(2);
    const auto draws = DrawOnce(*circle);
    // Without an update the pulse still lies on the fixed ring, so both calls must pass the same
    // checks, including the first vertex at 300 + 40.
    ASSERT_EQ(draws.size(), 2u);
    for (const auto& d : draws) {
        EXPECT_EQ(d.call, engine::NullRenderer::Call::Lines);
        EXPECT_FLOAT_EQ(d.lineWidth, 4);
        EXPECT_FLOAT_EQ(d.color.b, 0.9882f);
        EXPECT_FLOAT_EQ(d.color.a, 0.35f);
        ASSERT_FALSE(d.vertices.empty());
        EXPECT_NEAR(d.vertices[0].x, 340, 1e-3f);  // starts at angle 0
        EXPECT_NEAR(d.vertices[0].y, 200, 1e-3f);
    }
}

using TrailTest = DrawTest;

TEST_F(TrailTest, KeepsPointsThirteenUnitsApart) {
    ShotTrail* trail = ShotTrail::create();
    // The trail takes over each point passed to it, even one it rejects, so the test must not
    // delete them.
    trail->AddPoint(new engine::Vec2(0, 0));
    trail->AddPoint(new engine::Vec2(12.9f, 0));  // too close: dropped and freed
    trail->AddPoint(new engine::Vec2(13, 0));
    // Dropped because it is 12 units from the last kept point. The distance to the first point,
    // about 17.7, does not count.
    trail->AddPoint(new engine::Vec2(13, 12));
    ASSERT_EQ(trail->GetTrailPoints().size(), 2u);
    EXPECT_EQ(*trail->GetTrailPoints()[1], engine::Vec2(13, 0));
}

TEST_F(TrailTest, DrawsPairsAsDashesInOneCall) {
    ShotTrail* trail = ShotTrail::create();
    EXPECT_TRUE(DrawOnce(*trail).empty());
    trail->AddPoint(new engine::Vec2(0, 0));
    EXPECT_TRUE(DrawOnce(*trail).empty());  // one point draws nothing

    // Points 20 units apart are all kept, which makes 101 with the one above: 50 dashes and one
    // point over.
    for (int i = 1; i < 101; ++i) trail->AddPoint(new engine::Vec2(20.0f * i, 0));
    ASSERT_EQ(trail->GetTrailPoints().size(), 101u);
    auto draws = DrawOnce(*trail);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].lineMode, engine::LineMode::Segments);
    EXPECT_EQ(draws[0].vertexCount, 100);  // the odd last point waits for its partner
    EXPECT_EQ(draws[0].color, (engine::Color4F{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(draws[0].lineWidth, 5);
}

TEST_F(TrailTest, TeleportMakesTheCountEvenSoNoDashSpansTheJump) {
    ShotTrail* trail = ShotTrail::create();
    for (int i = 0; i < 3; ++i) trail->AddPoint(new engine::Vec2(20.0f * i, 0));
    // Of three points the last has no partner and is removed. With an even count the second call
    // changes nothing.
    trail->BreakAtTeleport();
    EXPECT_EQ(trail->GetTrailPoints().size(), 2u);
    trail->BreakAtTeleport();
    EXPECT_EQ(trail->GetTrailPoints().size(), 2u);
    trail->Clear();
    EXPECT_TRUE(trail->GetTrailPoints().empty());
}

using VeilTest = DrawTest;

TEST_F(VeilTest, HalfTransparentBlackOverTheDesignArea) {
    PanelVeil* veil = PanelVeil::create();
    const auto draws = DrawOnce(*veil);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call, engine::NullRenderer::Call::SolidPolygon);
    EXPECT_EQ(draws[0].color, (engine::Color4F{0, 0, 0, 0.5f}));
    float maxX = 0, maxY = 0;
    // The largest x and y give the far corner whatever the order of the vertices.
    for (const engine::Vec2& v : draws[0].vertices) {
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    EXPECT_FLOAT_EQ(maxX, 960);
    EXPECT_FLOAT_EQ(maxY, 540);
}

}  // namespace
