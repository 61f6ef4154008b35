#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuStage.h"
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

class MainMenuTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void TearDown() override { stage.Stop(); }

    // The main menu as the game starts it, ready and past its first frame.
    HelloWorld* StartGame() {
        stage.Restart(false);
        stage.Run(HelloWorld::scene());
        stage.Frames(1);
        return stage.Layer<HelloWorld>();
    }

    int Count(const std::string& call) {
        auto calls = stage.AudioCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(MainMenuTest, StartUpLoadsSharedAtlasesMusicEffectsSaveAndScale) {
    stage.Restart(false);
    ASSERT_EQ(EX_Sprite_begin_B, nullptr);
    engine::GLView::instance().setFrameSize(1920, 1200);
    stage.Run(HelloWorld::scene());
    engine::GLView::instance().setFrameSize(960, 540);

    EXPECT_NE(EX_Sprite_begin_B, nullptr);
    EXPECT_NE(EX_SpriteBatch_UI_1, nullptr);
    EXPECT_NE(EX_SpriteBatch_UI_2, nullptr);
    EXPECT_NE(EX_Sprite_Menu_light, nullptr);
    EXPECT_NE(EX_Sprite_Game_light, nullptr);
    EXPECT_NE(EX_Sprite_Menu_light, EX_Sprite_Game_light);

    const std::vector<std::string> expected = {"playBackgroundMusic androidMusic/menuB.ogg loop",
                                               "preloadEffect androidMusic/black.ogg",
                                               "preloadEffect androidMusic/gx.ogg",
                                               "preloadEffect androidMusic/button.ogg",
                                               "preloadEffect androidMusic/w_b.ogg",
                                               "preloadEffect androidMusic/bullet_f.ogg",
                                               "preloadEffect androidMusic/Explosion.ogg",
                                               "preloadEffect androidMusic/gw1.ogg",
                                               "preloadEffect androidMusic/gw2.ogg",
                                               "preloadEffect androidMusic/gw3.ogg",
                                               "preloadEffect androidMusic/gamegood.ogg",
                                               "preloadEffect androidMusic/gamebad.ogg",
                                               "preloadEffect androidMusic/star1.ogg",
                                               "preloadEffect androidMusic/star2.ogg",
                                               "preloadEffect androidMusic/star3.ogg",
                                               "preloadEffect androidMusic/starex.ogg",
                                               "preloadEffect androidMusic/wp.ogg",
                                               "preloadEffect androidMusic/gotu3.ogg"};
    EXPECT_EQ(stage.AudioCalls(), expected);
    EXPECT_TRUE(stage.SaveFileExists()) << "reading a missing save writes the defaults";
    EXPECT_EQ(EX_Display_Size, engine::Size(1920, 1200));
    EXPECT_FLOAT_EQ(EX_Proportion_C, (2.0f + 1200.0f / 540) * 0.5f);
}

TEST_F(MainMenuTest, ReturningToTheMenuRepeatsNoStartUpWork) {
    stage.Restart(true);
    EX_SceneState_int = EX_Scene_MainMenu;
    EX_Proportion_C = 1.0f;
    engine::GLView::instance().setFrameSize(1920, 1200);
    stage.Run(HelloWorld::scene());
    engine::GLView::instance().setFrameSize(960, 540);
    stage.Frames(2);
    EXPECT_TRUE(stage.AudioCalls().empty());
    EXPECT_FALSE(stage.SaveFileExists());
    EXPECT_FLOAT_EQ(EX_Proportion_C, 1.0f);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_MainMenu);
}

TEST_F(MainMenuTest, FirstReadyFrameLeavesStartUpStateAndButtonsWaitForIt) {
    stage.Restart(false);
    stage.Run(HelloWorld::scene());
    EXPECT_EQ(EX_SceneState_int, EX_Scene_Startup);
    stage.Tap(kButton0);  // before the first frame: still start-up, nothing happens
    EXPECT_TRUE(stage.boxes().shown().empty());
    stage.Frames(1);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_MainMenu);
}

