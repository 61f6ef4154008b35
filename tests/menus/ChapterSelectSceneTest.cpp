/*
 * Plays the chapter select screen through swipes, taps and the back key, and checks what it shows
 * and where it leads. The fixture restarts a shared MenuStage around each test; a test first
 * prepares the save, then calls Open to run the scene, then sends input and lets time pass with
 * Frames or Wait. Three chapter buttons sit in a ring of one front and two rear places, and the
 * tests read their positions, scales and running actions. Presses that leave the screen set the
 * scene code at once, while the new layer appears only after the fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuStage.h"
#include "core/GameState.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "menus/LevelSelectScene.h"
#include "menus/ChapterSelectScene.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "menus/MainMenuScene.h"
#include "menus/ShopScene.h"
#include "progress/save/SaveGame.h"

namespace {

// A stretch of the backdrop with no button on it, where swipes start.
constexpr engine::Vec2 kSwipeStart{560, 40};
// Screen points to tap, in the scene's coordinates with y upwards; kFront is the place of
// whichever chapter is in front, so it is not tied to one chapter.
constexpr engine::Vec2 kFront{300, 270};
constexpr engine::Vec2 kBack{28, 10};
constexpr engine::Vec2 kMove{932, 10};
constexpr engine::Vec2 kShop{80, 460};

class ChapterSelectSceneTest : public testing::Test {
protected:
    // One stage for all tests, so state is cleared by Restart and Stop and not by building a new
    // object.
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    static SaveGame& Save() { return *core::Game().save.get(); }
    // A chapter counts as open when its first level is.
    static void OpenChapter(int chapter) { Save().SetLevelOpen(chapter, 0, 1); }
    // Hands the stars out from level 0 on, three at a time, with the rest on the last level
    // reached: 7 becomes 3, 3, 1, and 59 becomes nineteen levels of 3 and one of 2. Twenty levels
    // take 60 at most; anything above that is dropped.
    static void GiveStars(int chapter, int stars) {
        for (int level = 0; level < 20 && stars > 0; ++level, stars -= 3)
            Save().SetLevelStars(chapter, level, static_cast<std::uint8_t>(stars >= 3 ? 3 : stars));
    }

    ChapterSelectScene* Open(int frontChapter = 0) {
        // Set before the scene is created, because the scene takes its front chapter from here.
        // Changes to the save belong before this call too, as the tests do it.
        core::Game().chapter = frontChapter;
        core::Game().sceneState = core::SceneCode::ChapterSelect;
        stage.Run(ChapterSelectScene::scene());
        stage.Frames(1);
        return stage.Layer<ChapterSelectScene>();
    }

    // A negative dx is a swipe to the left, which brings the next chapter to the front.
    void SwipeBy(float dx) {
        stage.Swipe(kSwipeStart, {kSwipeStart.x + dx, kSwipeStart.y});
        // Long enough for the table to turn or spring back, so callers see it at rest.
        stage.Wait(0.9f);
    }

    static engine::Vec2 MenuAt(ChapterSelectScene* scene, int chapter) {
        // The position belongs to the menu, while scale and pulse belong to the item inside it;
        // the tests ask each for its own part.
        return scene->ChapterButton(chapter).menu->getPosition();
    }
};

TEST_F(ChapterSelectSceneTest, SetUpPutsTheCurrentChapterInFrontAndOnlyItIsPressable) {
    OpenChapter(1);
    OpenChapter(2);
    ChapterSelectScene* scene = Open(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(MenuAt(scene, 1), engine::Vec2(300, 270));
    // With chapter 1 in front, the next chapter waits at (760, 160) at scale 0.6 and the one after
    // it at (600, 400) at 0.3. In a ring of three, that last one is chapter 0.
    EXPECT_EQ(MenuAt(scene, 2), engine::Vec2(760, 160));
    EXPECT_EQ(MenuAt(scene, 0), engine::Vec2(600, 400));
    EXPECT_FLOAT_EQ(scene->ChapterButton(2).item->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(scene->ChapterButton(0).item->getScaleX(), 0.3f);
    EXPECT_TRUE(scene->ChapterButton(1).menu->isEnabled());
    EXPECT_FALSE(scene->ChapterButton(2).menu->isEnabled());
    EXPECT_FALSE(scene->ChapterButton(0).menu->isEnabled());
    EXPECT_EQ(scene->ChapterButton(1).item->numberOfRunningActions(), 1u) << "the front chapter pulses";
    // The dots stand 30 apart from x = 450, so chapter 1 is at 450 + 30 = 480.
    EXPECT_EQ(scene->CurrentDot()->getPosition(), engine::Vec2(480, 70));
}

TEST_F(ChapterSelectSceneTest, SwipeOfAThirdOfTheWayTurnsTheTableShorterSpringsBack) {
    OpenChapter(1);
    ChapterSelectScene* scene = Open();
    // One short of the threshold. A drag of 175 is half the way, as
    // ButtonsFollowTheFingerWhileDragging shows, so the whole way is 350 and the turn starts at
    // 0.3 of it, 105.
    SwipeBy(-104);
    EXPECT_EQ(scene->Turntable().Front(), 0);
    EXPECT_EQ(MenuAt(scene, 0), engine::Vec2(300, 270));
    EXPECT_FALSE(scene->IsAnimating());
    EXPECT_EQ(scene->ChapterButton(0).item->numberOfRunningActions(), 1u) << "pulsing again";

    SwipeBy(-105);
    EXPECT_EQ(scene->Turntable().Front(), 1);
    EXPECT_EQ(MenuAt(scene, 1), engine::Vec2(300, 270));
    // All three buttons have moved on one place: the old front goes to the far place, and the far
    // one to the place of the next chapter.
    EXPECT_EQ(MenuAt(scene, 2), engine::Vec2(760, 160));
    EXPECT_EQ(MenuAt(scene, 0), engine::Vec2(600, 400));
    EXPECT_FALSE(scene->IsAnimating());
    EXPECT_TRUE(scene->ChapterButton(1).menu->isEnabled());
    EXPECT_FALSE(scene->ChapterButton(0).menu->isEnabled());
    EXPECT_EQ(scene->ChapterButton(1).item->numberOfRunningActions(), 1u);

    SwipeBy(110);  // to the right the back chapter comes to the front
    EXPECT_EQ(scene->Turntable().Front(), 0);
}

TEST_F(ChapterSelectSceneTest, ThreeLeftSwipesComeBackToTheFirstChapterDotByDot) {
    OpenChapter(1);
    OpenChapter(2);
    ChapterSelectScene* scene = Open();
    std::vector<float> dots;
    for (int i = 0; i < 3; ++i) {
        SwipeBy(-200);
        dots.push_back(scene->CurrentDot()->getPosition().x);
    }
    // Front chapters 1, 2 and 0 in turn; the jump from 510 back to 450 is the ring closing.
    EXPECT_EQ(dots, (std::vector<float>{480, 510, 450}));
    EXPECT_EQ(scene->Turntable().Front(), 0);
    EXPECT_EQ(MenuAt(scene, 0), engine::Vec2(300, 270));
}

TEST_F(ChapterSelectSceneTest, WholeSwipeSnapsPracticallyAtOnce) {
    ChapterSelectScene* scene = Open();
    // 500 is more than the whole way of 350, so the buttons are already in place at release and
    // hardly any animation is left.
    stage.Swipe(kSwipeStart, {kSwipeStart.x - 500, kSwipeStart.y});
    // The snap still starts as an animation, even with no distance to cover, and has to clear the
    // flag itself.
    EXPECT_TRUE(scene->IsAnimating());
    stage.Frames(2);
    EXPECT_FALSE(scene->IsAnimating());
    EXPECT_EQ(MenuAt(scene, 1), engine::Vec2(300, 270));
}

TEST_F(ChapterSelectSceneTest, ButtonsFollowTheFingerWhileDragging) {
    ChapterSelectScene* scene = Open();
    auto& view = engine::GLView::instance();
    // Drives the view directly, since stage.Swipe would lift the finger before anything could be
    // checked. The view counts y from the top of a screen 540 high, hence the subtraction.
    view.handleTouchBegin(kSwipeStart.x, 540 - kSwipeStart.y);
    view.handleTouchMove(kSwipeStart.x - 175, 540 - kSwipeStart.y);
    // Half of the way from (300, 270) to (600, 400) is (450, 335), and the next chapter has grown
    // half of the way from 0.6 to 1.
    EXPECT_NEAR(MenuAt(scene, 0).x, 450, 1e-3);
    EXPECT_NEAR(MenuAt(scene, 0).y, 335, 1e-3);
    EXPECT_NEAR(scene->ChapterButton(1).item->getScaleX(), 0.8f, 1e-5);
    EXPECT_EQ(scene->ChapterButton(1).menu->getZOrder(), 4);
    EXPECT_EQ(scene->ChapterButton(0).item->numberOfRunningActions(), 0u) << "dragging stops the pulse";
    // The view is shared as well, so the touch is ended here and not left open for the next test.
    view.handleTouchEnd(kSwipeStart.x - 175, 540 - kSwipeStart.y);
}

TEST_F(ChapterSelectSceneTest, ClosedChapterInFrontShowsItsLockAndTakesNoPress) {
    ChapterSelectScene* scene = Open();
    // A closed chapter can still be turned to the front; being closed only takes away its press,
    // its pulse and its star count.
    SwipeBy(-200);
    EXPECT_EQ(scene->Turntable().Front(), 1);
    EXPECT_TRUE(scene->Lock(1)->isVisible());
    EXPECT_FALSE(scene->ChapterStarIcon(1)->isVisible());
    EXPECT_FALSE(scene->ChapterLabel(1)->isVisible());
    EXPECT_FALSE(scene->ChapterButton(1).menu->isEnabled());
    EXPECT_EQ(scene->ChapterButton(1).item->numberOfRunningActions(), 0u);
    stage.Tap(kFront);
    stage.Frames(1);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelect);
}

TEST_F(ChapterSelectSceneTest, CountsMedalsAndTotal) {
    OpenChapter(1);
    OpenChapter(2);
    GiveStars(0, 60);
    GiveStars(1, 59);
    GiveStars(2, 7);
    ChapterSelectScene* scene = Open();
    // 60 + 59 + 7 out of three chapters of 60.
    EXPECT_EQ(scene->TotalLabel()->getString(), "126/180");
    // The medal takes the place of the star and the count, and only at the full 60: chapter 1, one
    // star short, keeps its count.
    EXPECT_TRUE(scene->Medal(0)->isVisible());
    EXPECT_FALSE(scene->ChapterStarIcon(0)->isVisible());
    EXPECT_FALSE(scene->ChapterLabel(0)->isVisible());

    EXPECT_FALSE(scene->Medal(1)->isVisible());
    EXPECT_EQ(scene->ChapterLabel(1)->getString(), "59/60");
    EXPECT_EQ(scene->ChapterLabel(1)->getPosition(), engine::Vec2(150.41f, 12));
    EXPECT_TRUE(scene->ChapterLabel(1)->isVisible());
    EXPECT_FALSE(scene->Lock(1)->isVisible());

    EXPECT_EQ(scene->ChapterLabel(2)->getString(), "7/60");
    EXPECT_EQ(scene->ChapterLabel(2)->getPosition(), engine::Vec2(102.025f, 26));
}

TEST_F(ChapterSelectSceneTest, NewSaveShowsNothingEarned) {
    ChapterSelectScene* scene = Open();
    EXPECT_EQ(scene->TotalLabel()->getString(), "0/180");
    EXPECT_FALSE(scene->Medal(0)->isVisible());
    // Chapter 0 is open in a new save without any call to OpenChapter, so it shows a count and not
    // a lock.
    EXPECT_TRUE(scene->ChapterLabel(0)->isVisible());
    EXPECT_EQ(scene->ChapterLabel(0)->getString(), "0/60");
    EXPECT_TRUE(scene->Lock(1)->isVisible());
    EXPECT_TRUE(scene->Lock(2)->isVisible());
}

TEST_F(ChapterSelectSceneTest, FrontChapterLeadsToItsLevelSelect) {
    OpenChapter(2);
    Open(2);
    stage.Tap(kFront);
    // Checked before any further frame: the code changes in the press itself, not when the new
    // scene appears.
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::LevelSelect);
    EXPECT_EQ(core::Game().chapter, 2);
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.8f);
    // A little longer than the fade of 0.8, after which the new layer can be found.
    stage.Wait(0.9f);
    EXPECT_NE(stage.Layer<LevelSelectScene>(), nullptr);
}

TEST_F(ChapterSelectSceneTest, ShopStopsTheMenuMusicBeforeTheFade) {
    Open();
    stage.Tap(kShop);
    const auto calls = stage.AudioCalls();
    // Guards the index below: with fewer than two calls, size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(calls.size(), 2u);
    // The order matters here: the music stops first, then the button sounds, so the click is not
    // cut off with it.
    EXPECT_EQ(calls[calls.size() - 2], "stopBackgroundMusic");
    EXPECT_EQ(calls.back(), "playEffect androidMusic/button.ogg");
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Shop);
    stage.Wait(0.9f);
    EXPECT_NE(stage.Layer<ShopScene>(), nullptr);
}

struct WayOut {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    bool backKey;
    // Read only when backKey is false, so the back key's entry leaves it blank.
    engine::Vec2 button;
    core::SceneCode code;
};

// Adds the parameter to the existing fixture, so the ways out share its stage and helpers.
class ChaptersSceneWayOut : public ChapterSelectSceneTest, public testing::WithParamInterface<WayOut> {};

TEST_P(ChaptersSceneWayOut, LeavesWithTheDestinationCodeSetFirst) {
    const WayOut& way = GetParam();
    Open();
    if (way.backKey)
        stage.Back();
    else
        stage.Tap(way.button);
    EXPECT_EQ(core::Game().sceneState, way.code);
    EXPECT_EQ(stage.AudioCalls().back(), "playEffect androidMusic/button.ogg");
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.FadeSeconds(), 0.8f);
    // A second press during the fade must not start another change of scene; the code is compared
    // once more at the end to show that it still names the first destination.
    stage.Back();  // ignored while leaving
    stage.Wait(0.9f);
    if (way.code == core::SceneCode::MainMenu) {
        EXPECT_NE(stage.Layer<MainMenuScene>(), nullptr);
    } else {
        EXPECT_NE(stage.Layer<ChapterSelectPageTwoScene>(), nullptr);
    }
    EXPECT_EQ(core::Game().sceneState, way.code);
}

INSTANTIATE_TEST_SUITE_P(Ways, ChaptersSceneWayOut,
                         testing::Values(WayOut{"BackButton", false, kBack, core::SceneCode::MainMenu},
                                         WayOut{"BackKey", true, {}, core::SceneCode::MainMenu},
                                         WayOut{"MoveButtonToPageTwo", false, kMove, core::SceneCode::ChapterSelectPageTwo}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
