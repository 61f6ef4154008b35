#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <mutex>
#include <optional>

#include "PlayStage.h"
#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/MovingBodies.h"
#include "physics/World.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"
#include "progress/ScoreRules.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/AimLine.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr engine::Vec2 kCannon{100, 270};

class PlaySceneTest : public PlayStage {
protected:
    static engine::Vec2 AimPoint(float degrees) {
        const float a = degrees * 3.14159265f / 180;
        return kCannon + engine::Vec2(std::cos(a), std::sin(a)) * 200;
    }

    // Plays level 0-0 without the thread, one shot at `degrees`: is it won?
    bool WinsWithoutThread(float degrees) {
        game->StopLevel();
        game->initLevel();
        game->loadLevelObject();
        const engine::Vec2 d = AimPoint(degrees) - kCannon;
        CVOKGame::CG_AddBullet(game->objectBatch, game->objectBatch->getTexture(), kCannon, b2Vec2(d.x, d.y),
                               game, false);
        for (int tick = 0; tick < 60 * 20 && !game->isLevelOver; ++tick) {
            {
                std::lock_guard worldLock(Cmessage::EX_lockOBJ);
                CVOKGame::CG_Step(1.0f / 60);
            }
            Cmessage::CG_SceneHandleMSG(game);
        }
        return game->isLevelOver && game->isLevelWon;
    }

    // How many shots were fired since the last look at the sound calls.
    static int FireSounds() {
        const std::string fired = std::string("playEffect ") + art::kSoundFire;
        const std::vector<std::string> calls = TakeAudioCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), fired));
    }

    std::optional<float> FindWinningAngle() {
        for (float degrees = -30; degrees <= 60; degrees += 0.25f)
            if (WinsWithoutThread(degrees)) return degrees;
        return std::nullopt;
    }

};

TEST_F(PlaySceneTest, AShotThroughTheTouchPathWinsTheLevelAndTheSummaryWritesTheSave) {
    const std::optional<float> angle = FindWinningAngle();
    ASSERT_TRUE(angle) << "no single shot wins level 0-0";
    game->RestartInPlace();
    ASSERT_FALSE(Cmessage::EX_Thread_isExit.load());

    // The first second refuses aimed shots: a release now fires nothing.
    Tap(AimPoint(*angle));
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), nullptr);
    Frames(61);
    Tap(AimPoint(*angle));
    ASSERT_NE(CVOKGame::staticP_MyBox.load(), nullptr);

    int framesToEnd = 0;
    while (!game->isLevelOver && !game->summaryNode->isVisible() && framesToEnd < 60 * 30) {
        Frames(1, true);
        ++framesToEnd;
    }
    ASSERT_TRUE(game->isLevelOver) << "the level did not end";
    EXPECT_TRUE(game->isLevelWon);
    EXPECT_GE(game->score, 15000);

    int framesToSummary = 0;
    while (!game->summaryNode->isVisible() && framesToSummary < 300) {
        Frames(1);
        ++framesToSummary;
    }
    EXPECT_NEAR(framesToSummary * kFrame, 1.8f, 1.5f * kFrame);
    EXPECT_TRUE(game->btnNextLevel.menu->isVisible());
    EXPECT_TRUE(game->btnShop.menu->isVisible());

    CMySave* save = EX_SaveClass->GetSaveV1();
    EXPECT_EQ(save->SAVE_GetScoresLevel(0, 0), game->score);
    EXPECT_EQ(save->SAVE_GetStarLevel(0, 0), game->starLevel);
    EXPECT_GE(save->SAVE_GetMoney(), game->starLevel * 150);
    EXPECT_TRUE(save->SAVE_isOnLevel(0, 1));
}

TEST_F(PlaySceneTest, ReleasingExactlyOnTheCannonFiresAlongItsFacing) {
    Frames(61);
    // The cannon has slid in by now; its point is (100, 270).
    Tap(kCannon);
    CSpriteBullet* shot = CVOKGame::staticP_MyBox.load();
    ASSERT_NE(shot, nullptr);
    Frames(10, true);
    std::lock_guard worldLock(Cmessage::EX_lockOBJ);
    if (CSpriteBullet* flying = CVOKGame::staticP_MyBox.load()) {
        const b2Vec2 v = flying->GetbodyTheMain()->GetLinearVelocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        EXPECT_GT(v.x, 0);
    }
}

