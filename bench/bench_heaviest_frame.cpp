// One frame of the play scene on the catalogue's heaviest level with a shot in flight: message
// drain, updates, actions, particles, visit and draw. With the null renderer (geometry not kept)
// it should cost at most 10 µs. The same frame is drawn with the GLES2 renderer (Mesa, no window),
// waited for as the game's window waits (glFinish), against its peer: the same frames' draw calls
// recorded and replayed by bare GL (bench/GLReplay.h), which must give the same pixels. Once more
// with every quad sent on its own, to show what batching saves.
//
// The world is stepped between the measured frames, outside the timing, so the figures do not
// depend on the logic thread's timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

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
    PlayStage() : level(bench::FindHeaviestLevel()) {
        // Only the counts of the calls are read here, not their geometry.
        headless.renderer.setRecordGeometry(false);
        if (!headless.Start(MORVA_ASSETS_DIR, std::filesystem::temp_directory_path().string())) return;
        core::Game().chapter = level.chapter;
        core::Game().level = level.level;
        game = headless.EnterPlayScene();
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

// Frames recorded for the bare replay: a whole cycle of shots (one every kTicksPerShot ticks).
constexpr int kRecordedFrames = kTicksPerShot;

// The GLES2 renderer and its unbatched twin share one context, made when first needed; the bare
// replay draws in a second one that shares its textures.
struct GLStage {
    GLStage() : gl(960, 540) {
        if (!gl.ok()) return;
        gles2 = std::make_unique<engine::GLES2Renderer>();
        replayContext = gl.MakeSharedContext();
        if (replayContext == EGL_NO_CONTEXT) return;
        RecordFrames();
    }

    // The game draws kRecordedFrames frames through the recorder; the last one is read back and
    // drawn again by the replay, which must give the same pixels.
    void RecordFrames() {
        bench::RecordingRenderer recorder(*gles2);
        stage->use(recorder);
        for (int i = 0; i < kWarmUpFrames; ++i) {
            stage->stepWorld();
            engine::Director::instance().mainLoop(kFrame);
        }
        frames.resize(kRecordedFrames);
        for (bench::RecordedFrame& frame : frames) {
            stage->stepWorld();
            recorder.record(&frame);
            engine::Director::instance().mainLoop(kFrame);
            recorder.record(nullptr);
            glFinish();
            if (frame.draws.size() != static_cast<std::size_t>(recorder.drawCallsLastFrame())) callsDiffer = true;
        }
        stage->use(stage->headless.renderer);
        const std::vector<std::uint8_t> game = ReadPixels();
        gl.Use(replayContext);
        replay = std::make_unique<bench::BareReplay>();
        if (replay->ok()) {
            replay->Draw(frames.back());
            samePixels = ReadPixels() == game;
        }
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
    std::vector<bench::RecordedFrame> frames;
    std::unique_ptr<bench::BareReplay> replay;
    bool samePixels = false;
    bool callsDiffer = false;
};

GLStage* glStage() {
    static GLStage made;
    return &made;
}

void BM_PlayFrame_HeaviestLevel_GLES2(benchmark::State& state) {
    GLStage* gl = glStage();
    if (!gl->gles2) {
        state.SkipWithError(gl->gl.error().c_str());
        return;
    }
    RunFrames(state, *gl->gles2, true);
}

// The same frames' GL work alone: the recorded draw calls replayed, each frame waited for.
void BM_PlayFrame_HeaviestLevel_BareGLReplay(benchmark::State& state) {
    GLStage* gl = glStage();
    if (!gl->replay || !gl->replay->ok()) {
        state.SkipWithError("no bare replay");
        return;
    }
    if (!gl->samePixels || gl->callsDiffer) {
        state.SkipWithError("the replay does not draw what the game drew");
        return;
    }
    gl->gl.Use(gl->replayContext);
    std::size_t next = 0;
    std::size_t fewest = ~std::size_t(0), most = 0;
    for (auto _ : state) {
        const bench::RecordedFrame& frame = gl->frames[next];
        next = (next + 1) % gl->frames.size();
        gl->replay->Draw(frame);
        fewest = std::min(fewest, frame.draws.size());
        most = std::max(most, frame.draws.size());
    }
    gl->gl.Use();
    state.SetLabel("level " + stage->level.name());
    state.counters["draw_calls_min"] = static_cast<double>(fewest);
    state.counters["draw_calls_max"] = static_cast<double>(most);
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
// The GLES2 frame and its bare replay, their repetitions interleaved
// (--benchmark_enable_random_interleaving=true); the unbatched frame only for its counts.
// Wall time: the driver's own threads rasterise while the frame is waited for.
BENCHMARK(BM_PlayFrame_HeaviestLevel_GLES2)->Apply([](auto* b) { Spread(b->UseRealTime(), 15); });
BENCHMARK(BM_PlayFrame_HeaviestLevel_BareGLReplay)->Apply([](auto* b) { Spread(b->UseRealTime(), 15); });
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
