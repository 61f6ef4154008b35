/*
 * Shows one full-screen story picture and moves on at a touch or the back key. The origin given to
 * create decides both the picture and the way out: coming from EX_Scene_Level it leads into play,
 * otherwise back to the chapter select page that holds the current chapter. Input counts only
 * between the end of the entry transition and the first accepted tap, which isReady tracks.
 */
#include "menus/CStoryScene.h"

#include "app/Globals.h"
#include "art/ArtRegions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menus/ChaptersScene.h"
#include "menus/ChaptersSceneTow.h"
#include "menus/ScenePattern.h"
#include "menus/SharedResources.h"
#include "play/CGame.h"

namespace {

constexpr engine::Vec2 kScreenCentre{480, 270};
constexpr int kPictureZ = 1;
// Page two of the chapter select holds the last chapter.
constexpr int kLastChapter = 3;

}  // namespace

engine::Scene* CStoryScene::scene(int origin) { return EX_SceneWithLayer(create(origin)); }

CStoryScene* CStoryScene::create(int origin) {
    auto* layer = new CStoryScene;
    layer->origin = origin;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Covers a layer destroyed without onExit; after onExit the picture is already null and this does
// nothing.
CStoryScene::~CStoryScene() { ReleasePicture(); }

bool CStoryScene::init() {
    isReady = false;
    scheduleUpdate();
    EX_AddBorderBands(this);
    return true;
}

void CStoryScene::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    picture =
        engine::Sprite::create(origin == EX_Scene_Level ? art::kFileOpeningStory : art::kFileClosingStory);
    if (!picture) return;
    // The extra reference keeps the sprite alive after it leaves its parent, so ReleasePicture can
    // still ask it for its texture.
    picture->retain();
    picture->setPosition(kScreenCentre);
    addChild(picture, kPictureZ);
}

void CStoryScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
}

void CStoryScene::onTouchesEnded(const std::vector<engine::Touch>&) { MoveOn(); }

void CStoryScene::onBackKey() { MoveOn(); }

void CStoryScene::MoveOn() {
    if (!EX_SceneTakesInput(isReady, EX_Scene_Story)) return;
    if (origin == EX_Scene_Level) {
        EX_StopMusic();
        EX_PlayButtonSound();
        EX_SceneState_int = EX_Scene_Play;
        EX_Load_Resources_Choice();
        // Cleared before the scene is replaced, so a second tap during the fade cannot start
        // another change.
        isReady = false;
        EX_ReplaceScene(CGame::scene(), kStoryFadeSeconds);
        return;
    }
    EX_PlayButtonSound();
    EX_PlayMenuMusic();
    isReady = false;
    // Chapter 3 returns to page two; chapters 0 to 2 return to page one.
    if (EX_in_Chapters_num == kLastChapter) {
        EX_SceneState_int = EX_Scene_ChaptersTwo;
        EX_ReplaceScene(ChaptersSceneTow::scene(), kStoryFadeSeconds);
    } else {
        EX_SceneState_int = EX_Scene_Chapters;
        EX_ReplaceScene(ChaptersScene::scene(), kStoryFadeSeconds);
    }
}

void CStoryScene::ReleasePicture() {
    if (!picture) return;
    picture->removeFromParentAndCleanup(true);
    // Has to come before release, because the texture is read from the sprite.
    engine::TextureCache::instance().removeTexture(picture->getTexture());
    picture->release();
    picture = nullptr;
}

void CStoryScene::onExit() {
    ReleasePicture();
    unscheduleUpdate();
    engine::Layer::onExit();
}
