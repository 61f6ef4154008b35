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

// Nodes a scene keeps: each holds one reference of the scene's own, beyond what its parent holds,
// and the scene gives it up when it exits.

// A sprite cut from `texture` at `rect` (texture pixels), placed at `at`; not yet added anywhere.
// Autoreleased, like every factory result: a scene keeps it in a core::Held.
engine::Sprite* CutSprite(engine::Texture* texture, const engine::Rect& rect, engine::Vec2 at);
// The same, with one reference of the caller's own.
engine::Sprite* KeptSprite(engine::Texture* texture, const engine::Rect& rect, engine::Vec2 at);

// A label of `text` in one of the game's number fonts; not yet added anywhere, not kept.
engine::LabelAtlas* DigitLabel(const std::string& text, const art::DigitAtlas& digits);

// A star count such as "7/60" in the star digits; not yet added anywhere, autoreleased.
engine::LabelAtlas* StarCountLabel(int stars, int outOf);

// Takes the node off its parent, gives up the scene's reference and forgets it; nothing when null.
template <class T>
void Drop(T*& node) {
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

// A button that invites a press breathes: up to `scale` over `halfSeconds` and back, forever.
engine::ActionInterval* Pulse(float scale, float halfSeconds);

}  // namespace core
