#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdlib>
#include <string>
#include <vector>
#include <mutex>
#include <optional>

#include "PlayStage.h"
#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"
#include "progress/ScoreRules.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/AimLine.h"
#include "menus/ShopScene.h"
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
        PlayLevel({0, 0});
        const engine::Vec2 d = AimPoint(degrees) - kCannon;
        game->FireShot(kCannon, b2Vec2(d.x, d.y), false);
        for (int tick = 0; tick < 60 * 20 && !game->Summary().IsLevelOver(); ++tick) {
            {
                std::lock_guard worldLock(physics::Sim().worldLock);
                physics::Sim().world->Step(kFrame);
            }
            game->HandleMessages();
        }
        return game->Summary().IsLevelOver() && game->Summary().IsLevelWon();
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
    ASSERT_FALSE(physics::Sim().threadStopped.load());

    // The first second refuses aimed shots: a release now fires nothing.
    Tap(AimPoint(*angle));
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
    Frames(61);
    SaveGame* save = core::Game().save.get();
    const int coinsBefore = save->GetCoins();
    // From the shot on only the three hits' bonuses and the summary's coins draw random numbers:
    // one shot through the three targets scores the first, second and third hit of a combo.
    constexpr long kSeed = 20240611;
    srand48(kSeed);
    int expectedScore = 0;
    for (int points : {5000, 11000, 17000}) expectedScore += points + static_cast<int>(lrand48() % 200);
    const int expectedCoins = 3 * 150 + static_cast<int>(lrand48() % 15);  // three stars, cannon 0
    srand48(kSeed);
    Tap(AimPoint(*angle));
    ASSERT_NE(physics::Sim().ShotInFlight(), nullptr);

    int framesToEnd = 0;
    while (!game->Summary().IsLevelOver() && !game->IsPanelShown() && framesToEnd < 60 * 30) {
        Frames(1, true);
        ++framesToEnd;
    }
    ASSERT_TRUE(game->Summary().IsLevelOver()) << "the level did not end";
    EXPECT_TRUE(game->Summary().IsLevelWon());
    EXPECT_EQ(game->Score(), expectedScore);
    EXPECT_EQ(game->Stars(), 3);

    // The frame that handled the end message already counted down once: 1.8 s is 108 frames.
    int framesToSummary = 1;
    while (!game->IsPanelShown() && framesToSummary < 300) {
        Frames(1);
        ++framesToSummary;
    }
    EXPECT_EQ(framesToSummary, 108);
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::NextLevel));
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::Shop));

    EXPECT_EQ(save->GetBestScore(0, 0), game->Score());
    EXPECT_EQ(save->GetLevelStars(0, 0), 3);
    EXPECT_EQ(save->GetCoins() - coinsBefore, expectedCoins);
    EXPECT_TRUE(save->IsLevelOpen(0, 1));
}

// A release on the cannon's own point gives no direction; the shot leaves along the barrel.
TEST_F(PlaySceneTest, ReleasingExactlyOnTheCannonFiresAlongItsFacing) {
    Frames(125);  // the cannon's two-second slide has ended
    ASSERT_EQ(game->Aim().Cannon()->getPosition(), kCannon);
    physics::Sim().StopLogicThread();
    Tap(kCannon);
    ShotSprite* shot = physics::Sim().ShotInFlight();
    ASSERT_NE(shot, nullptr);
    {
        std::lock_guard worldLock(physics::Sim().worldLock);
        physics::Sim().world->Step(kFrame);  // the launch tick
    }
    ASSERT_EQ(physics::Sim().ShotInFlight(), shot);
    const b2Vec2 v = shot->GetBody()->GetLinearVelocity();
    EXPECT_NEAR(v.x, 24.1f, 0.05f);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(shot->getRotation(), 0);
    EXPECT_EQ(game->Aim().Cannon()->getRotation(), 0);
}

TEST_F(PlaySceneTest, RestartingAHundredTimesLeavesNoObjectBehind) {
    engine::AutoreleasePool::drain();
    const std::size_t before = engine::Ref::liveCount();
    for (int i = 0; i < 100; ++i) game->RestartInPlace();
    Frames(1);
    engine::AutoreleasePool::drain();
    EXPECT_EQ(engine::Ref::liveCount(), before);
    EXPECT_FALSE(physics::Sim().threadStopped.load());
}

