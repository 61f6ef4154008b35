/*
 * Shows the licence texts as pages, all cut from a single image. init loads that image before
 * InitPages, since BuildPage cuts from it, and fails if it cannot be loaded; onExit takes it out
 * of the texture cache.
 */
#include "menus/LicencesScene.h"

#include "art/ArtRegions.h"
#include "core/SceneNodes.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
// A page is drawn wider than the design; shown this much smaller, between the title and the dots.
constexpr float kPageScale = 0.78f;
// The centre of the page, so scaling the sprite shrinks it evenly around this point.
constexpr engine::Vec2 kPageAt{480, 262};
}  // namespace

engine::Scene* LicencesScene::scene() { return core::SceneWithLayer(create()); }

LicencesScene* LicencesScene::create() { return core::CreateLayer<LicencesScene>(); }

LicencesScene::LicencesScene() : PagedMenuLayer(core::SceneCode::Licences, art::kLicencePageCount, core::SceneCode::Settings) {}

bool LicencesScene::init() {
    licences = engine::TextureCache::instance().addImage(art::kFileLicences);
    if (!licences) return false;
    return InitPages(art::kLicencesTitle);
}

engine::Node* LicencesScene::BuildPage(int page) {
    // The page must be below kLicencePageCount; the index is not checked here.
    engine::Sprite* text = core::CutSprite(licences, art::kLicenceText[page].rect, kPageAt);
    text->setScale(kPageScale);
    engine::Node* node = engine::Node::create();
    node->addChild(text);
    return node;
}

void LicencesScene::onExit() {
    PagedMenuLayer::onExit();
    engine::TextureCache::instance().removeTextureForKey(art::kFileLicences);
}
