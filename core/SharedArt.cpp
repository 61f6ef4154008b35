#include "core/SharedArt.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "levels/LevelCatalogue.h"

namespace {

constexpr int kAtlasBatchCapacity = 150;
constexpr int kMenuAtlasBatchCapacity = 15;
constexpr int kChapterObjectsCapacity = 50;
constexpr int kNoChapter = 100;

// The chapter whose pictures EX_Sprite_Game_B and EX_SpriteBatch_object hold.
int loadedChapter = kNoChapter;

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

void EX_Load_Resources() {
    EX_SpriteBatch_UI_2 = Kept(engine::SpriteBatch::create(art::kFileHudAtlas, kAtlasBatchCapacity));
    if (!EX_Sprite_Game_light) EX_Sprite_Game_light = NewLight();
    EX_Sprite_begin_B = Kept(engine::SpriteBatch::create(art::kFileBackdropAtlas, kMenuAtlasBatchCapacity));
    EX_SpriteBatch_UI_1 = Kept(engine::SpriteBatch::create(art::kFileMenuAtlas, kAtlasBatchCapacity));
    if (!EX_Sprite_Menu_light) EX_Sprite_Menu_light = NewLight();
}

bool EX_MenuAtlasesLoaded() { return EX_Sprite_begin_B && EX_SpriteBatch_UI_1; }

void EX_Load_Resources_Choice() {
    if (loadedChapter == EX_in_Chapters_num) return;
    loadedChapter = EX_in_Chapters_num;
    if (loadedChapter < 0 || loadedChapter >= EX_ChapterCount) return;

    Drop(EX_Sprite_Game_B, true);
    EX_Sprite_Game_B = new engine::Sprite;
    Drop(EX_SpriteBatch_object, true);
    EX_SpriteBatch_object = Kept(engine::SpriteBatch::create());

    EX_Sprite_Game_B->initWithFile(art::kFileChapterBackground[loadedChapter]);
    EX_SpriteBatch_object->initWithFile(art::kFileObjectAtlas[loadedChapter], kChapterObjectsCapacity);

    EX_Sprite_Game_B->setPosition(engine::kDesignCentre);
    EX_SpriteBatch_object->setContentSize(engine::kDesignSize);
    EX_SpriteBatch_object->setAnchorPoint({0.5f, 0.5f});
    EX_SpriteBatch_object->setPosition(engine::kDesignCentre);
}

void EX_Release_Resources_All() {
    Drop(EX_Sprite_begin_B, false);
    Drop(EX_SpriteBatch_UI_1, false);
    if (EX_Sprite_Menu_light) {
        // The light's picture is shared with the play scene's light and stays cached.
        EX_Sprite_Menu_light->stopAllActions();
        EX_Sprite_Menu_light->release();
        EX_Sprite_Menu_light = nullptr;
    }
    Drop(EX_SpriteBatch_UI_2, false);
    Drop(EX_Sprite_Game_B, true);
    if (EX_Sprite_Game_light) EX_Sprite_Game_light->stopAllActions();
    Drop(EX_Sprite_Game_light, true);
    Drop(EX_SpriteBatch_object, true);
    // No chapter's pictures are held any more.
    loadedChapter = kNoChapter;
}