// Counts the pictures of the open panel cut at `rect`.
int PanelPieces(PlayScene* game, const engine::Rect& rect) {
    int count = 0;
    for (engine::Node* child : game->Summary().VeilView()->getChildren())
        if (auto* batch = dynamic_cast<engine::SpriteBatch*>(child))
            for (engine::Node* piece : batch->getChildren())
                if (auto* sprite = dynamic_cast<engine::Sprite*>(piece); sprite && sprite->getTextureRect() == rect)
                    ++count;
    return count;
}

// Ends the level with `score` and lets the 1.8-s countdown open the summary.
void EndLevel(PlayScene* game, int score, bool won) {
    physics::Sim().StopLogicThread();
    game->SetScore(score);
    game->DecideLevel(won);
    for (int i = 0; i < 120 && !game->IsPanelShown(); ++i) engine::Director::instance().mainLoop(engine::kFrameSeconds);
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
        SaveGame* save = core::Game().save.get();
        save->SetBestScore(0, 0, c.storedBest);
        save->SetLevelStars(0, 0, progress::StarsForScore(c.storedBest));
        const int coinsBefore = save->GetCoins();
        EndLevel(game, c.score, true);
        ASSERT_TRUE(game->IsPanelShown());
        EXPECT_EQ(save->GetBestScore(0, 0), c.bestAfter);
        EXPECT_EQ(save->GetLevelStars(0, 0), c.starsAfter);
        EXPECT_EQ(PanelPieces(game, art::kHudNewRecord.rect), c.record ? 1 : 0);
        const int earned = save->GetCoins() - coinsBefore;
        EXPECT_GE(earned, game->Stars() * 150);
        EXPECT_LE(earned, game->Stars() * 150 + 14);
        EXPECT_TRUE(save->IsLevelOpen(0, 1));
        EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::NextLevel));
        EXPECT_FALSE(game->Summary().IsShown(play::PanelButton::Retry));
    }
}

// Below three stars the panel shows the badge of the stars won; three stars fly in instead.
TEST_F(PlaySceneTest, TheSuccessSummaryShowsTheBadgeOfItsStars) {
    struct Case {
        int score;
        int oneStarBadges, twoStarBadges;
    };
    for (Case c : {Case{4000, 0, 0}, Case{6000, 1, 0}, Case{17000, 0, 1}, Case{31000, 0, 0}}) {
        SCOPED_TRACE(c.score);
        TearDown();
        SetUp();
        EndLevel(game, c.score, true);
        ASSERT_TRUE(game->IsPanelShown());
        EXPECT_EQ(PanelPieces(game, art::kHudOneStarBadge.rect), c.oneStarBadges);
        EXPECT_EQ(PanelPieces(game, art::kHudTwoStarBadge.rect), c.twoStarBadges);
    }
}

// The coins of a won level are raised by the cannon in use when the summary pays them.
TEST_F(PlaySceneTest, TheSummaryRaisesTheCoinsByTheCannonInUse) {
    struct Case {
        int cannon;
        int percent;
    };
    for (Case c : {Case{0, 0}, Case{1, 10}, Case{2, 30}, Case{3, 50}}) {
        SCOPED_TRACE(c.cannon);
        TearDown();
        SetUp();
        SaveGame* save = core::Game().save.get();
        save->SetCannonOwned(1, true);
        save->SelectCannon(c.cannon);
        ASSERT_EQ(save->GetCannon(), c.cannon);
        const int coinsBefore = save->GetCoins();
        constexpr long kSeed = 77;
        srand48(kSeed);
        const int random = static_cast<int>(lrand48() % 15);
        srand48(kSeed);  // the summary draws the same number
        EndLevel(game, 17000, true);
        ASSERT_TRUE(game->IsPanelShown());
        EXPECT_EQ(save->GetCoins() - coinsBefore, (2 * 150 + random) * (100 + c.percent) / 100);
    }
}

