#include <gtest/gtest.h>

#include <mutex>

#include "PlayStage.h"
#include "core/GameState.h"
#include "engine/platform/Director.h"
#include "engine/render/FrameChangeDetector.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"
#include "progress/ScoreRules.h"

namespace {

constexpr engine::Vec2 kCannon{100, 270};

// The level under a pause menu or a summary: what the director draws while the panel is up, and
// whether the level looks as it did when the panel opened once the panel is gone.
class PauseStandstillTest : public PlayStage {
protected:
    void SetUp() override {
        PlayStage::SetUp();
        engine::Director::instance().setSkipUnchangedFrames(true);
    }
    void TearDown() override {
        engine::Director::instance().setSkipUnchangedFrames(false);
        PlayStage::TearDown();
    }

    // Whether the running scene sends the same calls as at the last look (false at the first).
    bool LooksAsAtLastLook() {
        engine::Renderer* drawing = engine::Renderer::current();
        engine::Renderer::setCurrent(&look);
        look.beginFrame();
        engine::Director::instance().getRunningScene()->visit(look, engine::Affine::identity());
        look.endFrame();
        engine::Renderer::setCurrent(drawing);
        return !look.changed();
    }

    // Frames the director drew of the next `n`.
    static int DrawnOf(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            drawn += engine::Director::instance().drewLastFrame() ? 1 : 0;
        }
        return drawn;
    }

    // A shot fired and flown for half a second: its trail's particles are out and moving.
    void ShotInFlight() {
        ReadyToFireWithoutThread();
        game->FireShot(kCannon, b2Vec2(1, 0.2f), false);
        for (int tick = 0; tick < 30; ++tick) {
            {
                std::lock_guard worldLock(physics::Sim().worldLock);
                physics::Sim().world->Step(kFrame);
            }
            Frames(1);
        }
        ASSERT_NE(physics::Sim().ShotInFlight(), nullptr);
    }

    engine::FrameChangeDetector look;
};

TEST_F(PauseStandstillTest, UnderThePauseMenuNothingIsDrawnAndTheLevelGoesOnWhereItStood) {
    ShotInFlight();
    const engine::Vec2 shotAt = physics::Sim().ShotInFlight()->getPosition();
    LooksAsAtLastLook();

    game->OnPause(nullptr);
    EXPECT_EQ(DrawnOf(1), 1);  // the menu itself
    EXPECT_EQ(DrawnOf(300), 0);

    game->OnContinue(nullptr);
    EXPECT_TRUE(LooksAsAtLastLook()) << "the level moved under the pause menu";
    EXPECT_EQ(physics::Sim().ShotInFlight()->getPosition(), shotAt);
    // Going on, the light turns, the rings drift and the trail fades again.
    const float lightAngle = game->Field().light->getRotation();
    EXPECT_EQ(DrawnOf(10), 10);
    EXPECT_NE(game->Field().light->getRotation(), lightAngle);
}

TEST_F(PauseStandstillTest, AWonSummaryStopsDrawingOnceItsAnimationsEndAndARetryMovesAgain) {
    physics::Sim().StopLogicThread();
    game->SetScore(progress::kThreeStarScore);  // the longest summary: big stars, celebration
    game->DecideLevel(true);
    Frames(108);
    ASSERT_TRUE(game->IsPanelShown());
    EXPECT_GT(DrawnOf(60), 50);  // its own animations play
    Frames(6 * 60);
    EXPECT_EQ(DrawnOf(120), 0);

    game->OnRetry(nullptr);
    const float lightAngle = game->Field().light->getRotation();
    Frames(10);
    EXPECT_NE(game->Field().light->getRotation(), lightAngle);
}

}  // namespace
