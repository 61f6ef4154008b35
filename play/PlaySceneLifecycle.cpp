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
#include "physics/MovingBodies.h"

namespace {
void PlayLevelTune() { sound::PlayEffect(art::kSoundLevelTune[lrand48() % 3]); }
}  // namespace

void PlayScene::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    BuildPlayedLevel();
}

void PlayScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
    aim.SlideIn();
    aim.RestartFireDelay();
    // The music channel is left to the shot's flight sound.
    PlayLevelTune();
    physics::Sim().StartLogicThread();
}

void PlayScene::update(float dt) {
    if (!isReady || core::Game().sceneState != core::SceneCode::Play) return;
    aim.CountDownFireDelay(dt);
    if (core::Game().isPaused) return;
    HandleMessages();
    field.marks.Follow();
    effects.FadeFlightSound(dt, physics::Sim().ShotInFlight() != nullptr);
    effects.ReleaseFinishedScoreTexts();
    if (summary.CountDown(dt)) ShowSummary();
    if (play::IsFollowing(FollowShotWithCamera())) aim.HideLine();
}

play::CameraState PlayScene::FollowShotWithCamera() {
    // The logic thread clears the shot pointer before it hands over the shot's removal, so a
    // non-null pointer names a sprite that is still alive.
    const ShotSprite* shot = physics::Sim().ShotInFlight();
    const engine::Vec2 at = shot ? shot->getPosition() : engine::Vec2{};
    return camera.Follow(shot ? &at : nullptr);
}

void PlayScene::ResetForLevel() {
    summary.Reset();
    hud.Reset();

    aim.Reset();

    core::Game().isPaused = false;
    camera.Reset();

    field.hint.Reset();

    sound::StopMusic();
    if (core::Game().soundOn) sound::SetMusicVolume(effects.FlightVolume());
    PlayLevelTune();
}

void PlayScene::ClearLevel() {
    StopLevel();
    effects.Reset();
    ResetForLevel();
}

void PlayScene::RestartInPlace() {
    ClearLevel();
    BuildPlayedLevel();
    ShowLastFiredMarker();
    physics::Sim().StartLogicThread();
}

void PlayScene::onExit() {
    summary.StopFanfare();
    sound::StopMusic();

    StopLevel();
    effects.Reset();
    ReleaseSceneNodes();

    // The shop and the story bring their own sound; every other scene gets the menu music.
    if (core::Game().sceneState != core::SceneCode::Shop && core::Game().sceneState != core::SceneCode::Story)
        sound::PlayMenuMusic();
    if (core::Game().soundOn) sound::SetMusicVolume(1);

    unscheduleUpdate();
    core::Game().isPaused = false;
    // Leaving the level gives the logic its normal tick again.
    core::Game().logicTickMs = core::kLogicTickMs;
    speed = 1;
    engine::Layer::onExit();
}