// The summary's coin block shows what reached the purse, which the save's limit can make less
// than the reward; a count below zero (a damaged save) shows as 0, the fonts having no minus.
TEST_F(PlaySceneTest, TheSummaryShowsTheCoinsThatReachedThePurse) {
    constexpr int kMost = std::numeric_limits<std::int32_t>::max();
    struct Case {
        int before;
        const char* hudAtStart;
        const char* added;  // two stars and the seed's draw pay 300 + 2
        const char* hudAfter;
    };
    for (Case c : {Case{1000, "1000", "302", "1302"}, Case{kMost - 100, "2147483547", "100", "2147483647"},
                   Case{kMost, "2147483647", "0", "2147483647"}, Case{-5000, "0", "302", "0"},
                   Case{-50, "0", "302", "252"}}) {
        SCOPED_TRACE(c.before);
        core::Game().save->SetCoins(c.before);
        game->RestartInPlace();
        EXPECT_EQ(game->Hud().CoinLabel()->getString(), c.hudAtStart);
        srand48(77);
        EndLevel(game, 17000, true);
        ASSERT_TRUE(game->IsPanelShown());
        const engine::LabelAtlas* added = nullptr;
        for (engine::Node* child : game->Summary().VeilView()->getChildren())
            if (auto* label = dynamic_cast<engine::LabelAtlas*>(child);
                label && label->getPosition() == layout::kCoinBlockLabelPos)
                added = label;
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->getString(), c.added);
        EXPECT_EQ(game->Hud().CoinLabel()->getString(), c.hudAfter);
    }
}

TEST_F(PlaySceneTest, TheFailureSummaryShowsTheStarsReachedAndWritesNothing) {
    SaveGame* save = core::Game().save.get();
    const int coinsBefore = save->GetCoins();
    EndLevel(game, 17000, false);
    ASSERT_TRUE(game->IsPanelShown());
    EXPECT_EQ(PanelPieces(game, art::kHudFailureReason.rect), 1) << "the summary says why the level was lost";
    EXPECT_EQ(PanelPieces(game, art::kHudPanelStarLit.rect), 2);
    EXPECT_EQ(PanelPieces(game, art::kHudPanelStarUnlit.rect), 1);
    EXPECT_EQ(save->GetBestScore(0, 0), 0);
    EXPECT_EQ(save->GetCoins(), coinsBefore);
    EXPECT_FALSE(save->IsLevelOpen(0, 1));
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::Retry));
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::Shop));
    EXPECT_FALSE(game->Summary().IsShown(play::PanelButton::NextLevel));
}

TEST_F(PlaySceneTest, TheSummaryOpensAfterExactly108Frames) {
    physics::Sim().StopLogicThread();
    game->SetScore(6000);
    game->DecideLevel(true);
    Frames(107);
    EXPECT_FALSE(game->IsPanelShown());
    Frames(1);
    EXPECT_TRUE(game->IsPanelShown());
}

TEST_F(PlaySceneTest, TheCountdownStandsStillWhilePaused) {
    physics::Sim().StopLogicThread();
    game->SetScore(6000);
    game->DecideLevel(true);
    core::Game().isPaused = true;
    Frames(200);
    EXPECT_FALSE(game->IsPanelShown());
    EXPECT_FLOAT_EQ(game->Summary().SummaryDelay(), 1.8f);
    core::Game().isPaused = false;
}

TEST_F(PlaySceneTest, PauseMenuOpensOnceAndTheBackKeyClosesIt) {
    game->OnPause(nullptr);
    EXPECT_TRUE(core::Game().isPaused);
    EXPECT_TRUE(game->IsPanelShown());
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::Resume));
    EXPECT_EQ(PanelPieces(game, art::kHudPauseTitle.rect), 1);
    // The pause button again neither stacks a second menu nor closes this one.
    game->OnPause(nullptr);
    EXPECT_TRUE(core::Game().isPaused);
    EXPECT_EQ(PanelPieces(game, art::kHudPauseTitle.rect), 1);
    // The back key continues, as the Continue button does.
    engine::GLView::instance().handleBackKey();
    EXPECT_FALSE(core::Game().isPaused);
    EXPECT_FALSE(game->IsPanelShown());
    EXPECT_FALSE(game->Summary().IsShown(play::PanelButton::Resume));
}