TEST_F(PlaySceneTest, RestartingAHundredTimesLeavesNoObjectBehind) {
    engine::AutoreleasePool::drain();
    const std::size_t before = engine::Ref::liveCount();
    for (int i = 0; i < 100; ++i) game->RestartInPlace();
    Frames(1);
    engine::AutoreleasePool::drain();
    EXPECT_EQ(engine::Ref::liveCount(), before);
    EXPECT_FALSE(Cmessage::EX_Thread_isExit.load());
}

// Counts the pictures of the open panel cut at `rect`.
int PanelPieces(CGame* game, const engine::Rect& rect) {
    int count = 0;
    for (engine::Node* child : game->summaryNode->getChildren())
        if (auto* batch = dynamic_cast<engine::SpriteBatch*>(child))
            for (engine::Node* piece : batch->getChildren())
                if (auto* sprite = dynamic_cast<engine::Sprite*>(piece); sprite && sprite->getTextureRect() == rect)
                    ++count;
    return count;
}

// Ends the level with `score` and lets the 1.8-s countdown open the summary.
void EndLevel(CGame* game, int score, bool won) {
    Cmessage::VOK_SleepExit();
    game->score = score;
    game->starLevel = EX_StarsForScore(score);
    game->isLevelWon = won;
    game->isLevelOver = true;
    for (int i = 0; i < 120 && !game->summaryNode->isVisible(); ++i) engine::Director::instance().mainLoop(1.0f / 60);
}

