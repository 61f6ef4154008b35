/*
 * Drives a SteeringWheel with touch points and compares the vector each touch call returns, the
 * stored velocity and the knob's position. A drag starts only when the wheel is visible and the
 * touch begins inside the square round the centre; after that, moves may leave the square, and the
 * offset from the centre is cut to a length of 25. Ending the touch or hiding the wheel zeroes the
 * vector and puts the knob back. The fixture builds a new wheel for each test, hidden until
 * SetVisible(true).
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "play/SteeringWheel.h"

namespace {

// A wheel at the play scene's place on a blank HUD-sized texture.
class SteeringWheelTest : public testing::Test {
protected:
    void SetUp() override {
        texture = new engine::Texture("hud", 1024, 1024, std::vector<std::uint8_t>(1024 * 1024 * 4));
        parent = new engine::Node();
        wheel.Build(parent, 9, texture, kCentre);
    }
    // Runs before the wheel member is destroyed, so the wheel still exists while the fixture gives
    // up the references it took with new.
    void TearDown() override {
        parent->release();
        texture->release();
        engine::AutoreleasePool::drain();  // the wheel's own references go with the wheel
    }

    engine::Vec2 Knob() const { return wheel.GetWheelKnob()->getPosition(); }
    engine::Vec2 Move() const { return {wheel.GetVelocity().x, wheel.GetVelocity().y}; }

    static constexpr engine::Vec2 kCentre{875, 85};
    engine::Texture* texture = nullptr;
    engine::Node* parent = nullptr;
    SteeringWheel wheel;
};

TEST_F(SteeringWheelTest, StartsHiddenWithBothPicturesAtTheCentre) {
    EXPECT_FALSE(wheel.IsVisible());
    EXPECT_EQ(wheel.GetWheelBase()->getPosition(), kCentre);
    EXPECT_EQ(Knob(), kCentre);
    EXPECT_EQ(wheel.GetWheelBase()->getZOrder(), 9);
    EXPECT_EQ(wheel.GetWheelKnob()->getZOrder(), 10);
    EXPECT_EQ(wheel.GetWheelBase()->getTextureRect(), engine::Rect(642, 628, 110, 110));
    EXPECT_EQ(wheel.GetWheelKnob()->getTextureRect(), engine::Rect(572, 629, 59, 59));
}

TEST_F(SteeringWheelTest, TouchesThatBeginInTheSquareSteerUpToTheRim) {
    struct Case {
        engine::Vec2 touch;
        engine::Vec2 move;  // expected move vector
    };
    // The square reaches 55 each way, so x runs from 820 to 930. The corner touch is offset by
    // (55, 55), length 77.78; scaled by 25 / 77.78 it becomes (17.68, 17.68).
    const Case cases[] = {
        {{875, 85}, {0, 0}},       // the centre itself
        {{876, 85}, {1, 0}},       // no dead zone
        {{885, 95}, {10, 10}},     // inside the rim
        {{900, 85}, {25, 0}},      // exactly on the rim
        {{930, 140}, {17.6777f, 17.6777f}},  // the square's corner: held on the rim, 45°
        {{820, 85}, {-25, 0}},     // the square's left edge
    };
    wheel.SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.touch.x << ", " << c.touch.y);
        const engine::Vec2 returned = wheel.TouchBegin(c.touch);
        EXPECT_NEAR(returned.x, c.move.x, 1e-3);
        EXPECT_NEAR(returned.y, c.move.y, 1e-3);
        EXPECT_NEAR(Move().x, c.move.x, 1e-3);
        EXPECT_NEAR(Knob().x, kCentre.x + c.move.x, 1e-3);
        EXPECT_NEAR(Knob().y, kCentre.y + c.move.y, 1e-3);
        wheel.TouchEnd(c.touch);
        EXPECT_EQ(Move(), engine::Vec2(0, 0));
        EXPECT_EQ(Knob(), kCentre);
    }
}

TEST_F(SteeringWheelTest, ATouchBeginningOutsideTheSquareNeverSteers) {
    wheel.SetVisible(true);
    // One unit left of the edge at 820, which still steers.
    EXPECT_EQ(wheel.TouchBegin({819, 85}), engine::Vec2(0, 0));
    EXPECT_FALSE(wheel.IsDragging());
    EXPECT_EQ(wheel.TouchMove({880, 90}), engine::Vec2(0, 0));  // dragged over the wheel
    EXPECT_EQ(Knob(), kCentre);
    EXPECT_EQ(Move(), engine::Vec2(0, 0));
}

TEST_F(SteeringWheelTest, ADragLeavingTheSquareKeepsSteeringOnTheRim) {
    wheel.SetVisible(true);
    wheel.TouchBegin({880, 85});
    // The touch is 315 above the centre, cut to 25, so the knob stands at 85 + 25 = 110.
    const engine::Vec2 far = wheel.TouchMove({875, 400});
    EXPECT_NEAR(far.x, 0, 1e-4);
    EXPECT_NEAR(far.y, 25, 1e-4);
    EXPECT_NEAR(Knob().y, 110, 1e-4);
}

TEST_F(SteeringWheelTest, WhileHiddenTouchesMoveNothingAndOnlyClearTheDrag) {
    // The point lies inside the square, so only the hidden state can refuse it.
    EXPECT_EQ(wheel.TouchBegin({880, 90}), engine::Vec2(0, 0));
    EXPECT_FALSE(wheel.IsDragging());
    EXPECT_EQ(wheel.TouchMove({880, 90}), engine::Vec2(0, 0));
    wheel.TouchEnd({880, 90});
    EXPECT_EQ(Knob(), kCentre);
    EXPECT_EQ(Move(), engine::Vec2(0, 0));
}

TEST_F(SteeringWheelTest, HidingMidDragRecentresAndIgnoresTheRestOfTheDrag) {
    wheel.SetVisible(true);
    wheel.TouchBegin({890, 85});
    // Stops here if nothing was steering, since the zeros below would then prove nothing.
    ASSERT_EQ(Move(), engine::Vec2(15, 0));
    wheel.SetVisible(false);
    EXPECT_EQ(Knob(), kCentre);
    EXPECT_EQ(Move(), engine::Vec2(0, 0));
    EXPECT_EQ(wheel.TouchMove({895, 85}), engine::Vec2(0, 0));
    EXPECT_EQ(Move(), engine::Vec2(0, 0));
    EXPECT_FALSE(wheel.GetWheelKnob()->isVisible());
}

}  // namespace
