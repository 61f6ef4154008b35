#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace core {

// The line the level's summary and the shop show while the progress is not saved as usual (see
// SaveStatus::Progress), centred at `at` and never wider than `width`. Nothing while it is
// saved: null.
engine::Sprite* AddSaveNoticeLine(engine::Node* parent, engine::Vec2 at, float width, int z);

}  // namespace core
