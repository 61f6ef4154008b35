/*
 * Carries the play scene from its entry, through frames and restarts, to its exit. The level is
 * built on entry, but isReady and the logic thread wait until the transition has finished. From
 * then on update takes in the logic thread's messages frame by frame and moves marks, sound,
 * summary countdown and camera along, unless the game is paused. Restart and exit both call
 * StopLevel, which ends that thread, before they clear what the level left on the screen.
 */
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
#include "core/SceneNodes.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "play/PlaySave.h"
#include "art/Sounds.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/AimLine.h"
#include "play/CameraFollow.h"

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
    aim.fireDelay = layout::kFireDelaySeconds;
    // The music channel is left to the shot's flight sound.
    PlayLevelTune();
    // Started last, so no step of the world is simulated while the transition still runs.
    physics::Sim().StartLogicThread();
}

void PlayScene::SlideCannonIn() {
    // A restart can come in the middle of a slide; without this the old move would go on beside
    // the new one.
    aim.cannon->stopAllActions();
    aim.cannon->setRotation(0);
    aim.cannon->setPosition(layout::kCannonStartPos);
    aim.cannon->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(layout::kCannonSlideSeconds, layout::kCannonPos), layout::kCannonSlidePeriod));
}

void PlayScene::update(float dt) {
    if (!isReady || core::Game().sceneState != core::ScenePlay) return;
    // A frame of kLongestFrameSeconds or more is not counted, so one hitch cannot use up the
    // delay. The count stands above the pause check and so runs on during a pause.
    if (aim.fireDelay >= 0 && dt < layout::kLongestFrameSeconds) aim.fireDelay -= dt;
    if (core::Game().isPaused) return;
    HandleMessages();
    field.marks.Follow();
    FadeFlightSound(dt);
    ReleaseFinishedScoreTexts();
    CountDownToSummary(dt);
    const signed char cameraState = FollowShotWithCamera();
    // Asked after the camera has moved on, so the aim line goes in the very frame in which the
    // view leaves the cannon.
    if (cameraState != play::kCameraNormal && cameraState != play::kCameraDismissed) HideAimLine();
}

void PlayScene::ShowPanel() {
    panels.veil->setVisible(true);
    panels.standstill.Hold(this, {panels.veil, panels.shop.menu, panels.mainMenu.menu, panels.resume.menu,
                                  panels.chooseLevel.menu, panels.nextLevel.menu, panels.retry.menu});
}

// ResetForLevel calls this whether or not a panel is up, so each step, Release included, has to
// bear a call with no ShowPanel before it. Panel contents are the veil's children and are built
// anew for the next panel.
void PlayScene::HidePanel() {
    panels.veil->removeAllChildrenWithCleanup(true);
    panels.veil->setVisible(false);
    panels.standstill.Release(this);
}

void PlayScene::ResetForLevel() {
    if (panels.fanfareSoundId != 0) sound::StopEffect(panels.fanfareSoundId);
    panels.fanfareSoundId = 0;

    SetScore(0);
    hud.coinLabel->setString(core::CoinCount(play::SaveCoins()));

    aim.fireDelay = layout::kFireDelaySeconds;
    aim.isAiming = false;
    aim.isKeyAiming = false;
    HideAimLine();

    panels.summaryDelay = layout::kSummaryDelaySeconds;
    panels.isLevelOver = false;
    core::Game().isPaused = false;

    HidePanel();
    for (Button* button : PanelButtons()) button->menu->setVisible(false);

    panels.isLevelWon = false;
    effects.isFlightSoundFading = false;
    effects.flightVolume = sound::kFlightVolume;
    aim.steeringWheel.SetVisible(false);
    SlideCannonIn();

    // BuildLevelGuides reads level.hint whenever field.hint is set, so a hint kept from the level
    // before would make it read one that the new level may not have.
    field.hint.Reset();

    sound::StopMusic();
    // Opening the pause menu set the volume to 0, and a restart from there does not pass through
    // OnContinue.
    if (core::Game().soundOn) sound::SetMusicVolume(effects.flightVolume);
    PlayLevelTune();
}

void PlayScene::ClearLevel() {
    // Comes first because it still handles the last messages; whatever they add to marks, texts or
    // score is then wiped by the steps below.
    StopLevel();
    ClearHitMarks();
    ClearScoreTexts();
    StopShotTrail();
    ResetForLevel();
}

void PlayScene::RestartInPlace() {
    ClearLevel();
    BuildCurrentLevel();
    ShowLastFiredMarker();
    physics::Sim().StartLogicThread();
}

void PlayScene::onExit() {
    if (panels.fanfareSoundId != 0) sound::StopEffect(panels.fanfareSoundId);
    panels.fanfareSoundId = 0;
    sound::StopMusic();

    // Needs the trails still in place, as it keeps the live one as the last attempt, so the nodes
    // are released only afterwards.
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
    hud.speed = 1;
    engine::Layer::onExit();
}