TEST_F(MainMenuTest, ClosedFunctionsAnswerWithAMessageAndStay) {
    StartGame();
    for (engine::Vec2 at : {kButton0, kButton1}) {
        stage.Tap(at);
        stage.Frames(1);
    }
    ASSERT_EQ(stage.boxes().shown().size(), 2u);
    for (const auto& box : stage.boxes().shown()) {
        EXPECT_EQ(box.title, "Warning!");
        EXPECT_EQ(box.text, "This function is not open !");
    }
    EXPECT_EQ(Count("playEffect androidMusic/button.ogg"), 2);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_MainMenu);
    EXPECT_EQ(stage.FadingTo(), nullptr);
}

TEST_F(MainMenuTest, FifthButtonDoesNothing) {
    StartGame();
    const auto before = stage.audio().calls().size();
    stage.Tap(kFifth);
    stage.Frames(1);
    EXPECT_EQ(stage.audio().calls().size(), before);
    EXPECT_TRUE(stage.boxes().shown().empty());
    EXPECT_EQ(EX_SceneState_int, EX_Scene_MainMenu);
}

TEST_F(MainMenuTest, SoundSwitchMutesAndRestoresWithAClickOnlyWhenSwitchedOn) {
    HelloWorld* menu = StartGame();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->SoundOffMark()->isVisible());
    const int clicks = Count("playEffect androidMusic/button.ogg");

    stage.Tap(kSound);
    EXPECT_FALSE(EX_Music_B);
    EXPECT_TRUE(menu->SoundOffMark()->isVisible());
    EXPECT_EQ(stage.audio().effectsVolume(), 0.0f);
    EXPECT_EQ(stage.audio().backgroundMusicVolume(), 0.0f);

    stage.Tap(kSound);
    EXPECT_TRUE(EX_Music_B);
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
    EX_SceneState_int = EX_Scene_MainMenu;
    EX_Music_B = false;
    stage.Run(HelloWorld::scene());
    EXPECT_TRUE(stage.Layer<HelloWorld>()->SoundOffMark()->isVisible());
}

TEST_F(MainMenuTest, StartLeadsToChapterSelectOnceWithoutSavingOrReleasing) {
    StartGame();
    std::filesystem::remove(stage.writable() / "MorvaV2.vok");
    stage.Tap(kStart);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_Chapters);
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.8f);
    ASSERT_NE(stage.FadingTo(), nullptr);
    engine::Scene* first = stage.FadingTo();

    stage.Tap(kStart);  // during the fade
    stage.Frames(1);
    EXPECT_EQ(stage.FadingTo(), first);
    EXPECT_EQ(Count("playEffect androidMusic/button.ogg"), 1);

    stage.Wait(0.9f);
    EXPECT_NE(stage.Layer<ChaptersScene>(), nullptr);
    EXPECT_NE(EX_SaveClass, nullptr);
    EXPECT_NE(EX_Sprite_begin_B, nullptr);
    EXPECT_NE(EX_Sprite_Menu_light, nullptr);
    EXPECT_FALSE(stage.SaveFileExists());
}

TEST_F(MainMenuTest, BackKeyEndsTheGameSavingOnce) {
    StartGame();
    std::filesystem::remove(stage.writable() / "MorvaV2.vok");
    stage.Back();
    EXPECT_TRUE(stage.SaveFileExists());
    EXPECT_EQ(EX_SaveClass, nullptr);
    EXPECT_EQ(EX_Sprite_begin_B, nullptr);
    EXPECT_EQ(EX_SpriteBatch_UI_1, nullptr);
    EXPECT_EQ(EX_SpriteBatch_UI_2, nullptr);
    EXPECT_EQ(EX_Sprite_Menu_light, nullptr);
    EXPECT_EQ(EX_Sprite_Game_light, nullptr);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("1U.png"), nullptr);
    EXPECT_TRUE(stage.audio().isEnded());
    EXPECT_TRUE(engine::Director::instance().isEndRequested());

    // The frame ends the stage; the menu's own exit finds everything already gone.
    std::filesystem::remove(stage.writable() / "MorvaV2.vok");
    stage.Frames(1);
    EXPECT_FALSE(stage.SaveFileExists()) << "saved a second time";
    EXPECT_TRUE(engine::Director::instance().isEnded());
}

TEST_F(MainMenuTest, MissingMenuAtlasesLeaveAnEmptySceneRatherThanACrash) {
    stage.Restart(false);
    EX_SceneState_int = EX_Scene_MainMenu;
    stage.Run(HelloWorld::scene());
    stage.Frames(1);
    EXPECT_EQ(stage.Layer<HelloWorld>(), nullptr);
}

}  // namespace
