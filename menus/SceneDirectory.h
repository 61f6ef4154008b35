#pragma once

namespace core {
struct SceneRequest;
}  // namespace core
namespace engine {
class Scene;
}  // namespace engine

namespace menus {

// Every scene of the game by its scene code, for core::GameState::sceneMaker: every scene leaves
// through it (core::GoTo), the play scene for the menus above it too. The shop and the story take
// the request's origin and level; the play scene plays the request's catalogue level. Null for a
// request that names no scene (start-up, or a play request without a level of the catalogue).
engine::Scene* MakeScene(const core::SceneRequest& request);

}  // namespace menus