TEST_F(PlaySceneTest, TheSuccessSummaryKeepsTheBestScoreUnlessBeaten) {
    struct Case {
        int storedBest;
        int score;
        int bestAfter;
        int starsAfter;
        bool record;
    };
    const Case cases[] = {
        {0, 4000, 4000, 0, true},       // zero stars still count as a record
        {20000, 9000, 20000, 2, false}, // a lower replay changes nothing but still pays and opens
        {20000, 20000, 20000, 2, false},
        {20000, 30000, 30000, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        TearDown();
        SetUp();
        CMySave* save = EX_SaveClass->GetSaveV1();
        save->SAVE_SetScoresLevel(0, 0, c.storedBest);
        save->SAVE_SetStarLevel(0, 0, EX_StarsForScore(c.storedBest));
        const int coinsBefore = save->SAVE_GetMoney();
        EndLevel(game, c.score, true);
        ASSERT_TRUE(game->summaryNode->isVisible());
        EXPECT_EQ(save->SAVE_GetScoresLevel(0, 0), c.bestAfter);
        EXPECT_EQ(save->SAVE_GetStarLevel(0, 0), c.starsAfter);
        EXPECT_EQ(PanelPieces(game, art::kHudNewRecord.rect), c.record ? 1 : 0);
        const int earned = save->SAVE_GetMoney() - coinsBefore;
        EXPECT_GE(earned, game->starLevel * 150);
        EXPECT_LE(earned, game->starLevel * 150 + 14);
        EXPECT_TRUE(save->SAVE_isOnLevel(0, 1));
        EXPECT_TRUE(game->btnNextLevel.menu->isVisible());
        EXPECT_FALSE(game->btnRetry.menu->isVisible());
    }
}

TEST_F(PlaySceneTest, TheFailureSummaryShowsTheStarsReachedAndWritesNothing) {
    CMySave* save = EX_SaveClass->GetSaveV1();
    const int coinsBefore = save->SAVE_GetMoney();
    EndLevel(game, 17000, false);
    ASSERT_TRUE(game->summaryNode->isVisible());
    EXPECT_EQ(PanelPieces(game, art::kHudPanelStarLit.rect), 2);
    EXPECT_EQ(PanelPieces(game, art::kHudPanelStarUnlit.rect), 1);
    EXPECT_EQ(save->SAVE_GetScoresLevel(0, 0), 0);
    EXPECT_EQ(save->SAVE_GetMoney(), coinsBefore);
    EXPECT_FALSE(save->SAVE_isOnLevel(0, 1));
    EXPECT_TRUE(game->btnRetry.menu->isVisible());
    EXPECT_TRUE(game->btnShop.menu->isVisible());
    EXPECT_FALSE(game->btnNextLevel.menu->isVisible());
}

TEST_F(PlaySceneTest, TheCountdownStandsStillWhilePaused) {
    Cmessage::VOK_SleepExit();
    game->score = 6000;
    game->isLevelWon = true;
    game->isLevelOver = true;
    EX_isPause = true;
    Frames(200);
    EXPECT_FALSE(game->summaryNode->isVisible());
    EXPECT_FLOAT_EQ(game->summaryDelay, 1.8f);
    EX_isPause = false;
}

TEST_F(PlaySceneTest, PauseMenuOpensOnceAndTheBackKeyClosesIt) {
    game->Callback_pauseAndinit(game->hudButtons[1].item);
    EXPECT_TRUE(EX_isPause);
    EXPECT_TRUE(game->summaryNode->isVisible());
    EXPECT_TRUE(game->btnContinue.menu->isVisible());
    EXPECT_EQ(PanelPieces(game, art::kHudPauseTitle.rect), 1);
    // The pause button again neither stacks a second menu nor closes this one.
    game->Callback_pauseAndinit(game->hudButtons[1].item);
    EXPECT_TRUE(EX_isPause);
    EXPECT_EQ(PanelPieces(game, art::kHudPauseTitle.rect), 1);
    // The back key continues, as the Continue button does.
    engine::GLView::instance().handleBackKey();
    EXPECT_FALSE(EX_isPause);
    EXPECT_FALSE(game->summaryNode->isVisible());
    EXPECT_FALSE(game->btnContinue.menu->isVisible());
}

TEST_F(PlaySceneTest, NextLevelWithinAChapterRebuildsInPlace) {
    EndLevel(game, 6000, true);
    game->Callback_NextLevel(game->btnNextLevel.item);
    EXPECT_EQ(EX_in_Checkpoint_num, 1);
    EXPECT_EQ(EX_SceneState_int, EX_Scene_Play);
    EXPECT_EQ(FindGame(), game);
    EXPECT_FALSE(game->summaryNode->isVisible());
    EXPECT_EQ(game->score, 0);
    ASSERT_NE(game->hintNode, nullptr);
    EXPECT_EQ(game->hintNode->getTextureRect(), art::kHintGravity.rect);
    EXPECT_EQ(CVOKGame::staticP_vector_AttackObjects->size(), 4u);
}

TEST_F(PlaySceneTest, NextLevelAfterAChaptersLastLevelLeavesThePlayScene) {
    struct Case {
        int chapter;
        int sceneState;
        int chapterAfter;
    };
    for (Case c : {Case{0, EX_Scene_Level, 1}, Case{2, EX_Scene_Level, 3}, Case{3, EX_Scene_Story, 3}}) {
        SCOPED_TRACE(c.chapter);
        EX_in_Chapters_num = c.chapter;
        EX_in_Checkpoint_num = 19;
        game->Callback_NextLevel(game->btnNextLevel.item);
        EXPECT_EQ(EX_SceneState_int, c.sceneState);
        EXPECT_FALSE(game->isReady);
        EXPECT_EQ(EX_in_Chapters_num, c.chapterAfter);
        EXPECT_EQ(EX_in_Checkpoint_num, c.sceneState == EX_Scene_Level ? 0 : 19);
        TearDown();
        SetUp();
    }
}

TEST_F(PlaySceneTest, ATapWhileFollowingOnlyBringsTheViewBack) {
    game->cameraState = 4;
    EXPECT_FALSE(game->ShowBModeTouch(game->backgroundRoot, game->playField));
    EXPECT_EQ(game->cameraState, 1);
    EXPECT_TRUE(game->ShowBModeTouch(game->backgroundRoot, game->playField));
    EXPECT_EQ(game->cameraState, 0);
    EXPECT_TRUE(game->ShowBModeTouch(game->backgroundRoot, game->playField));
}

// One world step on the main thread, with the logic thread stopped.
void StepWorld() {
    std::lock_guard worldLock(Cmessage::EX_lockOBJ);
    CVOKGame::CG_Step(1.0f / 60);
}

TEST_F(PlaySceneTest, TheCameraFollowsTheShotToTheEdgesAndComesBack) {
    Cmessage::VOK_SleepExit();
    CVOKGame::CG_AddBullet(game->objectBatch, game->objectBatch->getTexture(), kCannon, b2Vec2(1, 0), game, false);
    StepWorld();  // the launch tick
    CSpriteBullet* shot = CVOKGame::staticP_MyBox.load();
    ASSERT_NE(shot, nullptr);

    // Out through the top middle: the field moves down by 230 and zooms, the background only zooms.
    shot->setPosition({480, 500});
    Frames(1);
    EXPECT_EQ(game->cameraState, 2);
    Frames(48);
    EXPECT_NEAR(game->playField->getPosition().x, 480, 0.5f);
    EXPECT_NEAR(game->playField->getPosition().y, 40, 0.5f);
    EXPECT_NEAR(game->playField->getScaleX(), 1.3f, 1e-3f);
    EXPECT_NEAR(game->backgroundRoot->getScaleX(), 1.5f, 1e-3f);
    EXPECT_EQ(game->backgroundRoot->getPosition(), engine::Vec2(480, 270));

    // On into the top-left corner: a new move from where the last one got to.
    shot->setPosition({120, 500});
    Frames(1);
    EXPECT_EQ(game->cameraState, 4);
    Frames(48);
    EXPECT_NEAR(game->playField->getPosition().x, 800, 0.5f);

    // A tap while following only brings the view back, firing nothing; with the follow dismissed
    // the shot at an edge changes nothing.
    Frames(60);  // past the first second's refusal
    TakeAudioCalls();
    Tap({600, 300});
    EXPECT_EQ(game->cameraState, 1);
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), shot);
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_FALSE(game->aimLine->isVisible());
    Frames(36);
    EXPECT_NEAR(game->playField->getPosition().x, 480, 0.5f);
    EXPECT_NEAR(game->playField->getScaleX(), 1, 1e-3f);
    shot->setPosition({900, 270});
    Frames(1);
    EXPECT_EQ(game->cameraState, 1);

    // The next tap fires; once that shot has left the world the view returns by itself.
    Tap({600, 300});
    EXPECT_EQ(FireSounds(), 1);
    CSpriteBullet* next = CVOKGame::staticP_MyBox.load();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(game->cameraState, 0);
    StepWorld();  // its launch tick
    next->setPosition({900, 270});
    Frames(1);
    EXPECT_EQ(game->cameraState, 5);
    {
        std::lock_guard worldLock(Cmessage::EX_lockOBJ);
        next->GetbodyTheMain()->SetTransform({300, 54}, 0);
    }
    StepWorld();
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), nullptr);
    Frames(1);
    EXPECT_EQ(game->cameraState, 0);
    Frames(36);
    EXPECT_NEAR(game->playField->getPosition().x, 480, 0.5f);
}

