/*
 * Builds the help screen: a run of pages, each with its text cut from one image and small pictures
 * cut from the game's own atlases. init loads the textures and only then hands over to InitPages,
 * because BuildPage cuts its sprites from them. BuildPage looks a page up in a fixed table and
 * turns each entry into a sprite. onExit drops the loaded textures from the cache again, keeping
 * the object atlas while the shared art uses it.
 */
#include "menus/HelpScene.h"

#include "art/ArtRegions.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "core/draw/AimLine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

namespace {

// The text of every page sits right of centre; the pictures on the left.
constexpr engine::Vec2 kTextAt{610, 260};
// The pictures are placed by offsets from this x, so changing it moves them all together; the
// cannon of page 0 lands at 230 - 40 = 190.
constexpr float kPictureX = 230;

// One entry of the page table. The region is only pointed to, so it must outlive the table, and
// its rect must lie in the texture that atlas selects.
struct Picture {
    enum Atlas { Objects, Hud, Cannon } atlas;
    const art::Region* region;
    engine::Vec2 at;
    float scale = 1;
};

// What each page shows beside its text.
const std::vector<Picture>& PicturesOf(int page) {
    // Built once, on the first call. Seven pages are listed: a smaller kHelpPageCount would not
    // compile, a larger one would leave the extra pages without pictures.
    static const std::vector<Picture> pages[art::kHelpPageCount] = {
        {{Picture::Cannon, &art::kCannonRest, {kPictureX - 40, 250}}},
        {{Picture::Objects, &art::kPlanetIntact[0], {kPictureX - 30, 330}},
         {Picture::Objects, &art::kRepellingPlanet, {kPictureX + 40, 170}, 1.2f}},
        {{Picture::Objects, &art::kBlackHole, {kPictureX - 50, 330}, 1.5f},
         {Picture::Objects, &art::kTeleporterEnd, {kPictureX - 10, 170}},
         {Picture::Objects, &art::kTeleporterEnd, {kPictureX + 90, 190}}},
        {{Picture::Objects, &art::kShot, {kPictureX - 90, 240}, 1.4f},
         {Picture::Objects, &art::kWeapon, {kPictureX + 10, 260}, 1.4f}},
        {{Picture::Objects, &art::kTarget, {kPictureX - 60, 340}, 1.3f},
         {Picture::Objects, &art::kProtectedObject, {kPictureX + 60, 340}, 2.0f},
         {Picture::Hud, &art::kHudStarLit, {kPictureX - 45, 200}},
         {Picture::Hud, &art::kHudStarLit, {kPictureX, 200}},
         {Picture::Hud, &art::kHudStarLit, {kPictureX + 45, 200}},
         {Picture::Hud, &art::kHudCoinIcon, {kPictureX, 140}, 1.5f}},
        {{Picture::Hud, &art::kHudPropButton, {kPictureX - 70, 330}, 1.3f},
         {Picture::Hud, &art::kHudWheelBase, {kPictureX + 30, 200}},
         {Picture::Hud, &art::kHudWheelKnob, {kPictureX + 50, 215}}},
        {{Picture::Hud, &art::kHudPauseButton, {kPictureX - 40, 320}, 1.3f},
         {Picture::Hud, &art::kHudRestartButton, {kPictureX + 40, 320}, 1.3f},
         {Picture::Hud, &art::kHudSpeedX2, {kPictureX, 210}, 1.3f}},
    };
    // There is no range check, so page must be 0 to kHelpPageCount - 1.
    return pages[page];
}

}  // namespace

engine::Scene* HelpScene::scene() { return core::SceneWithLayer(create()); }

HelpScene* HelpScene::create() { return core::CreateLayer<HelpScene>(); }

HelpScene::HelpScene() : PagedMenuLayer(core::SceneCode::Help, art::kHelpPageCount, core::SceneCode::MainMenu) {}

bool HelpScene::init() {
    auto& cache = engine::TextureCache::instance();
    helpText = cache.addImage(art::kFileHelpPages);
    objects = cache.addImage(art::kFileObjectAtlas[0]);
    cannon = cache.addImage(art::kCannons[0].file);
    // The HUD atlas is borrowed from the shared art, not loaded here, so it must be there already;
    // BuildPage uses it unchecked.
    if (!helpText || !objects || !cannon || !core::Art().hudAtlas) return false;
    return InitPages(art::kHelpTitle);
}

engine::Node* HelpScene::BuildPage(int page) {
    engine::Node* node = engine::Node::create();
    node->addChild(core::CutSprite(helpText, art::kHelpText[page].rect, kTextAt));
    for (const Picture& p : PicturesOf(page)) {
        // Anything that is neither Objects nor Cannon falls through to the HUD atlas, so a new
        // Atlas value needs its own case here.
        engine::Texture* texture = p.atlas == Picture::Objects ? objects
                                   : p.atlas == Picture::Cannon ? cannon
                                                                : core::Art().hudAtlas->getTexture();
        engine::Sprite* sprite = core::CutSprite(texture, p.region->rect, p.at);
        sprite->setScale(p.scale);
        node->addChild(sprite);
    }
    if (page == 0) {
        // The aim line as the player sees it, from the muzzle up and to the right.
        AimLine* aim = AimLine::create();
        // The two points come to (270, 250) and (370, 262): 100 units right and 12 up, a shallow
        // climb.
        aim->SetRay({kPictureX + 40, 250}, {kPictureX + 140, 262});
        node->addChild(aim, -1);  // under the text
    }
    return node;
}

void HelpScene::onExit() {
    PagedMenuLayer::onExit();
    auto& cache = engine::TextureCache::instance();
    // Textures are dropped by the same file constants init loaded them with; the two places must
    // change together.
    cache.removeTextureForKey(art::kFileHelpPages);
    cache.removeTextureForKey(art::kCannons[0].file);
    // The first chapter's objects stay when the shared art holds them for play.
    if (!core::Art().objectAtlas || core::Art().objectAtlas->getTexture() != objects)
        cache.removeTextureForKey(art::kFileObjectAtlas[0]);
}
