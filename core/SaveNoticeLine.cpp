/*
 * Picks the notice picture that fits the state of the progress save, shrinks it to the given width
 * if needed and adds it to the parent. The result is null when there is nothing to tell or the
 * atlas did not load.
 */
#include "core/SaveNoticeLine.h"

#include <algorithm>

#include "art/ComfortRegions.h"
#include "core/GameState.h"
#include "core/SceneNodes.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace core {

engine::Sprite* AddSaveNoticeLine(engine::Node* parent, engine::Vec2 at, float width, int z) {
    const art::Region* line = nullptr;
    switch (Game().saveStatus.Progress()) {
        case ProgressNotice::None: return nullptr;
        case ProgressNotice::SavedBeside: line = &art::kNoticeSavedBeside; break;
        case ProgressNotice::NotSaved: line = &art::kNoticeNotSaved; break;
    }
    engine::Texture* atlas = engine::TextureCache::instance().addImage(art::kFileComfortAtlas);
    if (!atlas) return nullptr;
    engine::Sprite* sprite = CutSprite(atlas, line->rect, at);
    // Only ever shrinks: with a width of 390, a 520 wide line is scaled to 0.75, a 300 wide one
    // stays at 1.
    sprite->setScale(std::min(1.0f, width / line->rect.size.width));
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace core