TEST_F(PlaySceneTest, NextLevelWithinAChapterRebuildsInPlace) {
    EndLevel(game, 6000, true);
    game->OnNextLevel(nullptr);
    EXPECT_EQ(game->Played().address, (core::LevelAddress{0, 1}));
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Play);
    EXPECT_EQ(FindGame(), game);
    EXPECT_FALSE(game->IsPanelShown());
    EXPECT_EQ(game->Score(), 0);
    ASSERT_NE(game->Field().hint, nullptr);
    EXPECT_EQ(game->Field().hint->getTextureRect(), art::kHintGravity.rect);
    EXPECT_EQ(physics::Sim().world->scoredBodies.size(), 4u);
}

// The shop opened from a level returns to a fresh play scene of that same level, which shows what
// the shop changed.
TEST_F(PlaySceneTest, TheShopFromPlayReturnsToAFreshSceneOfTheSameLevel) {
    EndLevel(game, 6000, true);
    game->OnNextLevel(nullptr);  // level 2 of the chapter, built in place
    ASSERT_EQ(game->Played().address, (core::LevelAddress{0, 1}));
    game->SetScore(4000);
    SaveGame* save = core::Game().save.get();
    save->SetCoins(25000);

    game->OnShop(nullptr);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Shop);
    Frames(60);  // the fade into the shop and its entry
    EXPECT_TRUE(physics::Sim().threadStopped.load()) << "the level's thread stopped with the scene";
    engine::Scene* running = engine::Director::instance().getRunningScene();
    ShopScene* shop = nullptr;
    for (engine::Node* child : running->getChildren())
        if (auto* layer = dynamic_cast<ShopScene*>(child)) shop = layer;
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->IsReady());
    shop->OnBuyProp(shop->PropButton().item);  // one prop for 20000
    ASSERT_EQ(save->GetCoins(), 5000);
    shop->OnBack(shop->BackButton().item);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::Play);
    Frames(60);

    game = FindGame();
    ASSERT_NE(game, nullptr) << "back in play";
    EXPECT_TRUE(game->IsReady());
    EXPECT_FALSE(physics::Sim().threadStopped.load()) << "the fresh level runs its thread";
    EXPECT_EQ(core::Game().chapter, 0);
    EXPECT_EQ(game->Played().address, (core::LevelAddress{0, 1}));
    EXPECT_EQ(game->Score(), 0);
    EXPECT_FALSE(game->IsPanelShown());
    ASSERT_NE(game->Field().hint, nullptr);
    EXPECT_EQ(game->Field().hint->getTextureRect(), art::kHintGravity.rect);
    EXPECT_EQ(physics::Sim().world->scoredBodies.size(), 4u);
    EXPECT_EQ(game->Hud().CoinLabel()->getString(), "5000");
    EXPECT_EQ(game->Hud().PropCount()->getTextureRect(), art::FrameRect(art::kHudPropDigits, 2));
}

TEST_F(PlaySceneTest, NextLevelAfterAChaptersLastLevelLeavesThePlayScene) {
    struct Case {
        int chapter;
        core::SceneCode sceneState;
        int chapterAfter;
    };
    for (Case c : {Case{0, core::SceneCode::LevelSelect, 1}, Case{2, core::SceneCode::LevelSelect, 3}, Case{3, core::SceneCode::Story, 3}}) {
        SCOPED_TRACE(c.chapter);
        core::Game().chapter = c.chapter;
        PlayLevel({c.chapter, 19});
        game->OnNextLevel(nullptr);
        EXPECT_EQ(core::Game().sceneState, c.sceneState);
        EXPECT_FALSE(game->IsReady());
        EXPECT_EQ(core::Game().chapter, c.chapterAfter);
        TearDown();
        SetUp();
    }
}

// One world step on the main thread, with the logic thread stopped.
void StepWorld() {
    std::lock_guard worldLock(physics::Sim().worldLock);
    physics::Sim().world->Step(engine::kFrameSeconds);
}

