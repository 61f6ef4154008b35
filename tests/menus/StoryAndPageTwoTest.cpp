/*
 * Plays the story pictures and the second chapter page through MenuStage: a test puts a scene on
 * stage, sends a tap or the back key, then follows the way out. The checks keep the order in which
 * things happen: first the scene state and the sounds of the press, then the fade one frame later,
 * then the new layer once the fade has run out. The scenes and the tests share core::Game(), so
 * chapter, scene state and stars are set before the scene is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuStage.h"
#include "core/SharedArt.h"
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
constexpr core::LevelAddress kFirstLevel{0, 0};
constexpr engine::Vec2 kPageTwoMove{28, 10};
constexpr engine::Vec2 kPageTwoChapter{480, 270};

class StoryTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    // The origin alone decides what follows the picture: LevelSelect passes level {0, 0} along,
    // another origin passes no level. Chapter and scene state are written first, so the scene
    // finds them in place when it is built.
    StoryScene* Open(core::SceneCode origin, int chapter) {
        core::Game().chapter = chapter;
        core::Game().sceneState = core::SceneCode::Story;
        // The level select opens it on the way into the game's first level.
        const auto levelAfter = origin == core::SceneCode::LevelSelect ? std::optional(kFirstLevel) : std::nullopt;
        stage.Run(StoryScene::scene(origin, levelAfter));
        return stage.Layer<StoryScene>();
    }

    static bool PlayIsNext(MenuStage& stage) {
        // FadingTo() is tested first because it is null when no fade runs. The incoming scene
        // needs at least one child, since front() on an empty list is undefined.
        return stage.FadingTo() && dynamic_cast<PlayScene*>(stage.FadingTo()->getChildren().front());
    }
};

TEST_F(StoryTest, OpeningStoryLeadsIntoPlayWithTheMusicStopped) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "touch");
        // The call list below is compared as a whole, so the second pass must not start with the
        // calls of the first.
        stage.Restart(true);
        StoryScene* story = Open(core::SceneCode::LevelSelect, 0);
        ASSERT_NE(story->Picture(), nullptr);
        EXPECT_EQ(story->Picture()->getTexture()->key(), "juqing.png");
        EXPECT_EQ(story->Picture()->getPosition(), engine::Vec2(480, 270));
        if (backKey)
            stage.Back();
        else
            stage.Tap(kAnywhere);
        EXPECT_EQ(core::Game().sceneState, core::SceneCode::Play);
        // The order counts: the menu music stops before the button sounds. The closing picture
        // does it the other way round, with the button first and then the new music.
        EXPECT_EQ(stage.AudioCalls(),
                  (std::vector<std::string>{"stopBackgroundMusic", "playEffect androidMusic/button.ogg"}));
        ASSERT_NE(core::Art().chapterBackground, nullptr);
        // The director takes up a replaced scene on its next frame, so the fade can be read only
        // after this one.
        stage.Frames(1);
        EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.6f);
        EXPECT_TRUE(PlayIsNext(stage));
        stage.Wait(0.7f);  // into play, so that leaving tears the level down the usual way
        ASSERT_NE(stage.Layer<PlayScene>(), nullptr);
        EXPECT_EQ(stage.Layer<PlayScene>()->Played().address, kFirstLevel) << "the level the story leads into";
    }
}

TEST_F(StoryTest, ClosingPictureReturnsToTheLastChapterWithMenuMusic) {
    struct Case {
        int chapter;
        core::SceneCode code;
    };
    // The way back depends on the chapter last played: chapter 3 belongs to page two, chapter 1 to
    // the first page.
    for (Case c : {Case{3, core::SceneCode::ChapterSelectPageTwo}, Case{1, core::SceneCode::ChapterSelect}}) {
        SCOPED_TRACE(c.chapter);
        stage.Restart(true);
        StoryScene* story = Open(core::SceneCode::Play, c.chapter);
        EXPECT_EQ(story->Picture()->getTexture()->key(), "sleep.png");
        stage.Tap(kAnywhere);
        EXPECT_EQ(core::Game().sceneState, c.code);
        EXPECT_EQ(stage.AudioCalls(),
                  (std::vector<std::string>{"playEffect androidMusic/button.ogg",
                                            "playBackgroundMusic androidMusic/menuB.ogg loop"}));
        stage.Frames(1);
        EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.6f);
        // 0.7 s outlasts the 0.6 s fade. Until the fade ends the outgoing story scene is still
        // alive, and the cache check below would come too early.
        stage.Wait(0.7f);
        EXPECT_EQ(engine::TextureCache::instance().textureForKey("sleep.png"), nullptr)
            << "the picture leaves the cache with the scene";
        if (c.code == core::SceneCode::ChapterSelectPageTwo)
            EXPECT_NE(stage.Layer<ChapterSelectPageTwoScene>(), nullptr);
        else
            EXPECT_NE(stage.Layer<ChapterSelectScene>(), nullptr);
    }
}

TEST_F(StoryTest, TouchesDuringTheIncomingFadeAreIgnored) {
    core::Game().sceneState = core::SceneCode::LevelSelect;
    // An empty scene runs first, so that the fade has something to come from.
    stage.Run(engine::Scene::create());
    core::Game().sceneState = core::SceneCode::Story;
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(0.6f, StoryScene::scene(core::SceneCode::LevelSelect, kFirstLevel)));
    stage.Frames(2);
    // The handler is called directly, past the normal touch routing, so it is the story scene
    // itself that has to refuse the touch. Two frames into a 0.6 s fade it is on stage but not yet
    // ready.
    stage.Layer<StoryScene>()->onTouchesEnded({engine::Touch{}});
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Story);
    stage.Wait(0.7f);
    EXPECT_TRUE(stage.Layer<StoryScene>()->IsReady());
    stage.Tap(kAnywhere);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Play);
    // Lets the fade into play finish before TearDown stops the stage.
    stage.Wait(0.7f);
}

// Takes the stage's restart and stop from StoryTest and adds a way to open page two and reach the
// save.
class PageTwoTest : public StoryTest {
protected:
    // Leaves the chapter as the test set it, unlike Open, so a test can enter with a chapter of
    // its choice.
    ChapterSelectPageTwoScene* OpenPageTwo() {
        core::Game().sceneState = core::SceneCode::ChapterSelectPageTwo;
        stage.Run(ChapterSelectPageTwoScene::scene());
        return stage.Layer<ChapterSelectPageTwoScene>();
    }
    // Looked up on each call instead of being kept, so it follows whichever save Game() holds at
    // that moment.
    static SaveGame& Save() { return *core::Game().save.get(); }
};

TEST_F(PageTwoTest, ClosedChapterShowsItsLockAndOnlyTheTopCount) {
    ChapterSelectPageTwoScene* page = OpenPageTwo();
    EXPECT_TRUE(page->Lock()->isVisible());
    EXPECT_FALSE(page->Medal()->isVisible());
    EXPECT_FALSE(page->ChapterStarIcon()->isVisible());
    EXPECT_FALSE(page->ChapterLabel()->isVisible());
    EXPECT_TRUE(page->TopLabel()->isVisible());
    // 60 is 20 levels with 3 stars each.
    EXPECT_EQ(page->TopLabel()->getString(), "0/60");
    EXPECT_FALSE(page->ChapterButton().menu->isEnabled());
    // The tap lands on the disabled button, so the scene state must stay where it was.
    stage.Tap(kPageTwoChapter);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelectPageTwo);
}

TEST_F(PageTwoTest, AllStarsShowTheMedalAndTheChapterOpensItsLevels) {
    // Level 0 of chapter 3 is opened and all 20 levels get 3 stars: 20 * 3 = 60, which the top
    // label shows as 60/60.
    Save().SetLevelOpen(3, 0, 1);
    for (int level = 0; level < 20; ++level) Save().SetLevelStars(3, level, 3);
    ChapterSelectPageTwoScene* page = OpenPageTwo();
    EXPECT_TRUE(page->Medal()->isVisible());
    EXPECT_FALSE(page->Lock()->isVisible());
    EXPECT_FALSE(page->ChapterLabel()->isVisible());
    EXPECT_EQ(page->TopLabel()->getString(), "60/60");
    // The label is hidden here, but its position is still set and can be checked.
    EXPECT_EQ(page->ChapterLabel()->getPosition(), engine::Vec2(104.615f, 25));
    stage.Tap(kPageTwoChapter);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::LevelSelect);
    EXPECT_EQ(core::Game().chapter, 3);
    stage.Wait(0.9f);
    EXPECT_NE(stage.Layer<LevelSelectScene>(), nullptr);
}

TEST_F(PageTwoTest, PicturesBobAndThePageAtlasGoesWithThePage) {
    ChapterSelectPageTwoScene* page = OpenPageTwo();
    // A copy, so it keeps the resting place while the picture moves.
    const engine::Vec2 rest = page->FloatingPicture(1)->getPosition();
    EXPECT_EQ(rest, engine::Vec2(816, 405));
    stage.Wait(0.4f);
    EXPECT_GT(page->FloatingPicture(1)->getPosition().y, rest.y);
    // Without this check the null at the end would also pass if the atlas had never been loaded.
    EXPECT_NE(engine::TextureCache::instance().textureForKey("5U.png"), nullptr);
    stage.Back();
    stage.Wait(0.9f);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("5U.png"), nullptr);
}

TEST_F(PageTwoTest, LeavingAlwaysPutsTheFirstChapterInFront) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "move button");
        stage.Restart(true);
        // Starts from a chapter other than 0, so that the 0 expected below can only come from
        // leaving the page.
        core::Game().chapter = 3;
        OpenPageTwo();
        if (backKey)
            stage.Back();
        else
            stage.Tap(kPageTwoMove);
        EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelect);
        EXPECT_EQ(core::Game().chapter, 0);
        stage.Wait(0.9f);
        ASSERT_NE(stage.Layer<ChapterSelectScene>(), nullptr);
        // The turntable is asked too, because the chapter in Game() and the one shown in front are
        // separate things to get right.
        EXPECT_EQ(stage.Layer<ChapterSelectScene>()->Turntable().Front(), 0);
    }
}

}  // namespace
