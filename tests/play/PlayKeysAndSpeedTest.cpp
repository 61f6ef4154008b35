#include <gtest/gtest.h>

#include <cmath>

#include "PlayStage.h"
#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Key.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "physics/Simulation.h"
#include "physics/MovingBodies.h"
#include "play/PlayScene.h"
#include "progress/ScoreRules.h"
#include "core/draw/AimLine.h"
#include "core/draw/PanelVeil.h"
#include "core/Units.h"

namespace {

using engine::Key;

class PlayKeysAndSpeedTest : public PlayStage {
protected:
    // A key as the desktop host delivers it: through the view and the dispatcher.
    static void Press(Key key, bool shift = false) { engine::GLView::instance().handleKeyPress({key, shift}); }

    // Ends the level with `score` and lets the countdown open the summary.
    void EndLevel(int score, bool won) {
        physics::Sim().StopLogicThread();
        game->SetScore(score);
        game->DecideLevel(won);
        for (int i = 0; i < 120 && !game->IsPanelShown(); ++i) engine::Director::instance().mainLoop(kFrame);
    }

    // Past the first second, a shot out through the top: the view follows it, the world stands still.
    static void FollowAShot(PlayScene& game) {
        Frames(61);
        physics::Sim().StopLogicThread();
        game.FireShot(layout::kCannonPos, b2Vec2(1, 0), false);
        {
            std::lock_guard worldLock(physics::Sim().worldLock);
            physics::Sim().world->Step(engine::kFrameSeconds);  // the launch tick
        }
        physics::Sim().ShotInFlight()->setPosition({480, 500});
        Frames(1);
    }

    int VisibleSpeedButton() const {
        return game->Hud().ShownSpeedButton();
    }
};

TEST_F(PlayKeysAndSpeedTest, TheSpeedButtonCyclesOneTwoThreeAndShortensOnlyTheTick) {
    struct Step {
        int speed;
        double tickMs;
    };
    EXPECT_EQ(game->Speed(), 1);
    EXPECT_EQ(VisibleSpeedButton(), 1);
    EXPECT_DOUBLE_EQ(core::Game().logicTickMs.load(), 13.0);
    for (Step step : {Step{2, 6.5}, Step{3, 13.0 / 3}, Step{1, 13.0}, Step{2, 6.5}}) {
        // The button on show is the one pressed.
        Tap(game->Hud().SpeedButtonPosition());
        EXPECT_EQ(game->Speed(), step.speed);
        EXPECT_EQ(VisibleSpeedButton(), step.speed);
        EXPECT_DOUBLE_EQ(core::Game().logicTickMs.load(), step.tickMs);
    }
    // A restart keeps the speed the player chose; the next level starts at x1 again.
    game->RestartInPlace();
    EXPECT_EQ(game->Speed(), 2);
    EndLevel(6000, true);
    Press(Key::N);
    EXPECT_EQ(game->Played().address, (core::LevelAddress{0, 1}));
    EXPECT_EQ(game->Speed(), 1);
    EXPECT_DOUBLE_EQ(core::Game().logicTickMs.load(), 13.0);
}

TEST_F(PlayKeysAndSpeedTest, LeavingTheLevelGivesTheLogicItsNormalTickAgain) {
    game->SetSpeed(3);
    game->OnMainMenu(nullptr);
    for (int i = 0; i < 90; ++i) Frames(1);  // the fade out of the play scene
    EXPECT_NE(FindGame(), game);
    EXPECT_DOUBLE_EQ(core::Game().logicTickMs.load(), 13.0);
}

TEST_F(PlayKeysAndSpeedTest, SpaceAndPPauseAndContinueAndRRestarts) {
    for (Key key : {Key::Space, Key::P}) {
        Press(key);
        EXPECT_TRUE(core::Game().isPaused);
        EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::Resume));
        Press(key);
        EXPECT_FALSE(core::Game().isPaused);
        EXPECT_FALSE(game->IsPanelShown());
    }
    game->SetScore(4200);
    Press(Key::R);
    EXPECT_EQ(game->Score(), 0);
    EXPECT_FALSE(physics::Sim().threadStopped.load());
    // A summary is not a pause: the pause keys leave it alone.
    EndLevel(6000, true);
    Press(Key::P);
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::NextLevel));
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Play);
}

TEST_F(PlayKeysAndSpeedTest, EnterGoesOnFromEitherSummary) {
    EndLevel(17000, false);
    ASSERT_TRUE(game->Summary().IsShown(play::PanelButton::Retry));
    Press(Key::N);  // no next level after a loss
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::Retry));
    Press(Key::Enter);
    EXPECT_FALSE(game->IsPanelShown());
    EXPECT_EQ(game->Played().address, (core::LevelAddress{0, 0}));

    EndLevel(6000, true);
    Press(Key::Enter);
    EXPECT_FALSE(game->IsPanelShown());
    EXPECT_EQ(game->Played().address, (core::LevelAddress{0, 1}));
}

