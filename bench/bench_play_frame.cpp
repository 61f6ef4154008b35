// One frame of the play scene on level 1-0 with a shot in flight: message drain, updates, actions,
// particles, visit and draw with the null renderer. The world step itself is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "core/GameState.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "core/SharedArt.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

PlayScene* StartLevel(engine::NullRenderer& renderer, engine::RecordingAudioEngine& audio) {
    engine::FileUtils::instance().setAssetsPath(MORVA_ASSETS_DIR);
    engine::FileUtils::instance().setWritablePath(std::filesystem::temp_directory_path().string() + "/");
    SetImageUnscramble(true, kImageKey);
    engine::TextureCache::instance().setImageBytesHook(UnscrambleImageData);
    engine::AudioEngine::setInstance(&audio);
    engine::GLView::instance().setFrameSize(960, 540);
    engine::GLView::instance().setDesignResolutionSize(960, 540, engine::ResolutionPolicy::ShowAll);
    engine::Director::instance().setRenderer(&renderer);
    core::Art().LoadStartUp();
    core::Game().chapter = 1;
    core::Game().level = 0;
    core::Art().LoadChapter();
    core::Game().sceneState = core::ScenePlay;
    engine::Director::instance().runWithScene(PlayScene::scene());
    engine::Director::instance().mainLoop(kFrame);
    engine::Director::instance().mainLoop(kFrame);
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren())
        if (auto* game = dynamic_cast<PlayScene*>(child)) return game;
    return nullptr;
}

void FireAcross(PlayScene* game) {
    game->FireShot({100, 270}, b2Vec2(1, 0.2f), false);
}

void BM_PlaySceneFrame(benchmark::State& state) {
    engine::NullRenderer renderer{engine::RectI{0, 0, 960, 540}};
    engine::RecordingAudioEngine audio;
    PlayScene* game = StartLevel(renderer, audio);
    if (!game) {
        state.SkipWithError("the play scene did not start");
        return;
    }
    // The world is stepped here, between the timed frames, so the numbers do not depend on the
    // logic thread's timing.
    physics::Sim().StopLogicThread();
    FireAcross(game);
    int ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!physics::Sim().ShotInFlight() || ++ticks > 240) {
            FireAcross(game);
            ticks = 0;
        }
        {
            std::lock_guard worldLock(physics::Sim().worldLock);
            physics::Sim().world->Step(kFrame);
        }
        audio.takeCalls();
        state.ResumeTiming();
        engine::Director::instance().mainLoop(kFrame);
    }
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    core::Game().sceneState = core::SceneLevelSelect;
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().mainLoop(kFrame);
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
