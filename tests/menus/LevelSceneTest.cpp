/*
 * Plays the level select scene as a player would and checks what its buttons show and where
 * presses lead. A test edits the shared save first, so that the scene is built from the edited
 * values, then opens the scene for one chapter and taps or goes back through MenuStage. The game's
 * scene code changes within the tap itself, the fade is there only after a further frame, and the
 * next layer is alone on stage once the fade has run out, so the checks come in that order. Every
 * test starts from a restarted game and ends with the stage stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuStage.h"
#include "core/SharedArt.h"
#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/render/Texture.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "menus/LevelSelectScene.h"
#include "menus/StoryScene.h"
#include "menus/ChapterSelectScene.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "menus/LevelGrid.h"
#include "play/PlayScene.h"
#include "progress/save/SaveGame.h"

namespace {

// Design points count y from the bottom edge, so this one lies in the lower left corner.
constexpr engine::Vec2 kBack{28, 10};

class LevelSceneTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    static SaveGame& Save() { return *core::Game().save.get(); }

    // Chapter and scene code are set before scene() is called, and one frame is run before a test
    // looks at anything. The result is null if the scene holds no such layer.
    LevelSelectScene* Open(int chapter) {
        core::Game().chapter = chapter;
        core::Game().sceneState = core::SceneCode::LevelSelect;
        stage.Run(LevelSelectScene::scene());
        stage.Frames(1);
        return stage.Layer<LevelSelectScene>();
    }

    // The pictures on a level button's sprite, as rectangles in "1U.png", in drawing order.
    static std::vector<engine::Rect> Marks(const Button& button) {
        // Children that are no sprites are left out, so an index into the result need not be the
        // index into getChildren().
        std::vector<engine::Rect> rects;
        for (engine::Node* child : button.sprite->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                rects.push_back(sprite->getTextureRect());
        return rects;
    }
};

TEST_F(LevelSceneTest, NewSaveOpensOnlyTheFirstLevelWithThreeEmptyStars) {
    LevelSelectScene* scene = Open(0);
    ASSERT_NE(scene, nullptr);
    const Button& first = scene->LevelButton(0);
    EXPECT_TRUE(first.menu->isEnabled());
    EXPECT_EQ(first.menu->getPosition(), engine::Vec2(180, 395));
    const auto empty = art::kLevelStarEmpty.rect;
    // One digit, three empty stars and nothing more: comparing the whole list also rules out a
    // lock or a badge.
    EXPECT_EQ(Marks(first),
              (std::vector<engine::Rect>{art::FrameRect(art::kLevelNumberDigits, 1), empty, empty, empty}));
    for (int level = 1; level < 20; ++level) {
        SCOPED_TRACE(level);
        const Button& button = scene->LevelButton(level);
        EXPECT_FALSE(button.menu->isEnabled());
        // The lock is the last sprite, so it is drawn over whatever else the button carries.
        EXPECT_EQ(Marks(button).back(), art::kLevelLock.rect);
    }
    // 20 levels of 3 stars each give the 60.
    EXPECT_EQ(scene->ChapterLabel()->getString(), "0/60");
}

TEST_F(LevelSceneTest, StarsBadgesAndTwoDigitNumbers) {
    for (int level = 0; level < 10; ++level) Save().SetLevelOpen(1, level, 1);
    // Levels count from 0, so these are the fourth and the fifth; their 2 + 3 stars make the
    // "5/60" below.
    Save().SetLevelStars(1, 3, 2);
    Save().SetLevelStars(1, 4, 3);
    LevelSelectScene* scene = Open(1);
    EXPECT_EQ(scene->ChapterLabel()->getString(), "5/60");

    const auto marks = Marks(scene->LevelButton(3));
    ASSERT_EQ(marks.size(), 5u);
    // A level with stars has a badge between its digit and its three stars, hence five marks. The
    // badge for two stars starts at x 704 in the picture, the one for three a badge width of 51 to
    // the left, at 653.
    EXPECT_EQ(marks[1], engine::Rect(704, 8, 51, 68));
    EXPECT_EQ(marks[2], art::kLevelStarFull.rect);
    EXPECT_EQ(marks[3], art::kLevelStarFull.rect);
    EXPECT_EQ(marks[4], art::kLevelStarEmpty.rect);
    EXPECT_EQ(Marks(scene->LevelButton(4))[1].origin.x, 653);

    // Level 9 prints as 10, so two digit sprites come first, and the second has a place of its own
    // on the button.
    const auto tenth = Marks(scene->LevelButton(9));
    EXPECT_EQ(tenth[0], art::FrameRect(art::kLevelNumberDigits, 1));
    EXPECT_EQ(tenth[1], art::FrameRect(art::kLevelNumberDigits, 0));
    EXPECT_EQ(scene->LevelButton(9).sprite->getChildren()[1]->getPosition(), engine::Vec2(46.8f, 38.25f));
    const auto ninth = Marks(scene->LevelButton(8));
    EXPECT_EQ(ninth[0], art::FrameRect(art::kLevelNumberDigits, 9));
    // This level has no stars, so the empty ones follow the digit directly, with no badge.
    EXPECT_EQ(ninth[1], art::kLevelStarEmpty.rect);
}

TEST_F(LevelSceneTest, ClosedLevelIgnoresPresses) {
    Open(0);
    stage.Tap(LevelButtonPosition(1));
    stage.Frames(1);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::LevelSelect);
    // A press that was taken would have played the click, so an empty recording shows that the
    // button did not react.
    EXPECT_TRUE(stage.AudioCalls().empty());
}

TEST_F(LevelSceneTest, FirstLevelOfTheGameGoesThroughTheOpeningStory) {
    Open(0);
    stage.Tap(LevelButtonPosition(0));
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Story);
    // The click is the only call: unlike a start straight into play, this way does not stop the
    // menu music.
    EXPECT_EQ(stage.AudioCalls(), (std::vector<std::string>{"playEffect androidMusic/button.ogg"}));
    EXPECT_EQ(core::Art().chapterBackground, nullptr) << "the chapter pictures wait for play";
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.6f);
    // Long enough to outlast the 0.6 second fade.
    stage.Wait(0.7f);
    auto* story = stage.Layer<StoryScene>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Origin(), core::SceneCode::LevelSelect);
    EXPECT_EQ(story->LevelAfter(), (core::LevelAddress{0, 0})) << "the story leads into the level tapped";
}

TEST_F(LevelSceneTest, OtherLevelsGoStraightToPlayWithTheMenuMusicStopped) {
    // Level 0 of this chapter leads to the story, so the second level is opened and used here.
    Save().SetLevelOpen(0, 1, 1);
    Open(0);
    stage.Tap(LevelButtonPosition(1));
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Play);
    EXPECT_EQ(stage.AudioCalls(),
              (std::vector<std::string>{"stopBackgroundMusic", "playEffect androidMusic/button.ogg"}));
    // The chapter picture is already there when the tap returns, before a frame has started the
    // fade.
    ASSERT_NE(core::Art().chapterBackground, nullptr);
    EXPECT_EQ(core::Art().chapterBackground->getTexture()->key(), "0001.png");
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.8f);
    ASSERT_NE(stage.FadingTo(), nullptr);
    // The incoming scene holds the PlayScene layer as its first child.
    EXPECT_NE(dynamic_cast<PlayScene*>(stage.FadingTo()->getChildren().front()), nullptr);
    stage.Wait(0.9f);  // into play, so that leaving tears the level down the usual way
    ASSERT_NE(stage.Layer<PlayScene>(), nullptr);
    EXPECT_EQ(stage.Layer<PlayScene>()->Played().address, (core::LevelAddress{0, 1}));
}

// The opening story belongs to the game's very first level alone: the first level of every later
// chapter goes straight into play.
TEST_F(LevelSceneTest, TheFirstLevelOfALaterChapterGoesStraightToPlay) {
    // The passes share one save; the Stop that ends each one clears the director for the next
    // Open.
    for (int chapter : {1, 2, 3}) {
        SCOPED_TRACE(chapter);
        Save().SetLevelOpen(chapter, 0, 1);
        Open(chapter);
        stage.Tap(LevelButtonPosition(0));
        EXPECT_EQ(core::Game().sceneState, core::SceneCode::Play);
        EXPECT_EQ(core::Game().chapter, chapter);
        stage.Wait(0.9f);  // into play, so that leaving tears the level down the usual way
        ASSERT_NE(stage.Layer<PlayScene>(), nullptr);
        EXPECT_EQ(stage.Layer<PlayScene>()->Played().address, (core::LevelAddress{chapter, 0}));
        EXPECT_EQ(stage.Layer<StoryScene>(), nullptr);
        stage.Stop();
    }
}

// A chapter to open the level select with, and the scene code that going back from it must give.
struct BackCase {
    int chapter;
    core::SceneCode code;
};

// Adds a BackCase parameter to the fixture, so the same set-up, tear-down and helpers serve each
// case.
class LevelSceneBack : public LevelSceneTest, public testing::WithParamInterface<BackCase> {};

TEST_P(LevelSceneBack, ReturnsToThePageHoldingTheChapter) {
    const BackCase& c = GetParam();
    Open(c.chapter);
    stage.Tap(kBack);
    EXPECT_EQ(core::Game().sceneState, c.code);
    stage.Wait(0.9f);
    if (c.code == core::SceneCode::ChapterSelectPageTwo)
        EXPECT_NE(stage.Layer<ChapterSelectPageTwoScene>(), nullptr);
    else
        EXPECT_NE(stage.Layer<ChapterSelectScene>(), nullptr);
    // Going back must leave the current chapter alone, since the chapter select puts that one in
    // front.
    EXPECT_EQ(core::Game().chapter, c.chapter);
}

// Chapters 0 and 2 are on the first page and 3 is on the second, so the cases stand on both sides
// of the page change.
INSTANTIATE_TEST_SUITE_P(Chapters, LevelSceneBack,
                         testing::Values(BackCase{0, core::SceneCode::ChapterSelect}, BackCase{2, core::SceneCode::ChapterSelect},
                                         BackCase{3, core::SceneCode::ChapterSelectPageTwo}));

// Chapter 3 is also the last case of the back button, so key and button must give the same scene
// code.
TEST_F(LevelSceneTest, BackKeyDoesWhatTheBackButtonDoes) {
    Open(3);
    stage.Back();
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelectPageTwo);
}

}  // namespace
