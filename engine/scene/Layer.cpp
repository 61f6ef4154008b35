/*
 * Sets up a design-sized node placed by its corner but scaled about its centre.
 */
#include "engine/scene/Layer.h"

namespace engine {

Layer* Layer::create() { return autoreleased(new Layer()); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(kDesignSize);
}

}  // namespace engine
