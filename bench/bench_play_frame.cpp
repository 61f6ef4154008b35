// One frame of the play scene on level 1-0 with a shot in flight: message drain, updates, actions,
// particles, visit and draw with the null renderer. The world step itself is not timed.
#include <benchmark/benchmark.h>

#include "bench/Spread.h"

#include <filesystem>
#include <mutex>
#include <string>

#include "core/GameState.h"
#include "engine/base/Frame.h"
#include "engine/platform/Director.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"
#include "tools/headless/HeadlessStage.h"

namespace {

constexpr float kFrame = engine::kFrameSeconds;

// Level 1-0 on the headless stage, past its entry.
PlayScene* StartLevel(HeadlessStage& stage) {
    if (!stage.Start(MORVA_ASSETS_DIR, std::filesystem::temp_directory_path().string())) return nullptr;
    return stage.EnterPlayScene(core::LevelAddress{1, 0});
}

void FireAcross(PlayScene* game) {
    game->FireShot({100, 270}, b2Vec2(1, 0.2f), false);
}

void BM_PlaySceneFrame(benchmark::State& state) {
    HeadlessStage stage;
    PlayScene* game = StartLevel(stage);
    if (!game) {
        state.SkipWithError("the play scene did not start");
        stage.Stop();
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
        stage.audio.takeCalls();
        state.ResumeTiming();
        engine::Director::instance().mainLoop(kFrame);
    }
    state.counters["draw_calls"] = stage.renderer.drawCallsLastFrame();
    stage.Stop();
}
BENCHMARK(BM_PlaySceneFrame)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

}  // namespace

BENCHMARK_MAIN();