TEST_F(PlaySceneTest, TheCameraFollowsTheShotToTheEdgesAndComesBack) {
    physics::Sim().StopLogicThread();
    game->FireShot(kCannon, b2Vec2(1, 0), false);
    StepWorld();  // the launch tick
    ShotSprite* shot = physics::Sim().ShotInFlight();
    ASSERT_NE(shot, nullptr);

    // Out through the top middle: the field moves down by 230 and zooms, the background only zooms.
    shot->setPosition({480, 500});
    Frames(1);
    EXPECT_EQ(game->Camera().State(), play::CameraState::FollowTop);
    Frames(48);
    EXPECT_NEAR(game->Field().playField->getPosition().x, 480, 0.5f);
    EXPECT_NEAR(game->Field().playField->getPosition().y, 40, 0.5f);
    EXPECT_NEAR(game->Field().playField->getScaleX(), 1.3f, 1e-3f);
    EXPECT_NEAR(game->Field().backgroundRoot->getScaleX(), 1.5f, 1e-3f);
    EXPECT_EQ(game->Field().backgroundRoot->getPosition(), engine::Vec2(480, 270));

    // On into the top-left corner: a new move from where the last one got to.
    shot->setPosition({120, 500});
    Frames(1);
    EXPECT_EQ(game->Camera().State(), play::CameraState::FollowTopLeft);
    Frames(48);
    EXPECT_NEAR(game->Field().playField->getPosition().x, 800, 0.5f);

    // A tap while following only brings the view back, firing nothing; with the follow dismissed
    // the shot at an edge changes nothing.
    Frames(60);  // past the first second's refusal
    TakeAudioCalls();
    Tap({600, 300});
    EXPECT_EQ(game->Camera().State(), play::CameraState::Dismissed);
    EXPECT_EQ(physics::Sim().ShotInFlight(), shot);
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_FALSE(game->Aim().Line()->isVisible());
    Frames(36);
    EXPECT_NEAR(game->Field().playField->getPosition().x, 480, 0.5f);
    EXPECT_NEAR(game->Field().playField->getScaleX(), 1, 1e-3f);
    shot->setPosition({900, 270});
    Frames(1);
    EXPECT_EQ(game->Camera().State(), play::CameraState::Dismissed);

    // The next tap fires; once that shot has left the world the view returns by itself.
    Tap({600, 300});
    EXPECT_EQ(FireSounds(), 1);
    ShotSprite* next = physics::Sim().ShotInFlight();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(game->Camera().State(), play::CameraState::Normal);
    StepWorld();  // its launch tick
    next->setPosition({900, 270});
    Frames(1);
    EXPECT_EQ(game->Camera().State(), play::CameraState::FollowRight);
    {
        std::lock_guard worldLock(physics::Sim().worldLock);
        next->GetBody()->SetTransform({300, 54}, 0);
    }
    StepWorld();
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
    Frames(1);
    EXPECT_EQ(game->Camera().State(), play::CameraState::Normal);
    Frames(36);
    EXPECT_NEAR(game->Field().playField->getPosition().x, 480, 0.5f);
}

TEST_F(PlaySceneTest, TheFlightMusicFadesOverOneSecondOnceNoShotIsLeft) {
    physics::Sim().StopLogicThread();
    struct Case {
        bool shotInFlight;
        bool sound;
        bool fades;
    };
    for (Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "shot " << c.shotInFlight << ", sound " << c.sound);
        if (c.shotInFlight) {
            game->FireShot(kCannon, b2Vec2(1, 0), false);
        }
        core::Game().soundOn = c.sound;
        stage.audio.playBackgroundMusic("flight", true);
        Handle({{nullptr, physics::MessageType::ShotLeftField, 0, 0, 0}});
        ASSERT_TRUE(game->Effects().IsFlightSoundFading());
        ASSERT_FLOAT_EQ(game->Effects().FlightVolume(), 0.65f);
        Frames(30);
        EXPECT_NEAR(game->Effects().FlightVolume(), c.fades ? 0.325f : 0.65f, 1e-3f);
        Frames(31);
        EXPECT_EQ(game->Effects().IsFlightSoundFading(), !c.fades);
        EXPECT_EQ(stage.audio.currentMusic().empty(), c.fades);
        game->RestartInPlace();
        physics::Sim().StopLogicThread();
    }
}

TEST_F(PlaySceneTest, ARestartStopsTheThreeStarFanfare) {
    EndLevel(game, 31000, true);
    ASSERT_NE(game->Summary().FanfareSoundId(), 0u);
    const unsigned fanfare = game->Summary().FanfareSoundId();
    TakeAudioCalls();
    game->OnRetry(nullptr);
    const std::vector<std::string> calls = TakeAudioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stopEffect " + std::to_string(fanfare)), calls.end());
    EXPECT_EQ(game->Summary().FanfareSoundId(), 0u);
    EXPECT_FALSE(game->IsPanelShown());
}

