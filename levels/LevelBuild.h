#pragma once

#include <vector>

#include "levels/LevelRecord.h"
#include "physics/Simulation.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
class Texture;
}  // namespace engine
class BodySprite;

namespace levels {

// Creates a level's bodies in list order into `batch` (range circles into `field`) through the
// object factories, with their gravity laws and orbits. The world must exist (physics::Sim().NewWorld).
// Returns the created objects in list order; a teleporter stands for its first end.
std::vector<BodySprite*> PlaceLevelObjects(const LevelData& level, engine::SpriteBatch* batch,
                                              engine::Node* field);
// The same into `world`, a world of the caller's own (a proof's, which no scene plays).
std::vector<BodySprite*> PlaceLevelObjects(World& world, const LevelData& level, engine::SpriteBatch* batch,
                                           engine::Node* field);

// The hint picture (with its child) cut from `uiTexture`, added to `field`, blinking as the hint
// says. The field holds it; a scene that keeps it holds it in a engine::Held.
engine::Sprite* CreateLevelHint(const LevelHint& hint, engine::Texture* uiTexture, engine::Node* field);

}  // namespace levels
