#include <cstdlib>

#include "core/GameState.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "physics/Simulation.h"
#include "core/SceneFlow.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "play/PlaySave.h"
#include "art/Sounds.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/AimLine.h"

namespace {
void PlayLevelTune() { sound::PlayEffect(art::kSoundLevelTune[lrand48() % 3]); }
}  // namespace

void PlayScene::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    BuildCurrentLevel();
}

void PlayScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
    SlideCannonIn();
    fireDelay = layout::kFireDelaySeconds;
    // The music channel is left to the shot's flight sound.
    PlayLevelTune();
    physics::Sim().StartLogicThread();
}

void PlayScene::SlideCannonIn() {
    cannon->stopAllActions();
    cannon->setRotation(0);
    cannon->setPosition(layout::kCannonStartPos);
    cannon->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(layout::kCannonSlideSeconds, layout::kCannonPos), layout::kCannonSlidePeriod));
}

void PlayScene::update(float dt) {
    if (!isReady || core::Game().sceneState != core::ScenePlay) return;
    if (fireDelay >= 0 && dt < layout::kLongestFrameSeconds) fireDelay -= dt;
    if (core::Game().isPaused) return;
    HandleMessages();
    FadeFlightSound(dt);
    ReleaseFinishedScoreTexts();
    CountDownToSummary(dt);
    const signed char camera = FollowShotWithCamera(backgroundRoot, playField);
    if (camera != 0 && camera != 1) aimLine->setVisible(false);
}

void PlayScene::HidePanel() {
    panel->removeAllChildrenWithCleanup(true);
    panel->setVisible(false);
}

void PlayScene::ResetForLevel() {
    if (fanfareSoundId != 0) sound::StopEffect(fanfareSoundId);
    fanfareSoundId = 0;

    score = 0;
    starLevel = 0;
    star.Reset();
    scoreLabel->setString("0");
    coinLabel->setString(std::to_string(play::SaveCoins()));

    fireDelay = layout::kFireDelaySeconds;
    isAiming = false;
    isKeyAiming = false;
    aimLine->setVisible(false);

    summaryDelay = layout::kSummaryDelaySeconds;
    isLevelOver = false;
    core::Game().isPaused = false;

    HidePanel();
    for (Button* button : PanelButtons()) button->menu->setVisible(false);

    isLevelWon = false;
    isFlightSoundFading = false;
    flightVolume = sound::kFlightVolume;
    steeringWheel.SetVisible(false);
    SlideCannonIn();

    RemoveHint();

    sound::StopMusic();
    if (core::Game().soundOn) sound::SetMusicVolume(flightVolume);
    PlayLevelTune();
}

void PlayScene::RemoveHint() {
    if (!hintNode) return;
    hintNode->stopAllActions();
    hintNode->removeAllChildrenWithCleanup(true);
    hintNode->removeFromParentAndCleanup(true);
    hintNode->release();
    hintNode = nullptr;
}

void PlayScene::RestartInPlace() {
    StopLevel();
    ClearHitMarks();
    ClearScoreTexts();
    StopShotTrail();
    ResetForLevel();
    BuildCurrentLevel();
    physics::Sim().StartLogicThread();
}

void PlayScene::onExit() {
    if (fanfareSoundId != 0) sound::StopEffect(fanfareSoundId);
    fanfareSoundId = 0;
    sound::StopMusic();

    StopLevel();
    ClearHitMarks();
    ClearScoreTexts();
    ReleaseSceneNodes();

    // The shop and the story bring their own sound; every other scene gets the menu music.
    if (core::Game().sceneState != core::SceneShop && core::Game().sceneState != core::SceneStory)
        sound::PlayMenuMusic();
    if (core::Game().soundOn) sound::SetMusicVolume(1);

    unscheduleUpdate();
    core::Game().isPaused = false;
    // Leaving the level gives the logic its normal tick again.
    core::Game().logicTickMs = layout::kLogicTickMilliseconds;
    speed = 1;
    engine::Layer::onExit();
}
