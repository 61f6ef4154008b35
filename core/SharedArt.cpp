/*
 * Loads the shared atlases and sprites in two stages, at start-up and per chapter, into the Held
 * members of one process-wide object. The number of the chapter last asked for is remembered, so
 * asking for it again returns at once. A chapter's old textures leave the cache before their nodes
 * are replaced, because the node is what leads to the texture.
 */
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
// Returns null when the sprite could not be created, so a light has to be tested before use.
engine::Sprite* NewLight() {
    engine::Sprite* light = engine::Sprite::create(art::kFileLight);
    if (light) light->setPosition(engine::kDesignCentre);
    return light;
}

// A shared object's picture leaves the texture cache with the object.
template <class T>
void ForgetPicture(const engine::Held<T>& node) {
    // An empty holder or a node without a texture is passed over, which covers the first chapter
    // load.
    if (node && node->getTexture()) engine::TextureCache::instance().removeTexture(node->getTexture());
}

}  // namespace

namespace core {

SharedArt& Art() {
    static SharedArt art;
    return art;
}

void SharedArt::LoadStartUp() {
    hudAtlas = engine::SpriteBatch::create(art::kFileHudAtlas, kAtlasBatchCapacity);
    // A repeated call keeps a light that already exists, whereas the three atlases are created
    // anew.
    if (!playLight) playLight = NewLight();
    backdropAtlas = engine::SpriteBatch::create(art::kFileBackdropAtlas, kMenuAtlasBatchCapacity);
    menuAtlas = engine::SpriteBatch::create(art::kFileMenuAtlas, kAtlasBatchCapacity);
    if (!menuLight) menuLight = NewLight();
}

bool SharedArt::MenuAtlasesLoaded() const { return backdropAtlas && menuAtlas; }

void SharedArt::LoadChapter(int chapter) {
    if (loadedChapter == chapter) return;
    loadedChapter = chapter;
    if (loadedChapter < 0 || loadedChapter >= kChapterCount) return;

    ForgetPicture(chapterBackground);
    chapterBackground = engine::Sprite::create();
    ForgetPicture(objectAtlas);
    objectAtlas = engine::SpriteBatch::create();

    chapterBackground->initWithFile(art::kFileChapterBackground[loadedChapter]);
    objectAtlas->initWithFile(art::kFileObjectAtlas[loadedChapter], kChapterObjectsCapacity);

    chapterBackground->setPosition(engine::kDesignCentre);
    // With the size of the design area and a middle anchor, the batch's box is centred on the
    // design centre.
    objectAtlas->setContentSize(engine::kDesignSize);
    objectAtlas->setAnchorPoint({0.5f, 0.5f});
    objectAtlas->setPosition(engine::kDesignCentre);
}

// Each picture is forgotten before its holder lets go, since ForgetPicture needs the node. Putting
// loadedChapter back at the end lets a later LoadChapter load again instead of returning early.
void SharedArt::ReleaseAll() {
    // The atlases stay on a scene still showing them until it goes.
    ForgetPicture(backdropAtlas);
    backdropAtlas.ReleaseInPlace();
    ForgetPicture(menuAtlas);
    menuAtlas.ReleaseInPlace();
    // The light's picture is shared with the play scene's light and stays cached.
    if (menuLight) menuLight->stopAllActions();
    menuLight.ReleaseInPlace();
    ForgetPicture(hudAtlas);
    hudAtlas.ReleaseInPlace();
    ForgetPicture(chapterBackground);
    chapterBackground.Reset();
    if (playLight) playLight->stopAllActions();
    // The picture both lights share leaves the cache here, once the menu's light has been let go.
    ForgetPicture(playLight);
    playLight.Reset();
    ForgetPicture(objectAtlas);
    objectAtlas.Reset();
    // No chapter's pictures are held any more.
    loadedChapter = kNoChapter;
}

}  // namespace core
