// One frame of the play scene on the catalogue's heaviest level to draw (the most bodies), a shot
// in flight: message drain, updates, actions, particles, visit and draw. With the null renderer
// (geometry not kept) it should cost at most 10 µs. The same frame is drawn with the GLES2
// renderer (Mesa, no window), waited for as the game's window waits (glFinish), against its peer:
// each of those very frames' draw calls recorded and replayed at once by bare GL
// (bench/GLReplay.h), which must give the same pixels. Once more with every quad sent on its own,
// to show what batching saves.
//
// The world is stepped between the measured frames, outside the timing, so the figures do not
// depend on the logic thread's timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "core/GameState.h"
#include "engine/base/Frame.h"
#include "physics/Simulation.h"
#include "bench/GLReplay.h"
#include "bench/HeaviestLevel.h"
#include "bench/Spread.h"
#include "bench/SurfacelessGL.h"
#include "bench/UnbatchedRenderer.h"
#include "engine/platform/Director.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Scene.h"
#include "play/PlayScene.h"
#include "tools/headless/HeadlessStage.h"

namespace {

constexpr float kFrame = engine::kFrameSeconds;
// Ticks a shot may fly before the next one replaces it: a few seconds of play.
constexpr int kTicksPerShot = 240;
// The entry fade and the cannon's slide-in are over by then.
constexpr int kSettleFrames = 150;
constexpr int kWarmUpFrames = 10;

// The heaviest level's play scene on the headless stage, started once for every benchmark of the
// program.
struct PlayStage {
    PlayStage() : level(bench::FindMostBodiesLevel()) {
        // Only the counts of the calls are read here, not their geometry.
        headless.renderer.setRecordGeometry(false);
        if (!headless.Start(MORVA_ASSETS_DIR, std::filesystem::temp_directory_path().string())) return;
        game = headless.EnterPlayScene(core::LevelAddress{level.chapter, level.level});
        // The entry took two of the frames.
        for (int i = 2; i < kSettleFrames; ++i) engine::Director::instance().mainLoop(kFrame);
        // The benchmark steps the world itself.
        physics::Sim().StopLogicThread();
    }
    ~PlayStage() {
        use(headless.renderer);
        headless.Stop();
    }

    void use(engine::Renderer& renderer) { engine::Director::instance().setRenderer(&renderer); }

    // Steps the world one tick, firing a new shot when the last one is gone or has flown long
    // enough, and throws away the sounds the recording engine kept.
    void stepWorld() {
        if (!physics::Sim().ShotInFlight() || ++ticks > kTicksPerShot) {
            game->FireShot({100, 270}, b2Vec2(1, 0.2f), false);
            ticks = 0;
        }
        {
            std::lock_guard worldLock(physics::Sim().worldLock);
            physics::Sim().world->Step(kFrame);
        }
        headless.audio.takeCalls();
    }

    bench::LevelAddress level;
    HeadlessStage headless;
    PlayScene* game = nullptr;
    int ticks = 0;
};

std::unique_ptr<PlayStage> stage;

// `finish`: wait for each frame to be drawn, as the game's window does before it swaps.
void RunFrames(benchmark::State& state, engine::Renderer& renderer, bool finish = false) {
    if (!stage->game) {
        state.SkipWithError("the play scene did not start");
        return;
    }
    stage->use(renderer);
    // The first frames through a renderer upload every texture; they are not what is measured.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        stage->stepWorld();
        engine::Director::instance().mainLoop(kFrame);
    }
    int fewest = 1 << 30, most = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage->stepWorld();
        state.ResumeTiming();
        engine::Director::instance().mainLoop(kFrame);
        if (finish) glFinish();
        fewest = std::min(fewest, renderer.drawCallsLastFrame());
        most = std::max(most, renderer.drawCallsLastFrame());
    }
    stage->use(stage->headless.renderer);
    state.SetLabel("level " + stage->level.name());
    state.counters["draw_calls_min"] = fewest;
    state.counters["draw_calls_max"] = most;
}

void BM_PlayFrame_HeaviestLevel_NullRenderer(benchmark::State& state) { RunFrames(state, stage->headless.renderer); }

// The GLES2 renderer and its unbatched twin share one context, made when first needed; the bare
// replay draws in a second one that shares its textures and the surface.
struct GLStage {
    GLStage() : gl(960, 540) {
        if (!gl.ok()) return;
        gles2 = std::make_unique<engine::GLES2Renderer>();
        replayContext = gl.MakeSharedContext();
        if (replayContext == EGL_NO_CONTEXT) return;
        gl.Use(replayContext);
        replay = std::make_unique<bench::BareReplay>();
        gl.Use();
    }

