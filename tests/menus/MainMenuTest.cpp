/*
 * Checks the main menu's start-up, its buttons, its sound switch and its back key by pressing them
 * on the headless stage. The menu goes by the scene code it is built under: with Startup it waits
 * for its first frame before it takes presses, with MainMenu it counts as a return and does no
 * start-up work. Tests of the first kind go through StartGame; the others call Restart and set the
 * code by hand before Run. What the menu did is read back from the recorded sounds and boxes, the
 * volumes and the scratch directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuStage.h"
#include "core/SharedArt.h"
#include "core/GameState.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "menus/ChapterSelectScene.h"
#include "menus/MainMenuScene.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr engine::Vec2 kButton0{56, 137};
constexpr engine::Vec2 kButton1{125, 60};
constexpr engine::Vec2 kStart{830, 150};
constexpr engine::Vec2 kSound{925, 30};
constexpr engine::Vec2 kFifth{215, 110};

// There is no SetUp: each test has to begin with StartGame or Restart itself, because the stage
// and the game state are shared by all of them.
class MainMenuTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void TearDown() override { stage.Stop(); }

    // The main menu as the game starts it, ready and past its first frame.
    MainMenuScene* StartGame() {
        stage.StartGame();
        stage.Run(MainMenuScene::scene());
        stage.Frames(1);
        return stage.Layer<MainMenuScene>();
    }

    // Only exact matches count, so the text must be as AudioCalls gives it, with the assets
    // directory taken off.
    int Count(const std::string& call) {
        auto calls = stage.AudioCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(MainMenuTest, ReturningToTheMenuRepeatsNoStartUpWork) {
    stage.Restart(true);
    // Restart leaves the code at Startup; setting MainMenu before Run makes this an arrival from
    // another scene.
    core::Game().sceneState = core::SceneCode::MainMenu;
    core::Game().displayScale = 1.0f;
    // The scene is built under a window size other than the usual one, so a display scale worked
    // out anew would show. The usual size is back before the frames run.
    engine::GLView::instance().setFrameSize(1920, 1200);
    stage.Run(MainMenuScene::scene());
    engine::GLView::instance().setFrameSize(960, 540);
    stage.Frames(2);
    EXPECT_TRUE(stage.AudioCalls().empty());
    EXPECT_FALSE(stage.SaveFileExists());
    EXPECT_FLOAT_EQ(core::Game().displayScale, 1.0f);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::MainMenu);
}

TEST_F(MainMenuTest, FirstReadyFrameLeavesStartUpStateAndButtonsWaitForIt) {
    stage.StartGame();
    stage.Run(MainMenuScene::scene());
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Startup);
    stage.Tap(kButton0);  // before the first frame: still start-up, nothing happens
    EXPECT_TRUE(stage.boxes().shown().empty());
    // The first frame moves the code from Startup to MainMenu, and from then on the buttons
    // answer.
    stage.Frames(1);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::MainMenu);
}

// "?", the trophy and "..." open the help, the records and the settings, with a click and no box.
TEST_F(MainMenuTest, TheHelpRecordsAndSettingsButtonsOpenTheirScenes) {
    struct Case {
        engine::Vec2 at;
        core::SceneCode scene;
    };
    for (Case c : {Case{kButton0, core::SceneCode::Help}, Case{kButton1, core::SceneCode::Records}, Case{kFifth, core::SceneCode::Settings}}) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        // Each pass restarts the whole game, so no case begins in the fade left by the one before.
        StartGame();
        // Counted after the start-up, so that the check is on the one click the tap adds.
        const int clicks = Count("playEffect androidMusic/button.ogg");
        stage.Tap(c.at);
        stage.Frames(1);
        EXPECT_TRUE(stage.boxes().shown().empty());
        EXPECT_EQ(Count("playEffect androidMusic/button.ogg"), clicks + 1);
        EXPECT_EQ(core::Game().sceneState, c.scene);
        EXPECT_NE(stage.FadingTo(), nullptr);
    }
}

TEST_F(MainMenuTest, SoundSwitchMutesAndRestoresWithAClickOnlyWhenSwitchedOn) {
    MainMenuScene* menu = StartGame();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->SoundOffMark()->isVisible());
    const int clicks = Count("playEffect androidMusic/button.ogg");

    // One press changes soundOn, the mark and both volumes, and they must agree after each press.
    stage.Tap(kSound);
    EXPECT_FALSE(core::Game().soundOn);
    EXPECT_TRUE(menu->SoundOffMark()->isVisible());
    EXPECT_EQ(stage.audio().effectsVolume(), 0.0f);
    EXPECT_EQ(stage.audio().backgroundMusicVolume(), 0.0f);

    stage.Tap(kSound);
    EXPECT_TRUE(core::Game().soundOn);
    EXPECT_FALSE(menu->SoundOffMark()->isVisible());
    EXPECT_EQ(stage.audio().effectsVolume(), 1.0f);
    EXPECT_EQ(stage.audio().backgroundMusicVolume(), 1.0f);

    // The click is played on both presses; it can only be heard on the second, with the volume up.
    const auto calls = stage.AudioCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back(), "playEffect androidMusic/button.ogg");
    EXPECT_EQ(Count("playEffect androidMusic/button.ogg"), clicks + 2);
}

TEST_F(MainMenuTest, SoundOffMarkShowsOnArrivalWhenSoundWasSwitchedOff) {
    stage.Restart(true);
    core::Game().sceneState = core::SceneCode::MainMenu;
    // Set after Restart, which resets the game state. The mark is read without running a frame, so
    // it has to be right as soon as the scene is entered.
    core::Game().soundOn = false;
    stage.Run(MainMenuScene::scene());
    EXPECT_TRUE(stage.Layer<MainMenuScene>()->SoundOffMark()->isVisible());
}

TEST_F(MainMenuTest, StartLeadsToChapterSelectOnceWithoutSavingOrReleasing) {
    StartGame();
    // With any save written during start-up removed, the last check answers for the start button
    // alone. Removing a file that does not exist does nothing.
    std::filesystem::remove(stage.writable() / "MorvaV2.vok");
    stage.Tap(kStart);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelect);
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.8f);
    ASSERT_NE(stage.FadingTo(), nullptr);
    // The incoming scene is remembered, so that a second tap replacing it with another would be
    // noticed.
    engine::Scene* first = stage.FadingTo();

    stage.Tap(kStart);  // during the fade
    stage.Frames(1);
    EXPECT_EQ(stage.FadingTo(), first);
    EXPECT_EQ(Count("playEffect androidMusic/button.ogg"), 1);

    stage.Wait(0.9f);
    EXPECT_NE(stage.Layer<ChapterSelectScene>(), nullptr);
    // The save and the shared art are expected to outlive the main menu, so leaving it must not
    // let go of them.
    EXPECT_NE(core::Game().save, nullptr);
    EXPECT_NE(core::Art().backdropAtlas, nullptr);
    EXPECT_NE(core::Art().menuLight, nullptr);
    EXPECT_FALSE(stage.SaveFileExists());
}

// The back key only ends the stage here; the application object ends the game (tests/app).
TEST_F(MainMenuTest, TheBackKeyOnATouchScreenEndsTheStageAtTheEndOfTheFrame) {
    StartGame();
    stage.Back();
    // The key press only raises a request; the director ends once the next frame has run.
    EXPECT_TRUE(engine::Director::instance().isEndRequested());
    EXPECT_FALSE(engine::Director::instance().isEnded());
    stage.Frames(1);
    EXPECT_TRUE(engine::Director::instance().isEnded());
}

TEST_F(MainMenuTest, MissingMenuAtlasesLeaveAnEmptySceneRatherThanACrash) {
    // With false the shared art stays unloaded, and the scene then comes without a MainMenuScene
    // layer.
    stage.Restart(false);
    core::Game().sceneState = core::SceneCode::MainMenu;
    stage.Run(MainMenuScene::scene());
    stage.Frames(1);
    EXPECT_EQ(stage.Layer<MainMenuScene>(), nullptr);
}

}  // namespace