TEST_F(PlaySceneTest, TheFlightMusicFadesOverOneSecondOnceNoShotIsLeft) {
    Cmessage::VOK_SleepExit();
    struct Case {
        bool shotInFlight;
        bool sound;
        bool fades;
    };
    for (Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "shot " << c.shotInFlight << ", sound " << c.sound);
        if (c.shotInFlight) {
            CVOKGame::CG_AddBullet(game->objectBatch, game->objectBatch->getTexture(), kCannon, b2Vec2(1, 0), game,
                                   false);
        }
        EX_Music_B = c.sound;
        audio.playBackgroundMusic("flight", true);
        game->isFlightSoundFading = true;
        game->flightVolume = 0.65f;
        Frames(30);
        EXPECT_NEAR(game->flightVolume, c.fades ? 0.325f : 0.65f, 1e-3f);
        Frames(31);
        EXPECT_EQ(game->isFlightSoundFading, !c.fades);
        EXPECT_EQ(audio.currentMusic().empty(), c.fades);
        game->RestartInPlace();
        Cmessage::VOK_SleepExit();
    }
}

TEST_F(PlaySceneTest, ARestartStopsTheThreeStarFanfare) {
    EndLevel(game, 31000, true);
    ASSERT_NE(game->fanfareSoundId, 0u);
    const unsigned fanfare = game->fanfareSoundId;
    TakeAudioCalls();
    game->Callback_Retry(game->btnRetry.item);
    const std::vector<std::string> calls = TakeAudioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stopEffect " + std::to_string(fanfare)), calls.end());
    EXPECT_EQ(game->fanfareSoundId, 0u);
    EXPECT_FALSE(game->summaryNode->isVisible());
}