    static std::vector<std::uint8_t> ReadPixels() {
        std::vector<std::uint8_t> pixels(960 * 540 * 4);
        glReadPixels(0, 0, 960, 540, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    bench::SurfacelessGL gl;
    std::unique_ptr<engine::GLES2Renderer> gles2;
    EGLContext replayContext = EGL_NO_CONTEXT;
    std::unique_ptr<bench::BareReplay> replay;
};

GLStage* glStage() {
    static GLStage made;
    return &made;
}

// The scene as it stands drawn once more, through `renderer` (the current renderer meanwhile, as
// some nodes draw through that), without advancing it: what the frame just drawn sent to GL.
void RedrawScene(engine::Renderer& renderer) {
    engine::Director& director = engine::Director::instance();
    engine::Renderer* drawing = director.getRenderer();
    director.setRenderer(&renderer);
    renderer.setDesignSize(director.getWinSize());
    renderer.beginFrame();
    if (engine::Scene* running = director.getRunningScene()) running->visit(renderer, engine::Affine::identity());
    renderer.endFrame();
    director.setRenderer(drawing);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The GLES2 frame and its bare replay, on the same frames: each iteration the game draws a frame
// (timed, waited for), the same scene is drawn once more through the recorder to keep its calls
// (not timed), and the replay sends exactly those calls from its own context (timed, waited for).
// The benchmark's time is the game's frame; the counters give the replay's and the ratio. Each
// repetition checks once that the replayed frame's pixels are the game's and every frame that the
// recorder kept the calls the renderer counted.
void BM_PlayFrame_HeaviestLevel_GLES2(benchmark::State& state) {
    GLStage* gl = glStage();
    if (!gl->gles2 || !gl->replay || !gl->replay->ok()) {
        state.SkipWithError(gl->gl.ok() ? "no bare replay" : gl->gl.error().c_str());
        return;
    }
    stage->use(*gl->gles2);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        stage->stepWorld();
        engine::Director::instance().mainLoop(kFrame);
    }
    bench::RecordingRenderer recorder(*gl->gles2);
    bench::RecordedFrame frame;
    double gameSeconds = 0, replaySeconds = 0;
    int fewest = 1 << 30, most = 0;
    bool pixelsChecked = false;
    for (auto _ : state) {
        stage->stepWorld();
        const auto gameStart = std::chrono::steady_clock::now();
        engine::Director::instance().mainLoop(kFrame);
        glFinish();
        const double game = SecondsSince(gameStart);
        const int calls = gl->gles2->drawCallsLastFrame();
        std::vector<std::uint8_t> gamePixels;
        if (!pixelsChecked) gamePixels = GLStage::ReadPixels();

        frame.draws.clear();
        recorder.record(&frame);
        RedrawScene(recorder);
        recorder.record(nullptr);
        glFinish();
        if (frame.draws.size() != static_cast<std::size_t>(calls)) {
            state.SkipWithError("the recorder did not keep the frame's draw calls");
            break;
        }

        gl->gl.Use(gl->replayContext);
        const auto replayStart = std::chrono::steady_clock::now();
        gl->replay->Draw(frame);
        const double replayed = SecondsSince(replayStart);
        if (!pixelsChecked) {
            pixelsChecked = true;
            if (GLStage::ReadPixels() != gamePixels) {
                gl->gl.Use();
                state.SkipWithError("the replay does not draw what the game drew");
                break;
            }
        }
        gl->gl.Use();
        state.SetIterationTime(game);
        gameSeconds += game;
        replaySeconds += replayed;
        fewest = std::min(fewest, calls);
        most = std::max(most, calls);
    }
    stage->use(stage->headless.renderer);
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel("level " + stage->level.name());
    state.counters["game_ms"] = 1e3 * gameSeconds / frames;
    state.counters["replay_ms"] = 1e3 * replaySeconds / frames;
    state.counters["game_per_replay"] = replaySeconds > 0 ? gameSeconds / replaySeconds : 0;
    state.counters["draw_calls_min"] = fewest;
    state.counters["draw_calls_max"] = most;
}

void BM_PlayFrame_HeaviestLevel_GLES2_Unbatched(benchmark::State& state) {
    GLStage* gl = glStage();
    if (!gl->gles2) {
        state.SkipWithError(gl->gl.error().c_str());
        return;
    }
    bench::UnbatchedRenderer unbatched(*gl->gles2);
    RunFrames(state, unbatched);
}

// Median with its spread: the smallest and largest repetition next to the mean and deviation.
void Spread(benchmark::internal::Benchmark* b, int repetitions) {
    b->Unit(benchmark::kMicrosecond)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Apply(AddSpread);
}

BENCHMARK(BM_PlayFrame_HeaviestLevel_NullRenderer)->Apply([](auto* b) { Spread(b, 15); });
// The GLES2 frame with its bare replay on the same frames; the unbatched frame only for its
// counts. Wall time: the driver's own threads rasterise while a frame is waited for.
BENCHMARK(BM_PlayFrame_HeaviestLevel_GLES2)->Apply([](auto* b) { Spread(b->UseManualTime(), 15); });
BENCHMARK(BM_PlayFrame_HeaviestLevel_GLES2_Unbatched)->Apply([](auto* b) { Spread(b, 3); });

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    stage = std::make_unique<PlayStage>();
    benchmark::RunSpecifiedBenchmarks();
    stage.reset();
    benchmark::Shutdown();
    return 0;
}