TEST_F(PlaySceneTest, LeavingStartsTheMenuMusicExceptForTheShopAndTheStory) {
    const std::string menuMusic = std::string("playBackgroundMusic ") + art::kMusicMenu + " loop";
    struct Case {
        void (*leave)(PlayScene*);
        int chapter, level;
        bool menuMusic;
    };
    const Case cases[] = {
        {[](PlayScene* g) { g->OnChooseLevel(nullptr); }, 0, 0, true},
        {[](PlayScene* g) { g->OnMainMenu(nullptr); }, 0, 0, true},
        {[](PlayScene* g) { g->OnShop(nullptr); }, 0, 0, false},
        {[](PlayScene* g) { g->OnNextLevel(nullptr); }, 3, 19, false},  // the story after the last level
    };
    for (const Case& c : cases) {
        core::Game().chapter = c.chapter;
        PlayLevel({c.chapter, c.level});
        c.leave(game);
        Frames(60);  // the fade runs and the play scene exits
        const std::vector<std::string> calls = TakeAudioCalls();
        EXPECT_EQ(std::find(calls.begin(), calls.end(), menuMusic) != calls.end(), c.menuMusic) << static_cast<int>(core::Game().sceneState);
        EXPECT_TRUE(physics::Sim().threadStopped.load());
        TearDown();
        SetUp();
    }
}

// The prop shot shows the wheel; while it is shown touches steer and never aim, and only the prop
// button fires, replacing the steered shot; once the level is over the button does nothing.
TEST_F(PlaySceneTest, WhileTheWheelIsShownOnlyThePropButtonFires) {
    Frames(61);  // past the first second, so aimed shots would be allowed
    physics::Sim().StopLogicThread();
    auto pressProp = [this] { game->OnPropShot(nullptr); };
    pressProp();
    ShotSprite* steered = physics::Sim().ShotInFlight();
    ASSERT_NE(steered, nullptr);
    EXPECT_TRUE(steered->IsSteered());
    EXPECT_TRUE(game->Aim().Wheel().IsVisible());
    FireSounds();

    Tap({400, 400});
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_EQ(physics::Sim().ShotInFlight(), steered);
    EXPECT_FLOAT_EQ(game->Aim().Cannon()->getRotation(), 0);
    EXPECT_FALSE(game->Aim().Line()->isVisible());

    // A drag that begins on the wheel steers the shot at the knob's offset, up to 25.
    TouchBegin({875, 85});
    TouchMove({935, 85});
    EXPECT_EQ(game->Aim().Wheel().GetVelocity(), b2Vec2(25, 0));
    TouchEnd({935, 85});
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_FALSE(game->Aim().IsAiming());

    pressProp();
    EXPECT_EQ(FireSounds(), 1);
    EXPECT_EQ(physics::Sim().world->playObjects.size(), 1u);  // the first steered shot is gone

    game->DecideLevel(false);
    ShotSprite* last = physics::Sim().ShotInFlight();
    pressProp();
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_EQ(physics::Sim().ShotInFlight(), last);
}

// A touch aims with the cannon cocked, and its release fires, only once the first second is over;
// a touch that began inside it neither aims nor fires, even when it ends later.
TEST_F(PlaySceneTest, OnlyATouchBegunAfterTheFirstSecondAimsAndFires) {
    FireSounds();
    Frames(30);
    TouchBegin({400, 400});
    EXPECT_FALSE(game->Aim().IsAiming());
    EXPECT_EQ(game->Aim().Cannon()->getTextureRect(), art::kCannonRest.rect);
    Frames(40);
    TouchMove({420, 380});
    TouchEnd({420, 380});
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);

    TouchBegin({400, 400});
    EXPECT_TRUE(game->Aim().IsAiming());
    EXPECT_EQ(game->Aim().Cannon()->getTextureRect(), art::kCannonCocked.rect);
    EXPECT_TRUE(game->Aim().Line()->isVisible());
    TouchMove({420, 380});
    EXPECT_EQ(game->Aim().Cannon()->getTextureRect(), art::kCannonCocked.rect);
    TouchEnd({420, 380});
    EXPECT_EQ(FireSounds(), 1);
    EXPECT_NE(physics::Sim().ShotInFlight(), nullptr);
}

