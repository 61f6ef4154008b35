#include "core/SceneFlow.h"

#include "art/ArtRegions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "menus/ChapterSelectScene.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "core/SharedArt.h"
#include "play/PlayScene.h"
#include "core/Sound.h"
#include "core/draw/BorderBand.h"
#include "levels/LevelCatalogue.h"

namespace {

constexpr int kBorderZ = 99;


}  // namespace

void EX_PlayButtonSound() { play::PlayEffect(art::kSoundButton); }

void EX_PlayMenuMusic() { play::PlayMusic(art::kMusicMenu); }

void EX_StopMusic() { play::StopMusic(); }

void EX_ReplaceScene(engine::Scene* next, float seconds) {
    engine::Director::instance().replaceScene(engine::TransitionFade::create(seconds, next));
}

void EX_AddBorderBands(engine::Layer* layer) {
    if (!EX_isBorder) return;
    if (auto* top = CVokBorder::create(art::kFileBorderBands, art::kBorderTopBand.rect, true))
        layer->addChild(top, kBorderZ);
    if (auto* bottom = CVokBorder::create(art::kFileBorderBands, art::kBorderBottomBand.rect, false))
        layer->addChild(bottom, kBorderZ);
}

engine::Scene* EX_SceneWithLayer(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

void CMenuLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void CMenuLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
}

void CMenuLayer::LeaveForPlay(float seconds) {
    EX_StopMusic();
    EX_PlayButtonSound();
    EX_Load_Resources_Choice();
    LeaveFor(EX_Scene_Play, &CGame::scene, seconds);
}

void CMenuLayer::LeaveForChapterSelect(float seconds) {
    // The last chapter has the second page to itself.
    if (EX_in_Chapters_num == EX_ChapterCount - 1)
        LeaveFor(EX_Scene_ChaptersTwo, &ChaptersSceneTow::scene, seconds);
    else
        LeaveFor(EX_Scene_Chapters, &ChaptersScene::scene, seconds);
}
