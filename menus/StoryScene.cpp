/*
 * Shows one story picture between two other scenes. Entering loads the picture, a touch and the
 * back key both end in MoveOn, and leaving frees the picture again. The origin decides which
 * picture is shown and, together with levelAfter, where MoveOn goes.
 */
#include "menus/StoryScene.h"
#include "core/Sound.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menus/MenuLayer.h"

namespace {

constexpr int kPictureZ = 1;
// Page two of the chapter select holds the last chapter.

}  // namespace

engine::Scene* StoryScene::scene(core::SceneCode origin, std::optional<core::LevelAddress> levelAfter) {
    return core::SceneWithLayer(create(origin, levelAfter));
}

StoryScene* StoryScene::create(core::SceneCode origin, std::optional<core::LevelAddress> levelAfter) {
    return core::InitLayer(new StoryScene(origin, levelAfter));
}

StoryScene::~StoryScene() { ReleasePicture(); }

bool StoryScene::init() {
    scheduleUpdate();
    core::AddBorderBands(this);
    return true;
}

const char* StoryScene::StoryPictureFile(bool opening, bool touch) {
    // The pictures end on "Tap to ..." or, for a mouse, "Click to ...".
    if (opening) return touch ? art::kFileOpeningStory : art::kFileOpeningStoryNoTouch;
    return touch ? art::kFileClosingStory : art::kFileClosingStoryNoTouch;
}

void StoryScene::onEnter() {
    MenuLayer::onEnter();
    picture = engine::Sprite::create(StoryPictureFile(origin == core::SceneCode::LevelSelect, core::Game().hasTouchScreen));
    // Without a picture the scene stays empty, but a touch or back still moves on.
    if (!picture) return;
    picture->setPosition(engine::kDesignCentre);
    addChild(picture, kPictureZ);
}

void StoryScene::onTouchesEnded(const std::vector<engine::Touch>&) { MoveOn(); }

void StoryScene::onBackKey() { MoveOn(); }

void StoryScene::MoveOn() {
    if (!TakesInput()) return;
    // Both conditions are needed: an origin of LevelSelect without a level falls through to the
    // chapter select below.
    if (origin == core::SceneCode::LevelSelect && levelAfter) {
        LeaveForPlay(*levelAfter, core::kStoryFadeSeconds);
        return;
    }
    sound::PlayButtonSound();
    sound::PlayMenuMusic();
    LeaveForChapterSelect(core::kStoryFadeSeconds);
}

// Called from onExit and again from the destructor, where the null check ends a repeated call. The
// texture goes first because it is reached through the sprite.
void StoryScene::ReleasePicture() {
    if (!picture) return;
    engine::TextureCache::instance().removeTexture(picture->getTexture());
    picture.Reset();
}

void StoryScene::onExit() {
    ReleasePicture();
    unscheduleUpdate();
    engine::Layer::onExit();
}
