#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuStage.h"
#include "core/GameState.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "menus/LevelSelectScene.h"
#include "menus/StoryScene.h"
#include "menus/ChapterSelectScene.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "play/PlayScene.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr engine::Vec2 kAnywhere{480, 300};
constexpr engine::Vec2 kPageTwoMove{28, 10};
constexpr engine::Vec2 kPageTwoChapter{480, 270};

class StoryTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    CStoryScene* Open(int origin, int chapter) {
        EX_in_Chapters_num = chapter;
        EX_SceneState_int = EX_Scene_Story;
        stage.Run(CStoryScene::scene(origin));
        return stage.Layer<CStoryScene>();
    }

    static bool PlayIsNext(MenuStage& stage) {
        return stage.FadingTo() && dynamic_cast<CGame*>(stage.FadingTo()->getChildren().front());
    }
};

TEST_F(StoryTest, OpeningStoryLeadsIntoPlayWithTheMusicStopped) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "touch");
        stage.Restart(true);
        CStoryScene* story = Open(EX_Scene_Level, 0);
        ASSERT_NE(story->Picture(), nullptr);
        EXPECT_EQ(story->Picture()->getTexture()->key(), "juqing.png");
        EXPECT_EQ(story->Picture()->getPosition(), engine::Vec2(480, 270));
        if (backKey)
            stage.Back();
        else
            stage.Tap(kAnywhere);
        EXPECT_EQ(EX_SceneState_int, EX_Scene_Play);
        EXPECT_EQ(stage.AudioCalls(),
                  (std::vector<std::string>{"stopBackgroundMusic", "playEffect androidMusic/button.ogg"}));
        ASSERT_NE(EX_Sprite_Game_B, nullptr);
        stage.Frames(1);
        EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.6f);
        EXPECT_TRUE(PlayIsNext(stage));
        stage.Wait(0.7f);  // into play, so that leaving tears the level down the usual way
    }
}

TEST_F(StoryTest, ClosingPictureReturnsToTheLastChapterWithMenuMusic) {
    struct Case {
        int chapter;
        int code;
    };
    for (Case c : {Case{3, EX_Scene_ChaptersTwo}, Case{1, EX_Scene_Chapters}}) {
        SCOPED_TRACE(c.chapter);
        stage.Restart(true);
        CStoryScene* story = Open(EX_Scene_Play, c.chapter);
        EXPECT_EQ(story->Picture()->getTexture()->key(), "sleep.png");
        stage.Tap(kAnywhere);
        EXPECT_EQ(EX_SceneState_int, c.code);
        EXPECT_EQ(stage.AudioCalls(),
                  (std::vector<std::string>{"playEffect androidMusic/button.ogg",
                                            "playBackgroundMusic androidMusic/menuB.ogg loop"}));
        stage.Frames(1);
        EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.6f);
        stage.Wait(0.7f);
        EXPECT_EQ(engine::TextureCache::instance().textureForKey("sleep.png"), nullptr)
            << "the picture leaves the cache with the scene";
        if (c.code == EX_Scene_ChaptersTwo)
            EXPECT_NE(stage.Layer<ChaptersSceneTow>(), nullptr);
        else
            EXPECT_NE(stage.Layer<ChaptersScene>(), nullptr);
    }
}

TEST_F(StoryTest, TouchesDuringTheIncomingFadeAreIgnored) {
    EX_SceneState_int = EX_Scene_Level;
    stage.Run(engine::Scene::create());
    EX_SceneState_int = EX_Scene_Story;
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(0.6f, CStoryScene::scene(EX_Scene_Level)));
    stage.Frames(2);
    stage.Layer<CStoryScene>()->onTouchesEnded({engine::Touch{}});
    EXPECT_EQ(EX_SceneState_int, EX_Scene_Story);
    stage.Wait(0.7f);
    EXPECT_TRUE(stage.Layer<CStoryScene>()->IsReady());
    stage.Tap(kAnywhere);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_Play);
    stage.Wait(0.7f);
}

class PageTwoTest : public StoryTest {
protected:
    ChaptersSceneTow* OpenPageTwo() {
        EX_SceneState_int = EX_Scene_ChaptersTwo;
        stage.Run(ChaptersSceneTow::scene());
        return stage.Layer<ChaptersSceneTow>();
    }
    static CMySave& Save() { return *EX_SaveClass->GetSaveV1(); }
};

TEST_F(PageTwoTest, ClosedChapterShowsItsLockAndOnlyTheTopCount) {
    ChaptersSceneTow* page = OpenPageTwo();
    EXPECT_TRUE(page->Lock()->isVisible());
    EXPECT_FALSE(page->Medal()->isVisible());
    EXPECT_FALSE(page->ChapterStarIcon()->isVisible());
    EXPECT_FALSE(page->ChapterLabel()->isVisible());
    EXPECT_TRUE(page->TopLabel()->isVisible());
    EXPECT_EQ(page->TopLabel()->getString(), "0/60");
    EXPECT_FALSE(page->ChapterButton().menu->isEnabled());
    stage.Tap(kPageTwoChapter);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_ChaptersTwo);
}

TEST_F(PageTwoTest, AllStarsShowTheMedalAndTheChapterOpensItsLevels) {
    Save().SAVE_SetOnOrOffLevel(3, 0, 1);
    for (int level = 0; level < 20; ++level) Save().SAVE_SetStarLevel(3, level, 3);
    ChaptersSceneTow* page = OpenPageTwo();
    EXPECT_TRUE(page->Medal()->isVisible());
    EXPECT_FALSE(page->Lock()->isVisible());
    EXPECT_FALSE(page->ChapterLabel()->isVisible());
    EXPECT_EQ(page->TopLabel()->getString(), "60/60");
    EXPECT_EQ(page->ChapterLabel()->getPosition(), engine::Vec2(104.615f, 25));
    stage.Tap(kPageTwoChapter);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_Level);
    EXPECT_EQ(EX_in_Chapters_num, 3);
    stage.Wait(0.9f);
    EXPECT_NE(stage.Layer<CLevelScene>(), nullptr);
}

TEST_F(PageTwoTest, PicturesBobAndThePageAtlasGoesWithThePage) {
    ChaptersSceneTow* page = OpenPageTwo();
    const engine::Vec2 rest = page->FloatingPicture(1)->getPosition();
    EXPECT_EQ(rest, engine::Vec2(816, 405));
    stage.Wait(0.4f);
    EXPECT_GT(page->FloatingPicture(1)->getPosition().y, rest.y);
    EXPECT_NE(engine::TextureCache::instance().textureForKey("5U.png"), nullptr);
    stage.Back();
    stage.Wait(0.9f);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("5U.png"), nullptr);
}

TEST_F(PageTwoTest, LeavingAlwaysPutsTheFirstChapterInFront) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "move button");
        stage.Restart(true);
        EX_in_Chapters_num = 3;
        OpenPageTwo();
        if (backKey)
            stage.Back();
        else
            stage.Tap(kPageTwoMove);
        EXPECT_EQ(EX_SceneState_int, EX_Scene_Chapters);
        EXPECT_EQ(EX_in_Chapters_num, 0);
        stage.Wait(0.9f);
        ASSERT_NE(stage.Layer<ChaptersScene>(), nullptr);
        EXPECT_EQ(stage.Layer<ChaptersScene>()->Turntable().Front(), 0);
    }
}

}  // namespace
