#include <gtest/gtest.h>

#include <mutex>

#include "PlayStage.h"
#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "core/Sound.h"
#include "core/draw/AimLine.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Key.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"
#include "play/PlayedLevel.h"

// Clearing a level (for a restart, the next level or a tool's next build) puts every part of the
// play scene back at a level's start, whatever the level left it in.
namespace {

using LevelResetTest = PlayStage;

void StepWorld() {
    std::lock_guard worldLock(physics::Sim().worldLock);
    physics::Sim().world->Step(engine::kFrameSeconds);
}

// Aimed by keys, fired, and the view following the shot out through the top.
TEST_F(LevelResetTest, TheCameraAndTheKeyAimStartAgain) {
    ReadyToFireWithoutThread();
    engine::GLView::instance().handleKeyPress({engine::Key::Up, false});
    ASSERT_TRUE(game->Aim().IsKeyAiming());
    ASSERT_NE(game->Aim().KeyAimDegrees(), 0);
    game->FireShot({100, 270}, b2Vec2(1, 0), false);
    StepWorld();  // the launch tick
    ASSERT_NE(physics::Sim().ShotInFlight(), nullptr);
    physics::Sim().ShotInFlight()->setPosition({480, 500});
    Frames(1);
    ASSERT_EQ(game->Camera().State(), play::CameraState::FollowTop);

    game->ClearLevel();
    EXPECT_EQ(game->Camera().State(), play::CameraState::Normal);
    EXPECT_EQ(game->Aim().KeyAimDegrees(), 0);
    EXPECT_FALSE(game->Aim().IsKeyAiming());
    EXPECT_FALSE(game->Aim().IsAiming());
    EXPECT_FLOAT_EQ(game->Aim().FireDelay(), layout::kFireDelaySeconds);
    EXPECT_FALSE(game->Aim().Line()->isVisible());
    EXPECT_FALSE(game->Aim().AngleReadout()->isVisible());
}

// A level won: hit marks, score texts, points and stars, the flight sound, the summary and its
// buttons are all there, and all go.
TEST_F(LevelResetTest, TheMarksTextsScoreAndSummaryGo) {
    game->ClearLevel();
    game->BuildLevel(play::PlayedLevel::FromElsewhere(OneTargetAhead()));
    ReadyToFireWithoutThread();
    ASSERT_NE(game->FireShot({100, 270}, b2Vec2(1, 0), false), nullptr);
    StepUntilDecided();
    ASSERT_TRUE(game->Summary().IsLevelOver());
    ASSERT_FALSE(game->Effects().HitMarks().empty());
    ASSERT_FALSE(game->Effects().ScoreTexts().empty());
    game->SetScore(17000);
    for (int i = 0; i < 150 && !game->IsPanelShown(); ++i) Frames(1);
    ASSERT_TRUE(game->Summary().IsShown(play::PanelButton::NextLevel));

    game->ClearLevel();
    EXPECT_TRUE(game->Effects().HitMarks().empty());
    EXPECT_TRUE(game->Effects().ScoreTexts().empty());
    EXPECT_FALSE(game->Effects().IsFlightSoundFading());
    EXPECT_FLOAT_EQ(game->Effects().FlightVolume(), sound::kFlightVolume);
    EXPECT_FALSE(game->Effects().Smoke()->isActive());
    EXPECT_EQ(game->Score(), 0);
    EXPECT_EQ(game->Stars(), 0);
    EXPECT_EQ(game->Hud().ScoreLabel()->getString(), "0");
    EXPECT_FALSE(game->IsPanelShown());
    EXPECT_FALSE(game->Summary().IsLevelOver());
    EXPECT_FALSE(game->Summary().IsLevelWon());
    EXPECT_FLOAT_EQ(game->Summary().SummaryDelay(), layout::kSummaryDelaySeconds);
    for (play::PanelButton b : {play::PanelButton::Shop, play::PanelButton::MainMenu, play::PanelButton::Resume,
                                play::PanelButton::ChooseLevel, play::PanelButton::NextLevel, play::PanelButton::Retry})
        EXPECT_FALSE(game->Summary().IsShown(b)) << int(b);
    EXPECT_FALSE(core::Game().isPaused);
}

}  // namespace
