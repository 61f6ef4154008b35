/*
 * Holds the pointer to the current renderer and clears it when that renderer is destroyed.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Renderer* currentRenderer = nullptr;
}

Renderer::~Renderer() {
    if (currentRenderer == this) currentRenderer = nullptr;
}

Renderer* Renderer::current() { return currentRenderer; }

void Renderer::setCurrent(Renderer* renderer) { currentRenderer = renderer; }

}  // namespace engine
