#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlayStage.h"
#include "art/Sounds.h"
#include "core/GameState.h"
#include "core/draw/AimLine.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Key.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"

// When the keyboard's aim and fire keys must hold back: the camera following a shot, the steering
// wheel on show, the pause menu open.

namespace {

using engine::Key;

class KeyAimGuardsTest : public PlayStage {
protected:
    void SetUp() override {
        PlayStage::SetUp();
        if (HasFatalFailure()) return;
        Frames(61);  // past the first second, when aiming is allowed
        physics::Sim().StopLogicThread();
        TakeAudioCalls();
    }

    static void Press(Key key) { engine::GLView::instance().handleKeyPress({key, false}); }

    static int FireSounds() {
        const std::string fired = std::string("playEffect ") + art::kSoundFire;
        const std::vector<std::string> calls = TakeAudioCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), fired));
    }

    static void StepWorld() {
        std::lock_guard worldLock(physics::Sim().worldLock);
        physics::Sim().world->Step(kFrame);
    }
};

// Like a lifted finger, a fire key while the view follows a shot only brings the view back; the
// next press fires.
TEST_F(KeyAimGuardsTest, AFireKeyWhileTheCameraFollowsOnlyBringsTheViewBack) {
    for (Key fire : {Key::Space, Key::Enter}) {
        SCOPED_TRACE(fire == Key::Space ? "Space" : "Enter");
        Press(Key::Up);  // aiming by keys
        ASSERT_TRUE(game->Aim().IsKeyAiming());
        game->FireShot({100, 270}, b2Vec2(1, 0), false);
        StepWorld();  // the launch tick
        ShotSprite* shot = physics::Sim().ShotInFlight();
        ASSERT_NE(shot, nullptr);
        shot->setPosition({480, 500});  // out through the top: the view follows
        Frames(1);
        ASSERT_EQ(game->Camera().State(), play::CameraState::FollowTop);
        FireSounds();

        Press(fire);
        EXPECT_EQ(FireSounds(), 0);
        EXPECT_EQ(physics::Sim().ShotInFlight(), shot);
        EXPECT_EQ(game->Camera().State(), play::CameraState::Dismissed) << "the follow is dismissed";
        EXPECT_FALSE(core::Game().isPaused);

        Press(fire);
        EXPECT_EQ(FireSounds(), 1);
        EXPECT_NE(physics::Sim().ShotInFlight(), shot);
        StepWorld();
        Frames(40);  // the view back in place
    }
}

// The wheel steers the prop shot; while it is shown the arrows leave the cannon and the aim alone.
TEST_F(KeyAimGuardsTest, TheArrowsDoNothingWhileTheSteeringWheelIsShown) {
    game->OnPropShot(nullptr);
    ASSERT_TRUE(game->Aim().Wheel().IsVisible());
    const float rotation = game->Aim().Cannon()->getRotation();
    for (Key key : {Key::Up, Key::Left, Key::Down, Key::Right}) {
        Press(key);
        EXPECT_FLOAT_EQ(game->Aim().Cannon()->getRotation(), rotation);
        EXPECT_FALSE(game->Aim().Line()->isVisible());
        EXPECT_FALSE(game->Aim().IsKeyAiming());
    }
}

// Space fires a key aim, but with the pause menu open it is the key that continues.
TEST_F(KeyAimGuardsTest, SpaceContinuesFromThePauseMenuAfterAKeyAim) {
    Press(Key::Up);
    ASSERT_TRUE(game->Aim().IsKeyAiming());
    Press(Key::P);
    ASSERT_TRUE(core::Game().isPaused);
    ASSERT_TRUE(game->Summary().IsShown(play::PanelButton::Resume));

    Press(Key::Space);
    EXPECT_FALSE(core::Game().isPaused);
    EXPECT_FALSE(game->IsPanelShown());
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
}

}  // namespace
