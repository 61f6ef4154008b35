#include "core/SharedArt.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

namespace {

constexpr int kAtlasBatchCapacity = 150;
constexpr int kMenuAtlasBatchCapacity = 15;
constexpr int kChapterObjectsCapacity = 50;
// Each shared global holds exactly one reference of its own.
template <class T>
T* Kept(T* node) {
    if (node) node->retain();
    return node;
}

engine::Sprite* NewLight() {
    engine::Sprite* light = Kept(engine::Sprite::create(art::kFileLight));
    if (light) light->setPosition(engine::kDesignCentre);
    return light;
}

void ForgetTexture(engine::Texture* texture) {
    if (texture) engine::TextureCache::instance().removeTexture(texture);
}

// Drops a shared object and, with it, its picture from the texture cache.
template <class T>
void Drop(T*& node, bool detach) {
    if (!node) return;
    if (detach) node->removeFromParentAndCleanup(true);
    ForgetTexture(node->getTexture());
    node->release();
    node = nullptr;
}

}  // namespace

namespace core {

SharedArt& Art() {
    static SharedArt art;
    return art;
}

void SharedArt::LoadStartUp() {
    hudAtlas = Kept(engine::SpriteBatch::create(art::kFileHudAtlas, kAtlasBatchCapacity));
    if (!playLight) playLight = NewLight();
    backdropAtlas = Kept(engine::SpriteBatch::create(art::kFileBackdropAtlas, kMenuAtlasBatchCapacity));
    menuAtlas = Kept(engine::SpriteBatch::create(art::kFileMenuAtlas, kAtlasBatchCapacity));
    if (!menuLight) menuLight = NewLight();
}

bool SharedArt::MenuAtlasesLoaded() const { return backdropAtlas && menuAtlas; }

void SharedArt::LoadChapter(int chapter) {
    if (loadedChapter == chapter) return;
    loadedChapter = chapter;
    if (loadedChapter < 0 || loadedChapter >= kChapterCount) return;

    Drop(chapterBackground, true);
    chapterBackground = new engine::Sprite;
    Drop(objectAtlas, true);
    objectAtlas = Kept(engine::SpriteBatch::create());

    chapterBackground->initWithFile(art::kFileChapterBackground[loadedChapter]);
    objectAtlas->initWithFile(art::kFileObjectAtlas[loadedChapter], kChapterObjectsCapacity);

    chapterBackground->setPosition(engine::kDesignCentre);
    objectAtlas->setContentSize(engine::kDesignSize);
    objectAtlas->setAnchorPoint({0.5f, 0.5f});
    objectAtlas->setPosition(engine::kDesignCentre);
}

void SharedArt::ReleaseAll() {
    Drop(backdropAtlas, false);
    Drop(menuAtlas, false);
    if (menuLight) {
        // The light's picture is shared with the play scene's light and stays cached.
        menuLight->stopAllActions();
        menuLight->release();
        menuLight = nullptr;
    }
    Drop(hudAtlas, false);
    Drop(chapterBackground, true);
    if (playLight) playLight->stopAllActions();
    Drop(playLight, true);
    Drop(objectAtlas, true);
    // No chapter's pictures are held any more.
    loadedChapter = kNoChapter;
}

}  // namespace core
