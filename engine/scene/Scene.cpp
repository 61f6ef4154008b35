/*
 * Makes a scene as large as the design area, placed by its lower-left corner.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create() { return autoreleased(new Scene()); }

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(kDesignSize);
}

}  // namespace engine
