// One frame of a busy stage: 2,000 sprites in 10 batches and 5 particle systems of 100
// particles, updated, visited and drawn through the null renderer. The draw calls must be one
// per batch and one per system (15), however many sprites there are.
#include <benchmark/benchmark.h>

#include "bench/Spread.h"

#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

namespace {

constexpr int kBatches = 10;
constexpr int kSpritesPerBatch = 200;
constexpr int kSystems = 5;
constexpr int kParticlesPerSystem = 100;
constexpr float kFrame = 1.0f / 60;

// The caller receives the `new` reference and must release it, as the benchmark does at its end.
// The pixels are four bytes each, all 255; size 256 gives 262,144 bytes.
Texture* solidTexture(const char* key, int size) {
    return new Texture(key, size, size, std::vector<std::uint8_t>(std::size_t(size * size * 4), 255));
}

// Google Benchmark may call this several times, so each call builds its own scene and clears the
// shared director both before and after.
void BM_EngineFrame(benchmark::State& state) {
    Director& director = Director::instance();
    director.reset();
    NullRenderer renderer;
    // Only the draw-call count is read below.
    renderer.setRecordGeometry(false);
    director.setRenderer(&renderer);

    Texture* atlas = solidTexture("atlas", 256);
    Texture* spark = solidTexture("spark", 16);
    Scene* scene = Scene::create();
    for (int b = 0; b < kBatches; ++b) {
        SpriteBatch* batch = SpriteBatch::createWithTexture(atlas, kSpritesPerBatch);
        for (int i = 0; i < kSpritesPerBatch; ++i) {
            // Cycles through eight 32-wide cells in the atlas's top row, x from 0 to 224, so they
            // all fit in its 256 pixels.
            Sprite* s = Sprite::createWithTexture(atlas, {float(i % 8) * 32, 0, 32, 32});
            // Scattered but repeatable: sprite 199 of batch 9 lands at (643, 386) in every run.
            s->setPosition(float((i * 37) % 960), float((i * 53 + b * 11) % 540));
            s->setRotation(float(i % 360));
            // Three interleaved z orders, so child order differs from insertion order.
            batch->addChild(s, i % 3);
        }
        scene->addChild(batch, b);
    }
    for (int p = 0; p < kSystems; ++p) {
        ParticleSystem* system = ParticleSystem::create(kParticlesPerSystem);
        system->setTexture(spark);
        system->setEmissionRate(1000);
        system->setLife(100);  // the pool stays full for the whole run
        system->setAngleVar(360);
        system->setSpeed(20);
        system->setGravity({0, -5});
        system->setPosition(float(100 + p * 180), 270);
        system->setBlendAdditive(true);
        // Fixed seeds keep the particles alike between runs.
        system->setRandomSeed(std::uint32_t(p));
        scene->addChild(system, 20);
    }
    director.runWithScene(scene);
    // At 1000 particles a second, a 1/60 s frame emits about 16.7, so 100 take about six frames;
    // ten leave a margin.
    for (int i = 0; i < 10; ++i) director.mainLoop(kFrame);  // fill the particle pools

    for (auto _ : state) director.mainLoop(kFrame);

    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.counters["sprites"] = kBatches * kSpritesPerBatch;
    state.counters["particles"] = kSystems * kParticlesPerSystem;
    // Checks only the last frame drawn, against 10 + 5 = 15.
    if (renderer.drawCallsLastFrame() != kBatches + kSystems)
        state.SkipWithError("draw calls are not one per batch and per particle system");

    director.reset();
    // The renderer is a local, so the director must let go of it before this function returns.
    director.setRenderer(nullptr);
    atlas->release();
    spark->release();
}

}  // namespace

BENCHMARK(BM_EngineFrame)
    ->Unit(benchmark::kMillisecond)->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

BENCHMARK_MAIN();
