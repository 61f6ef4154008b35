#include "menus/StoryScene.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "core/SceneFlow.h"

namespace {

constexpr int kPictureZ = 1;
// Page two of the chapter select holds the last chapter.

}  // namespace

engine::Scene* CStoryScene::scene(int origin) { return EX_SceneWithLayer(create(origin)); }

CStoryScene* CStoryScene::create(int origin) { return EX_InitLayer(new CStoryScene(origin)); }

CStoryScene::~CStoryScene() { ReleasePicture(); }

bool CStoryScene::init() {
    scheduleUpdate();
    EX_AddBorderBands(this);
    return true;
}

void CStoryScene::onEnter() {
    CMenuLayer::onEnter();
    picture =
        engine::Sprite::create(origin == EX_Scene_Level ? art::kFileOpeningStory : art::kFileClosingStory);
    if (!picture) return;
    picture->retain();
    picture->setPosition(engine::kDesignCentre);
    addChild(picture, kPictureZ);
}

void CStoryScene::onTouchesEnded(const std::vector<engine::Touch>&) { MoveOn(); }

void CStoryScene::onBackKey() { MoveOn(); }

void CStoryScene::MoveOn() {
    if (!TakesInput()) return;
    if (origin == EX_Scene_Level) {
        LeaveForPlay(kStoryFadeSeconds);
        return;
    }
    EX_PlayButtonSound();
    EX_PlayMenuMusic();
    LeaveForChapterSelect(kStoryFadeSeconds);
}

void CStoryScene::ReleasePicture() {
    if (!picture) return;
    picture->removeFromParentAndCleanup(true);
    engine::TextureCache::instance().removeTexture(picture->getTexture());
    picture->release();
    picture = nullptr;
}

void CStoryScene::onExit() {
    ReleasePicture();
    unscheduleUpdate();
    engine::Layer::onExit();
}