// The frame time counts down the first second's wait, unless it is 100 s or more (a frame that
// long is a stall, not play).
TEST_F(PlaySceneTest, AFrameOfAHundredSecondsOrMoreLeavesTheFireDelayAlone) {
    physics::Sim().StopLogicThread();
    // The level has just begun: most of the wait is still ahead.
    for (auto [dt, counted] : {std::pair{100.0f, 0.0f}, std::pair{5000.0f, 0.0f}, std::pair{0.25f, 0.25f}}) {
        SCOPED_TRACE(dt);
        const float before = game->Aim().FireDelay();
        ASSERT_GT(before, 0.25f);
        game->update(dt);
        EXPECT_FLOAT_EQ(game->Aim().FireDelay(), before - counted);
    }
}

// Each shot shows the decoration of the cannon in use, as a child of the shot that flies with it;
// cannon 0 has none.
TEST_F(PlaySceneTest, TheShotCarriesTheDecorationOfTheCannonInUse) {
    physics::Sim().StopLogicThread();
    SaveGame* save = core::Game().save.get();
    save->SetCannonOwned(1, true);
    for (int cannonTag = 0; cannonTag < 4; ++cannonTag) {
        SCOPED_TRACE(cannonTag);
        save->SelectCannon(cannonTag);
        ShotSprite* shot = game->FireShot(kCannon, b2Vec2(1, 0), false);
        ASSERT_NE(shot, nullptr);
        std::vector<const engine::Sprite*> decorations;
        for (engine::Node* child : shot->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) decorations.push_back(sprite);
        if (cannonTag == 0) {
            EXPECT_TRUE(decorations.empty());
            continue;
        }
        ASSERT_EQ(decorations.size(), 1u);
        EXPECT_EQ(decorations[0]->getTextureRect(), art::kShotDecoration[cannonTag - 1].rect);
        EXPECT_EQ(decorations[0]->getPosition(), art::kShotDecorationOffset[cannonTag - 1]);
    }
}

// Restarting in place plays one of the level tunes again, as entering the level did.
TEST_F(PlaySceneTest, ARestartInPlacePlaysALevelTuneAgain) {
    TakeAudioCalls();
    game->RestartInPlace();
    int tunes = 0;
    for (const std::string& call : TakeAudioCalls())
        for (const char* tune : art::kSoundLevelTune) tunes += call == std::string("playEffect ") + tune;
    EXPECT_EQ(tunes, 1);
}

// A release while the pause menu is open fires nothing and ends the aim.
TEST_F(PlaySceneTest, ReleasingOverThePauseMenuFiresNothing) {
    Frames(61);
    TouchBegin({400, 400});
    ASSERT_TRUE(game->Aim().IsAiming());
    game->OnPause(nullptr);
    FireSounds();
    TouchEnd({400, 400});
    EXPECT_EQ(FireSounds(), 0);
    EXPECT_FALSE(game->Aim().IsAiming());
    EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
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
        PlayLevel({c.chapter, c.level});
        game->OnPause(nullptr);
        const engine::LabelAtlas* label = nullptr;
        for (engine::Node* child : game->Summary().VeilView()->getChildren())
            if (auto* digits = dynamic_cast<engine::LabelAtlas*>(child)) label = digits;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(label->getPosition().x, c.x);
        game->OnContinue(nullptr);
    }
}

// The main menu shows the first page's chapters only: leaving chapter 4 for it lands on chapter 3.
TEST_F(PlaySceneTest, TheMainMenuButtonTurnsChapterFourIntoChapterThree) {
    for (auto [chapter, after] : {std::pair{3, 2}, std::pair{1, 1}}) {
        core::Game().chapter = chapter;
        game->OnMainMenu(nullptr);
        EXPECT_EQ(core::Game().sceneState, core::SceneCode::MainMenu);
        EXPECT_EQ(core::Game().chapter, after);
        TearDown();
        SetUp();
    }
}

}  // namespace
