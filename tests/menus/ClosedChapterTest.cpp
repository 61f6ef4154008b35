#include <gtest/gtest.h>

#include "MenuStage.h"
#include "core/GameState.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "menus/ChapterSelectScene.h"
#include "menus/MainMenuScene.h"
#include "progress/save/SaveGame.h"

// The chapter select on a chapter whose first level is still closed, and a turn that ends while
// the scene is already leaving.

namespace {

constexpr engine::Vec2 kFront{300, 270};
constexpr engine::Vec2 kSwipeStart{560, 40};

class ClosedChapterTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    static SaveGame& Save() { return *core::Game().save.get(); }

    ChapterSelectScene* Open(int frontChapter) {
        core::Game().chapter = frontChapter;
        core::Game().sceneState = core::SceneCode::ChapterSelect;
        stage.Run(ChapterSelectScene::scene());
        stage.Frames(1);
        return stage.Layer<ChapterSelectScene>();
    }
};

// Coming back to a chapter that is closed (its stars from a save of another run, say), the chapter
// stands in front with its lock, without a medal, and a press on it leads nowhere.
TEST_F(ClosedChapterTest, AClosedChapterInFrontAtSetUpShowsNoMedalAndTakesNoPress) {
    for (int level = 0; level < 20; ++level) Save().SetLevelStars(2, level, 3);
    ChapterSelectScene* scene = Open(2);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Turntable().Front(), 2);
    EXPECT_FALSE(scene->ChapterButton(2).menu->isEnabled());
    EXPECT_TRUE(scene->Lock(2)->isVisible());
    EXPECT_FALSE(scene->Medal(2)->isVisible()) << "all stars, but the chapter is closed";
    EXPECT_FALSE(scene->ChapterStarIcon(2)->isVisible());
    EXPECT_FALSE(scene->ChapterLabel(2)->isVisible());

    stage.Tap(kFront);
    stage.Frames(1);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelect);
    EXPECT_EQ(stage.FadingTo(), nullptr);
}

// The turn's end makes the new front chapter pressable and pulsing; once the player has left for
// another scene, a turn ending during the fade leaves the buttons as they are.
TEST_F(ClosedChapterTest, ATurnEndingAfterTheSceneLeftWakesNoButton) {
    Save().SetLevelOpen(1, 0, 1);
    ChapterSelectScene* scene = Open(0);
    ASSERT_NE(scene, nullptr);
    stage.Swipe(kSwipeStart, {kSwipeStart.x - 150, kSwipeStart.y});
    ASSERT_TRUE(scene->IsAnimating());
    stage.Back();  // leaves for the main menu while the table still turns
    ASSERT_EQ(core::Game().sceneState, core::SceneCode::MainMenu);
    stage.Frames(30);  // the turn is over, the fade is not
    ASSERT_NE(stage.FadingTo(), nullptr) << "the fade must still run";
    EXPECT_EQ(scene->Turntable().Front(), 1);
    EXPECT_FALSE(scene->ChapterButton(1).menu->isEnabled());
    EXPECT_EQ(scene->ChapterButton(1).item->numberOfRunningActions(), 0u) << "no pulse";
}

}  // namespace