TEST_F(PlayKeysAndSpeedTest, ArrowsTurnTheAimInTenthsAndShiftInWholeDegrees) {
    Frames(61);  // past the first second
    struct Case {
        Key key;
        bool shift;
        double degrees;  // the aim after the press
    };
    for (Case c : {Case{Key::Up, false, 0.1}, Case{Key::Up, true, 1.1}, Case{Key::Left, false, 1.2},
                   Case{Key::Down, true, 0.2}, Case{Key::Right, false, 0.1}, Case{Key::Down, false, 0.0},
                   Case{Key::Down, false, -0.1}}) {
        Press(c.key, c.shift);
        EXPECT_DOUBLE_EQ(game->Aim().KeyAimDegrees(), c.degrees);
        EXPECT_NEAR(game->Aim().Cannon()->getRotation(), -c.degrees, 1e-4);
        EXPECT_TRUE(game->Aim().Line()->isVisible());
    }
    // A hundred whole degrees up stops short of aiming backwards.
    for (int i = 0; i < 100; ++i) Press(Key::Up, true);
    EXPECT_DOUBLE_EQ(game->Aim().KeyAimDegrees(), 89.9);
}

TEST_F(PlayKeysAndSpeedTest, SpaceFiresAlongTheKeyAim) {
    Frames(61);  // past the first second
    physics::Sim().StopLogicThread();  // the world stands still while the launch is read back
    for (int i = 0; i < 100; ++i) Press(Key::Up);  // 10 degrees
    Press(Key::Space);
    EXPECT_FALSE(core::Game().isPaused) << "a press while aiming by keys does not pause";
    ShotSprite* shot = physics::Sim().ShotInFlight();
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(game->Aim().IsKeyAiming());
    EXPECT_FALSE(game->Aim().Line()->isVisible());
    physics::Sim().LogicTick();  // the launch step pushes the shot
    const b2Vec2 v = shot->GetBody()->GetLinearVelocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / 3.14159265358979, 10.0, 1e-3);
    // With no key aim in force, Space pauses again.
    Press(Key::Space);
    EXPECT_TRUE(core::Game().isPaused);
}

TEST_F(PlayKeysAndSpeedTest, KeysTurnTheCannonExactlyWhenATouchMay) {
    struct Case {
        const char* when;
        void (*setUp)(PlayScene&);
        bool turns;
    };
    const Case cases[] = {
        {"0.4 s into the level", [](PlayScene&) { Frames(24); }, false},
        {"past the first second", [](PlayScene&) { Frames(61); }, true},
        {"while the view follows a shot",
         [](PlayScene& game) {
             FollowAShot(game);
             ASSERT_EQ(game.Camera().State(), play::CameraState::FollowTop);
         },
         false},
        {"with the follow dismissed",
         [](PlayScene& game) {
             FollowAShot(game);
             Tap({600, 300});  // a tap while following only brings the view back
             ASSERT_EQ(game.Camera().State(), play::CameraState::Dismissed);
         },
         true},
        {"while paused",
         [](PlayScene&) {
             Frames(61);
             Press(Key::P);
         },
         false},
        {"while the steering wheel is shown",
         [](PlayScene& game) {
             Frames(61);
             Press(Key::Up);  // the prop shot ends this key aim
             game.OnPropShot(nullptr);
         },
         false},
    };
    const engine::Vec2 touchAt{400, 370};  // some 18 degrees above straight ahead
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        c.setUp(*game);
        const float before = game->Aim().Cannon()->getRotation();
        Press(Key::Up);
        EXPECT_EQ(game->Aim().Cannon()->getRotation() != before, c.turns) << "by a key";
        EXPECT_EQ(game->Aim().Line()->isVisible(), c.turns) << "by a key";
        EXPECT_EQ(game->Aim().IsKeyAiming(), c.turns);
        TouchBegin(touchAt);
        if (c.turns)
            EXPECT_LT(game->Aim().Cannon()->getRotation(), -18) << "by a touch";
        else
            EXPECT_EQ(game->Aim().Cannon()->getRotation(), before) << "by a touch";
        TouchEnd(touchAt);
        TearDown();
        SetUp();
    }
}

TEST_F(PlayKeysAndSpeedTest, TheFirstKeyPressMovesATenthFromTheAngleTheCannonShows) {
    struct Case {
        const char* after;
        void (*setUp)();
    };
    const Case cases[] = {
        {"a touch still held", [] { TouchBegin({400, 370}); }},
        {"a touch that fired",
         [] {
             physics::Sim().StopLogicThread();
             Tap({400, 370});
             ASSERT_NE(physics::Sim().ShotInFlight(), nullptr);
         }},
        {"a key aim and a retry",
         [] {
             for (int i = 0; i < 50; ++i) Press(Key::Up);
             Press(Key::R);
             Frames(61);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        Frames(61);
        c.setUp();
        const double shown = -double(game->Aim().Cannon()->getRotation());
        Press(Key::Up);
        EXPECT_NEAR(-game->Aim().Cannon()->getRotation(), shown + 0.1, 1e-4);
        EXPECT_NEAR(game->Aim().KeyAimDegrees(), shown + 0.1, 1e-4);
        Press(Key::Down, true);
        EXPECT_NEAR(-game->Aim().Cannon()->getRotation(), shown - 0.9, 1e-4);
        TouchEnd({400, 370});  // a touch still held ends
        TearDown();
        SetUp();
    }
}

}  // namespace
