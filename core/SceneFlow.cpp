/*
 * Carries the game from one scene to the next. GoTo records the destination's code, has MakeScene
 * build the scene through the maker held in the game state, and passes it to ReplaceScene, which
 * wraps it in a fade. Scenes themselves use SceneWithLayer and AddBorderBands while they are put
 * together.
 */
#include "core/SceneFlow.h"

#include "art/ArtRegions.h"
#include "core/draw/BorderBand.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace core {

namespace {
constexpr int kBorderZ = 99;
}  // namespace

void ReplaceScene(engine::Scene* next, float seconds) {
    if (!next) return;
    engine::Director::instance().replaceScene(engine::TransitionFade::create(seconds, next));
}

void AddBorderBands(engine::Layer* layer) {
    if (!Game().isBorder) return;
    if (auto* top = BorderBand::create(art::kFileBorderBands, art::kBorderTopBand.rect, true))
        layer->addChild(top, kBorderZ);
    if (auto* bottom = BorderBand::create(art::kFileBorderBands, art::kBorderBottomBand.rect, false))
        layer->addChild(bottom, kBorderZ);
}

engine::Scene* SceneWithLayer(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

engine::Scene* MakeScene(const SceneRequest& request) {
    const SceneMaker maker = Game().sceneMaker;
    return maker ? maker(request) : nullptr;
}

void GoTo(const SceneRequest& request, float seconds) {
    // Set before MakeScene runs, so the new scene's set-up code already sees its own code as the
    // current state.
    Game().sceneState = request.code;
    ReplaceScene(MakeScene(request), seconds);
}

}  // namespace core
