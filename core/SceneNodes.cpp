/*
 * Builds small scene pieces: cut sprites, number labels and a pulsing action. Nothing is added to
 * a parent or run here, so the caller does both.
 */
#include "core/SceneNodes.h"

#include <algorithm>
#include <string>

#include "art/ArtRegions.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"

engine::Sprite* core::CutSprite(engine::Texture* texture, const engine::Rect& rect, engine::Vec2 at) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, rect);
    sprite->setPosition(at);
    return sprite;
}

engine::LabelAtlas* core::DigitLabel(const std::string& text, const art::DigitAtlas& digits) {
    // Never null: a number font that cannot be loaded (already reported by the texture cache,
    // which stops the game) leaves a label that draws nothing.
    return engine::LabelAtlas::createWithTexture(text, engine::TextureCache::instance().addImage(digits.file),
                                                 digits.cellWidth, digits.cellHeight, digits.startChar);
}

// Negative counts are raised to 0 before printing: -3 gives "0", 12 gives "12".
std::string core::CoinCount(int coins) { return std::to_string(std::max(coins, 0)); }

engine::LabelAtlas* core::StarCountLabel(int stars, int outOf) {
    return core::DigitLabel(std::to_string(stars) + "/" + std::to_string(outOf), art::kStarCountDigits);
}

// One cycle lasts twice halfSeconds: with 1.1 and 0.5, the node grows to 1.1 in half a second and
// is back at 1 after a full second. Both scales are absolute, so a node that rests at another
// scale ends its first cycle at 1.
engine::ActionInterval* core::Pulse(float scale, float halfSeconds) {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(halfSeconds, scale), engine::ScaleTo::create(halfSeconds, 1.0f)}));
}
