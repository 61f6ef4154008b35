#pragma once

#include "core/GameState.h"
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
    explicit MenuLayer(int sceneCode) : sceneCode(sceneCode) {}

    // Ready, and the scene state still names this scene.
    bool TakesInput() const { return core::SceneTakesInput(isReady, sceneCode); }

    // Leaves for the scene `makeNext()` builds: the destination's code first, then no more input
    // here, then the next scene (built only now, under the new code) fades in over `seconds`.
    template <class MakeNext>
    void LeaveFor(int destination, MakeNext makeNext, float seconds = core::kSceneFadeSeconds) {
        core::Game().sceneState = destination;
        isReady = false;
        core::ReplaceScene(makeNext(), seconds);
    }
    // Into the level at the current address: the menu tune stops, the chapter's pictures load.
    void LeaveForPlay(float seconds = core::kSceneFadeSeconds);
    // Back to the chapter select page that shows the current chapter.
    void LeaveForChapterSelect(float seconds = core::kSceneFadeSeconds);

    bool isReady = false;

private:
    const int sceneCode;
};
