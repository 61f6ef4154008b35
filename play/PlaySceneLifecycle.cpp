#include <cstdlib>

#include "core/GameState.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "physics/World.h"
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
void PlayLevelTune() { play::PlayEffect(art::kSoundLevelTune[lrand48() % 3]); }
}  // namespace

void CGame::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    loadLevelObject();
}

void CGame::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
    SlideCannonIn();
    fireDelay = play::kFireDelaySeconds;
    // The music channel is left to the shot's flight sound.
    PlayLevelTune();
    Cmessage::CreateThread();
}

void CGame::SlideCannonIn() {
    cannon->stopAllActions();
    cannon->setRotation(0);
    cannon->setPosition(play::kCannonStartPos);
    cannon->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(play::kCannonSlideSeconds, play::kCannonPos), play::kCannonSlidePeriod));
}

void CGame::update(float dt) {
    if (!isReady || EX_SceneState_int != EX_Scene_Play) return;
    if (fireDelay >= 0 && dt < play::kLongestFrameSeconds) fireDelay -= dt;
    if (EX_isPause) return;
    Cmessage::CG_SceneHandleMSG(this);
    GraduallyMusic(dt);
    IF_FreeComText();
    ShowSummaryNode(dt);
    const signed char camera = ShowBModeTime(backgroundRoot, playField);
    if (camera != 0 && camera != 1) aimLine->setVisible(false);
}

void CGame::HidePanel() {
    summaryNode->removeAllChildrenWithCleanup(true);
    summaryNode->setVisible(false);
}

void CGame::initLevel() {
    if (fanfareSoundId != 0) play::StopEffect(fanfareSoundId);
    fanfareSoundId = 0;

    score = 0;
    starLevel = 0;
    star.GoToInit();
    scoreLabel->setString("0");
    coinLabel->setString(std::to_string(play::SaveCoins()));

    fireDelay = play::kFireDelaySeconds;
    isAiming = false;
    isKeyAiming = false;
    aimLine->setVisible(false);

    summaryDelay = play::kSummaryDelaySeconds;
    isLevelOver = false;
    EX_isPause = false;

    HidePanel();
    for (LTButton* button : PanelButtons()) button->menu->setVisible(false);

    isLevelWon = false;
    isFlightSoundFading = false;
    flightVolume = play::kFlightVolume;
    steeringWheel.SetVisible(false);
    SlideCannonIn();

    RemoveHint();

    play::StopMusic();
    if (EX_Music_B) play::SetMusicVolume(flightVolume);
    PlayLevelTune();
}

void CGame::RemoveHint() {
    if (!hintNode) return;
    hintNode->stopAllActions();
    hintNode->removeAllChildrenWithCleanup(true);
    hintNode->removeFromParentAndCleanup(true);
    hintNode->release();
    hintNode = nullptr;
}

void CGame::StopLevel() {
    Cmessage::VOK_SleepExit();
    Cmessage::box2d_to_Interactive();
    Cmessage::CG_SceneHandleMSG(this);
    Cmessage::FreeAllMsg(true);
    CVOKGame::CG_Release();
}

void CGame::RestartInPlace() {
    StopLevel();
    FreeShowGhost();
    FreeComText();
    StopShotTrail();
    initLevel();
    loadLevelObject();
    Cmessage::CreateThread();
}

void CGame::onExit() {
    if (fanfareSoundId != 0) play::StopEffect(fanfareSoundId);
    fanfareSoundId = 0;
    play::StopMusic();

    StopLevel();
    FreeShowGhost();
    FreeComText();
    ReleaseSceneNodes();

    // The shop and the story bring their own sound; every other scene gets the menu music.
    if (EX_SceneState_int != EX_Scene_Shop && EX_SceneState_int != EX_Scene_Story)
        EX_PlayMenuMusic();
    if (EX_Music_B) play::SetMusicVolume(1);

    unscheduleUpdate();
    EX_isPause = false;
    // Leaving the level gives the logic its normal tick again.
    EX_nAnimationInterval = play::kLogicTickMilliseconds;
    speed = 1;
    engine::Layer::onExit();
}