TEST_F(PlaySceneTest, LeavingStartsTheMenuMusicExceptForTheShopAndTheStory) {
    const std::string menuMusic = std::string("playBackgroundMusic ") + art::kMusicMenu + " loop";
    struct Case {
        void (*leave)(CGame*);
        int chapter, level;
        bool menuMusic;
    };
    const Case cases[] = {
        {[](CGame* g) { g->Callback_ChooseLevel(nullptr); }, 0, 0, true},
        {[](CGame* g) { g->Callback_MainMenu(nullptr); }, 0, 0, true},
        {[](CGame* g) { g->Callback_Shop(nullptr); }, 0, 0, false},
        {[](CGame* g) { g->Callback_NextLevel(nullptr); }, 3, 19, false},  // the story after the last level
    };
    for (const Case& c : cases) {
        EX_in_Chapters_num = c.chapter;
        EX_in_Checkpoint_num = c.level;
        c.leave(game);
        Frames(60);  // the fade runs and the play scene exits
        const std::vector<std::string> calls = TakeAudioCalls();
        EXPECT_EQ(std::find(calls.begin(), calls.end(), menuMusic) != calls.end(), c.menuMusic) << EX_SceneState_int;
        EXPECT_TRUE(Cmessage::EX_Thread_isExit.load());
        TearDown();
        SetUp();
    }
}

// The prop shot shows the wheel; while it is shown touches steer and never aim, and only the prop
// button fires, replacing the steered shot; once the level is over the button does nothing.
TEST_F(PlaySceneTest, WhileTheWheelIsShownOnlyThePropButtonFires) {
    Frames(61);  // past the first second, so aimed shots would be allowed
    Cmessage::VOK_SleepExit();
    auto pressProp = [this] { game->Callback_ManipulationButton(game->hudButtons[2].item); };
    pressProp();
    CSpriteBullet* steered = CVOKGame::staticP_MyBox.load();
    ASSERT_NE(steered, nullptr);
    EXPECT_TRUE(steered->getIsSteeringWheel());
    EXPECT_TRUE(game->steeringWheel.GetIsVisible());
    FireSounds();

    Tap({400, 400});
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), steered);
    EXPECT_FLOAT_EQ(game->cannon->getRotation(), 0);
    EXPECT_FALSE(game->aimLine->isVisible());

    // A drag that begins on the wheel steers the shot at the knob's offset, up to 25.
    TouchBegin({875, 85});
    TouchMove({935, 85});
    EXPECT_EQ(game->steeringWheel.Getb2VecMove(), b2Vec2(25, 0));
    TouchEnd({935, 85});
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_FALSE(game->isAiming);

    pressProp();
    EXPECT_EQ(FireSounds(), 1);
    EXPECT_EQ(CVOKGame::staticP_vector_PlayObject->size(), 1u);  // the first steered shot is gone

    game->isLevelOver = true;
    CSpriteBullet* last = CVOKGame::staticP_MyBox.load();
    pressProp();
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), last);
}

// A release while the pause menu is open fires nothing and ends the aim.
TEST_F(PlaySceneTest, ReleasingOverThePauseMenuFiresNothing) {
    Frames(61);
    game->isAiming = true;
    game->Callback_pauseAndinit(game->hudButtons[1].item);
    FireSounds();
    Tap({400, 400});
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_FALSE(game->isAiming);
    EXPECT_EQ(CVOKGame::staticP_MyBox.load(), nullptr);
}

// The pause panel's level label reads chapter/level from 1 and sits 9.12 units further left once
// the level number has two digits.
TEST_F(PlaySceneTest, ThePanelLevelLabelNamesTheLevelAndMakesRoomForTwoDigits) {
    struct Case {
        int chapter, level;
        const char* text;
        float x;
    };
    for (Case c : {Case{0, 8, "1/9", 456}, Case{1, 9, "2/10", 446.88f}, Case{3, 19, "4/20", 446.88f}}) {
        SCOPED_TRACE(c.text);
        EX_in_Chapters_num = c.chapter;
        EX_in_Checkpoint_num = c.level;
        game->Callback_pauseAndinit(game->hudButtons[1].item);
        const engine::LabelAtlas* label = nullptr;
        for (engine::Node* child : game->summaryNode->getChildren())
            if (auto* digits = dynamic_cast<engine::LabelAtlas*>(child)) label = digits;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(label->getPosition().x, c.x);
        game->Callback_Continue(game->btnContinue.item);
    }
}

// The main menu shows the first page's chapters only: leaving chapter 4 for it lands on chapter 3.
TEST_F(PlaySceneTest, TheMainMenuButtonTurnsChapterFourIntoChapterThree) {
    for (auto [chapter, after] : {std::pair{3, 2}, std::pair{1, 1}}) {
        EX_in_Chapters_num = chapter;
        game->Callback_MainMenu(game->btnMainMenu.item);
        EXPECT_EQ(EX_SceneState_int, EX_Scene_MainMenu);
        EXPECT_EQ(EX_in_Chapters_num, after);
        TearDown();
        SetUp();
    }
}

}  // namespace
