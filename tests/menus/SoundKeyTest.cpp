/*
 * Flips the sound with core::SwitchSound while a menu scene is on stage and reads that scene's own
 * indicator after each flip. Both tests flip twice, so the way back to sound on is covered as
 * well. No frame runs between a flip and its check, so the indicator has to change within the call
 * itself.
 */
#include <gtest/gtest.h>

#include "MenuStage.h"
#include "core/GameState.h"
#include "core/SettingsInForce.h"
#include "engine/scene/Sprite.h"
#include "menus/MainMenuScene.h"
#include "menus/SettingsScene.h"

// The sound switched from anywhere (the M key) shows at once on the switches on screen.

namespace {

class SoundKeyTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void TearDown() override { stage.Stop(); }
};

TEST_F(SoundKeyTest, TheMainMenusMarkFollowsTheSwitch) {
    stage.StartGame();
    stage.Run(MainMenuScene::scene());
    stage.Frames(1);
    MainMenuScene* menu = stage.Layer<MainMenuScene>();
    ASSERT_NE(menu, nullptr);
    // The mark is the inverse of soundOn, so it has to start hidden for the two flips below to
    // mean anything.
    ASSERT_FALSE(menu->SoundOffMark()->isVisible());
    core::SwitchSound();
    EXPECT_FALSE(core::Game().soundOn);
    EXPECT_TRUE(menu->SoundOffMark()->isVisible());
    core::SwitchSound();
    EXPECT_TRUE(core::Game().soundOn);
    EXPECT_FALSE(menu->SoundOffMark()->isVisible());
}

TEST_F(SoundKeyTest, TheSettingsSwitchFollowsIt) {
    stage.Restart();
    stage.Run(SettingsScene::scene());
    stage.Frames(1);
    SettingsScene* settings = stage.Layer<SettingsScene>();
    ASSERT_NE(settings, nullptr);
    core::SwitchSound();
    EXPECT_FALSE(settings->ShowsSoundOn());
    core::SwitchSound();
    EXPECT_TRUE(settings->ShowsSoundOn());
}

}  // namespace
