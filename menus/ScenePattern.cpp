/*
 * Holds what the menu screens share: button and music sounds, the fade to another scene, the
 * border bands and the base layer's entry steps. The functions keep no state of their own; the
 * layer records in isReady that its entrance is over.
 */
#include "menus/ScenePattern.h"

#include "art/ArtRegions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "play/draw/CVokBorder.h"

namespace {

constexpr int kBorderZ = 99;

std::string FullPath(const char* file) { return engine::FileUtils::instance().fullPathForFilename(file); }

}  // namespace

void EX_PlayButtonSound() { engine::AudioEngine::instance()->playEffect(FullPath(art::kSoundButton)); }

void EX_PlayMenuMusic() {
    engine::AudioEngine::instance()->playBackgroundMusic(FullPath(art::kMusicMenu), true);
}

void EX_StopMusic() { engine::AudioEngine::instance()->stopBackgroundMusic(); }

void EX_ReplaceScene(engine::Scene* next, float seconds) {
    engine::Director::instance().replaceScene(engine::TransitionFade::create(seconds, next));
}

void EX_AddBorderBands(engine::Layer* layer) {
    // With borders off no band is made. Each band is also tested by itself, so one that fails to
    // load leaves the other in place.
    if (!EX_isBorder) return;
    if (auto* top = CVokBorder::create(art::kFileBorderBands, art::kBorderTopBand.rect, true))
        layer->addChild(top, kBorderZ);
    if (auto* bottom = CVokBorder::create(art::kFileBorderBands, art::kBorderBottomBand.rect, false))
        layer->addChild(bottom, kBorderZ);
}

engine::Scene* EX_SceneWithLayer(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    // A null layer still gives a scene, only an empty one.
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
    // Set here and not in onEnter, so it stays unset while the fade is still running.
    isReady = true;
}
