#pragma once

#include <optional>

#include "core/GameState.h"
#include "core/LevelAddress.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

// What every scene of the game shares. A scene holds one layer. The layer takes input only once
// its entry fade has finished (its isReady flag) and while the scene state still names it; a layer
// that leaves sets the destination's code first and then fades into the next scene, so neither the
// outgoing nor the incoming scene reacts to taps during the fade.
namespace core {

inline constexpr float kSceneFadeSeconds = 0.8f;
// Every fade into and out of the story scene.
inline constexpr float kStoryFadeSeconds = 0.6f;

inline bool SceneTakesInput(bool isReady, SceneCode sceneCode) { return isReady && Game().sceneState == sceneCode; }

// A scene to go to: its code, the code of the scene that leaves for it (the shop and the story go
// back by it) and the catalogue level it is about (the level to play; the level the shop or the
// opening story leads back into).
struct SceneRequest {
    SceneCode code = SceneCode::Startup;
    SceneCode origin = SceneCode::Startup;
    std::optional<LevelAddress> level;
};

// Replaces the running scene with `next` through a fade of `seconds`; nothing without a scene.
void ReplaceScene(engine::Scene* next, float seconds);

// The two letterbox bands at z-order 99, on screens squarer than the design (GameState::isBorder).
void AddBorderBands(engine::Layer* layer);

// A new scene holding `layer` (which may be null when its set-up failed).
engine::Scene* SceneWithLayer(engine::Layer* layer);

// The usual create() of a layer just constructed: set it up and hand it to the autorelease pool;
// null when set-up fails.
template <class L>
L* InitLayer(L* layer) {
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

template <class L>
L* CreateLayer() {
    return InitLayer(new L);
}

// The scene `request` names, from GameState::sceneMaker (the scene directory), or null when no
// maker is set or the request names no scene.
engine::Scene* MakeScene(const SceneRequest& request);

// Every way out of a scene: the destination's code first (from then on no scene but the new one
// takes input), then its scene, made by the directory under that code, fades in over `seconds`.
// Nothing else changes when the request names no scene.
void GoTo(const SceneRequest& request, float seconds);

}  // namespace core
