#pragma once

#include <optional>

#include "core/GameState.h"
#include "core/LevelAddress.h"
#include "core/SceneFlow.h"
#include "engine/scene/Layer.h"

// The layer of a menu scene or of the shop, with its scene code. Touches and the back key are
// switched on when it enters the stage; it is ready for them once its entry fade has finished.
class MenuLayer : public engine::Layer {
public:
    bool IsReady() const { return isReady; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

protected:
    explicit MenuLayer(core::SceneCode sceneCode) : sceneCode(sceneCode) {}

    // Ready, and the scene state still names this scene.
    bool TakesInput() const { return core::SceneTakesInput(isReady, sceneCode); }

    // Leaves for `destination` through the scene directory (core::GoTo), with this scene as the
    // origin and `level` as the level it is about: no more input here, and the next scene, made
    // only now under its own code, fades in over `seconds`.
    void LeaveFor(core::SceneCode destination, float seconds = core::kSceneFadeSeconds,
                  std::optional<core::LevelAddress> level = std::nullopt);
    // Into the catalogue level `level`: the menu tune stops, its chapter's pictures load.
    void LeaveForPlay(core::LevelAddress level, float seconds = core::kSceneFadeSeconds);
    // Back to the chapter select page that shows the current chapter.
    void LeaveForChapterSelect(float seconds = core::kSceneFadeSeconds);

    bool isReady = false;

private:
    const core::SceneCode sceneCode;
};
