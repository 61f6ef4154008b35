/*
 * Plays the real scene with key presses and touches, and reads back the angle readout, the marker
 * ray and the cannon's rotation. Firing is what gives the marker its angle; a restart in the same
 * level then shows it, and the next shot hides it. Until the cannon is turned by touch, the first
 * arrow press after that restart starts from the marked angle, and later presses start from the
 * cannon's own.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayStage.h"
#include "art/DigitAtlases.h"
#include "core/GameState.h"
#include "core/draw/AimLine.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Key.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"

// The aim is readable: its angle shows beside the cannon while the player aims, and after a
// restart a faint ray marks the angle last fired, which the first arrow press turns on from.

namespace {

using engine::Key;

const std::string kDegree(1, art::kDegreeSign);

// Rounds to the nearest tenth: 12.34 gives 12.3, 12.36 gives 12.4. The tie -7.25 goes to the even
// digit, -7.2, and -0.04 must lose its sign and not print as "-0.0".
TEST(AimAngleText, PrintsATenthOfADegreeWithItsSign) {
    const struct {
        double degrees;
        std::string text;
    } cases[] = {{0, "0.0"}, {12.34, "12.3"}, {12.36, "12.4"}, {-7.25, "-7.2"}, {-0.04, "0.0"}, {89.9, "89.9"}};
    for (const auto& c : cases) EXPECT_EQ(play::AimAngleText(c.degrees), c.text + kDegree) << c.degrees;
}

class AimGuidesTest : public PlayStage {
protected:
    void SetUp() override {
        PlayStage::SetUp();
        // A fatal assertion in the base SetUp ends only that call, so without this check the
        // set-up would go on with a scene that may not exist.
        if (HasFatalFailure()) return;
        ReadyToFireWithoutThread();
    }

    static void Press(Key key) { engine::GLView::instance().handleKeyPress({key, false}); }

    const engine::LabelAtlas& Readout() const { return *game->Aim().AngleReadout(); }
    const AimLine& Marker() const { return *game->Aim().Marker(); }
    // The sprite's rotation has the opposite sign to the aim; negated, upward angles are positive.
    double Shown() const { return -double(game->Aim().Cannon()->getRotation()); }

    void Retry() {
        game->RestartInPlace();
        // Stopped again after the restart, so that the world does not step behind the test. The 61
        // frames then pass the first second, during which aiming is not allowed.
        physics::Sim().StopLogicThread();
        Frames(61);
    }

    // Three presses up from straight ahead, fired: 0.3 degrees.
    void FireKeyAimedAtThreeTenths() {
        for (int i = 0; i < 3; ++i) Press(Key::Up);
        Press(Key::Space);
        ASSERT_NE(physics::Sim().ShotInFlight(), nullptr);
    }
};

TEST_F(AimGuidesTest, TheAngleShowsWhileAimingByTouchOrKeysAndGoesAtTheShot) {
    EXPECT_FALSE(Readout().isVisible());
    TouchBegin({400, 370});
    EXPECT_TRUE(Readout().isVisible());
    EXPECT_EQ(Readout().getString(), play::AimAngleText(Shown()));
    // The finger passes from above the cannon's height of 270 to below it, so the angle changes
    // sign.
    TouchMove({400, 170});
    EXPECT_LT(Shown(), 0);
    EXPECT_EQ(Readout().getString(), play::AimAngleText(Shown())) << "it follows the finger";
    TouchEnd({400, 170});
    EXPECT_FALSE(Readout().isVisible()) << "gone with the shot";

    Press(Key::Up);
    Press(Key::Up);
    EXPECT_TRUE(Readout().isVisible());
    EXPECT_EQ(Readout().getString(), play::AimAngleText(Shown()));
}

TEST_F(AimGuidesTest, ARetryMarksTheAngleLastFiredAndTheKeysTurnOnFromIt) {
    FireKeyAimedAtThreeTenths();
    EXPECT_FALSE(Marker().isVisible()) << "no marker while the shot it marks is on screen";
    Retry();
    ASSERT_TRUE(Marker().isVisible());
    const engine::Vec2 ray = Marker().GetEndPoint() - Marker().GetStartPoint();
    EXPECT_NEAR(ray.y / ray.x, std::tan(0.3 * 3.14159265358979 / 180), 1e-4) << "the ray lies along 0.3 degrees";
    EXPECT_NE(Marker().GetColour(), game->Aim().Line()->GetColour());
    EXPECT_NEAR(Shown(), 0, 1e-6) << "the cannon itself comes back straight";

    Press(Key::Up);
    // 0.3 + 0.1; starting from the straight cannon would give 0.1.
    EXPECT_NEAR(Shown(), 0.4, 1e-4) << "the first press turns on from the marked angle";
    Press(Key::Up);
    // 0.4 + 0.1; using the marker a second time would stay at 0.4.
    EXPECT_NEAR(Shown(), 0.5, 1e-4) << "and the next from the cannon's";
    Press(Key::Space);
    EXPECT_FALSE(Marker().isVisible()) << "the next shot takes the marker away";
}

TEST_F(AimGuidesTest, AfterATouchTheKeysTurnOnFromTheAngleTheCannonShows) {
    FireKeyAimedAtThreeTenths();
    Retry();
    ASSERT_TRUE(Marker().isVisible());
    TouchBegin({400, 170});  // the finger turns the cannon down
    const double fingered = Shown();
    // Well away from the marked 0.3, so the next check can tell the two starting angles apart.
    ASSERT_LT(fingered, -1);
    Press(Key::Up);
    EXPECT_NEAR(Shown(), fingered + 0.1, 1e-3) << "from what the cannon shows, not from the marker";
    TouchEnd({400, 170});
}

TEST_F(AimGuidesTest, NoMarkerOnARetryBeforeAnyShotOrInAnotherLevel) {
    Retry();
    EXPECT_FALSE(Marker().isVisible());
    FireKeyAimedAtThreeTenths();
    PlayLevel({0, 1});
    Retry();
    EXPECT_FALSE(Marker().isVisible());
    Press(Key::Up);
    // With no marker the press starts from the straight cannon: 0.1, not 0.4.
    EXPECT_NEAR(Shown(), 0.1, 1e-4);
}

}  // namespace
