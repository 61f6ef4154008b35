#pragma once

#include "core/GameState.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

// What every scene of the game shares. A scene holds one layer. The layer takes input only once
// its entry fade has finished (its isReady flag) and while the scene state still names it; a layer
// that leaves sets the destination's code first and then fades into the next scene, so neither the
// outgoing nor the incoming scene reacts to taps during the fade.

inline constexpr float kSceneFadeSeconds = 0.8f;
// Every fade into and out of the story scene.
inline constexpr float kStoryFadeSeconds = 0.6f;

inline bool EX_SceneTakesInput(bool isReady, int sceneCode) {
    return isReady && EX_SceneState_int == sceneCode;
}

// The click every button makes.
void EX_PlayButtonSound();
// The menu tune, looping.
void EX_PlayMenuMusic();
void EX_StopMusic();

// Replaces the running scene with `next` through a fade of `seconds`.
void EX_ReplaceScene(engine::Scene* next, float seconds);

// The two letterbox bands at z-order 99, on screens squarer than the design (EX_isBorder).
void EX_AddBorderBands(engine::Layer* layer);

// A new scene holding `layer` (which may be null when its set-up failed).
engine::Scene* EX_SceneWithLayer(engine::Layer* layer);

// The usual create() of a layer just constructed: set it up and hand it to the autorelease pool;
// null when set-up fails.
template <class L>
L* EX_InitLayer(L* layer) {
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

template <class L>
L* EX_CreateLayer() {
    return EX_InitLayer(new L);
}

// The layer of a menu scene or of the shop, with its scene code. Touches and the back key are
// switched on when it enters the stage; it is ready for them once its entry fade has finished.
class CMenuLayer : public engine::Layer {
public:
    bool IsReady() const { return isReady; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

protected:
    explicit CMenuLayer(int sceneCode) : sceneCode(sceneCode) {}

    // Ready, and the scene state still names this scene.
    bool TakesInput() const { return EX_SceneTakesInput(isReady, sceneCode); }

    // Leaves for the scene `makeNext()` builds: the destination's code first, then no more input
    // here, then the next scene (built only now, under the new code) fades in over `seconds`.
    template <class MakeNext>
    void LeaveFor(int destination, MakeNext makeNext, float seconds = kSceneFadeSeconds) {
        EX_SceneState_int = destination;
        isReady = false;
        EX_ReplaceScene(makeNext(), seconds);
    }
    // Into the level at the current address: the menu tune stops, the chapter's pictures load.
    void LeaveForPlay(float seconds = kSceneFadeSeconds);
    // Back to the chapter select page that shows the current chapter.
    void LeaveForChapterSelect(float seconds = kSceneFadeSeconds);

    bool isReady = false;

private:
    const int sceneCode;
};
