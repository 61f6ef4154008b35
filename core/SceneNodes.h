#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace art {
struct DigitAtlas;
}  // namespace art

namespace engine {
class ActionInterval;
class LabelAtlas;
class Sprite;
class Texture;
}  // namespace engine

namespace core {

// Small factories of the nodes every scene builds. Their results are autoreleased; a scene that
// keeps one beyond its parent holds it in a engine::Held.

// A sprite cut from `texture` at `rect` (texture pixels), placed at `at`; not yet added anywhere.
// Autoreleased, like every factory result: a scene keeps it in a engine::Held.
engine::Sprite* CutSprite(engine::Texture* texture, const engine::Rect& rect, engine::Vec2 at);

// A label of `text` in one of the game's number fonts; not yet added anywhere, not kept.
engine::LabelAtlas* DigitLabel(const std::string& text, const art::DigitAtlas& digits);

// A coin count as the coin fonts print it. They have no minus sign, and only a damaged save holds
// a count below zero: that shows as 0 rather than as its digits without their sign.
std::string CoinCount(int coins);

// A star count such as "7/60" in the star digits; not yet added anywhere, autoreleased.
engine::LabelAtlas* StarCountLabel(int stars, int outOf);

// A button that invites a press breathes: up to `scale` over `halfSeconds` and back, forever.
engine::ActionInterval* Pulse(float scale, float halfSeconds);

}  // namespace core
