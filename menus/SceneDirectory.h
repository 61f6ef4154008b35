#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace menus {

// Every scene of the game by its scene code, for core::GameState::sceneMaker: the play scene
// leaves through it for the menus, which lie above it. `origin` is the code of the scene that
// opens the shop or the story. Null for a code that names no scene (start-up).
engine::Scene* MakeScene(int sceneCode, int origin);

}  // namespace menus
