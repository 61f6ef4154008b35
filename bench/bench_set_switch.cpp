// What a picture-set switch costs the frames it runs in: the main menu's pictures (as the menu
// holds them at its first frame) loaded at one set, then moved to another the way a resize across
// a threshold moves them, on a GLES2 context (Mesa, surfaceless). Each frame of the switch is
// timed whole, as the menu's frame would be: one advance of the switch, every held picture drawn
// at its size in design units, and the wait for GL to finish it (the window's swap waits so).
// Between frames the loop waits out the rest of a frame at 60 Hz, so the work on other threads
// runs beside them.
//
//   BM_SetSwitch/FROM/TO/WAY   WAY 1: the textures are made on a worker thread through a context
//                              shared with the drawing one (the desktop's way); 0: on the drawing
//                              thread, a few rows a frame (the browser's way, which has no shared
//                              contexts).
//                              counters: longest_ms (the worst frame of the switch, against the
//                              16.7 ms of a frame at 60 Hz), advance_ms (the most the switch added
//                              to a frame on the drawing thread), frames (how many the switch
//                              took), steady_ms (the peer: the worst of as many frames of the same
//                              pictures right after, with nothing switching), context_ms (WAY 1:
//                              making the upload context, which the switch's first frame does, as
//                              a run's first switch does in the game; that frame is one of those
//                              longest_ms covers).
#include <benchmark/benchmark.h>

#include <EGL/egl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Spread.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "bench/SurfacelessGL.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureUploader.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);

// The pictures the main menu holds at its first frame.
const char* const kMenuPictures[] = {art::kFileHudAtlas,    art::kFileLight,          art::kFileBackdropAtlas,
                                     art::kFileMenuAtlas,   art::kFileMenuBackground, art::kFileMenuTitle};

// The worker's side of the shared context: current without a surface on whichever thread uploads.
class SharedUploadContext : public engine::UploadContext {
public:
    SharedUploadContext(bench::SurfacelessGL& gl, EGLContext context) : gl_(gl), context_(context) {}
    bool makeCurrent() override { return gl_.UseWithoutSurface(context_); }
    void release() override { gl_.UseWithoutSurface(EGL_NO_CONTEXT); }

private:
    bench::SurfacelessGL& gl_;
    EGLContext context_;
};

// The frame of the menu: every held picture over the whole design area.
void DrawFrame(engine::GLES2Renderer& renderer, engine::TextureCache& cache) {
    renderer.beginFrame();
    for (const char* file : kMenuPictures) {
        if (engine::Texture* texture = cache.textureForKey(file)) {
            // At its size in design units, as a sprite shows it.
            const engine::Size units = texture->contentSize();
            const engine::Quad quad = engine::TexturedQuad(engine::Affine::identity(), 0, units.width, units.height, 0, 1,
                                                           0, 1, {255, 255, 255, 255});
            renderer.drawQuads(*texture, {&quad, 1}, engine::BlendMode::Alpha);
        }
    }
    renderer.endFrame();
    glFinish();
}

void BM_SetSwitch(benchmark::State& state) {
    const int from = int(state.range(0)), to = int(state.range(1));
    const bool aside = state.range(2) != 0;
    bench::SurfacelessGL gl(960, 540);
    if (!gl.ok()) {
        state.SkipWithError(("no GLES2 context: " + gl.error()).c_str());
        return;
    }
    // A new uploader each repetition, so that each one's switch makes its context.
    std::shared_ptr<engine::TextureUploader> uploader;
    if (aside) {
        uploader = std::make_shared<engine::TextureUploader>([&gl]() -> std::unique_ptr<engine::UploadContext> {
            const EGLContext shared = gl.MakeSharedContext();
            if (shared == EGL_NO_CONTEXT) return nullptr;
            return std::make_unique<SharedUploadContext>(gl, shared);
        });
    }
    engine::GLES2Renderer renderer;
    engine::Renderer::setCurrent(&renderer);
    engine::FileUtils::instance().setAssetsPath(std::string(MORVA_ASSETS_DIR) + "/");
    engine::TextureCache& cache = engine::TextureCache::instance();
    SetImageUnscramble(true, kImageKey);
    cache.setImageBytesHook(UnscrambleImageData);
    cache.setTextureUploader(uploader);
    double longest = 0, longestAdvance = 0, steady = 0, makingContext = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cache.removeAllTextures();
        cache.usePictureSet(from);
        for (const char* file : kMenuPictures) cache.addImage(file);
        DrawFrame(renderer, cache);
        state.ResumeTiming();
        longest = 0;
        frames = 0;
        for (bool more = true; more; ++frames) {
            const auto start = Clock::now();
            if (frames == 0) {
                cache.requestPictureSet(to);
                makingContext = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (uploader && !uploader->hasContext()) state.SkipWithError("no shared GLES2 context");
            }
            more = cache.advancePictureSetSwitch();
            const auto advanced = Clock::now();
            DrawFrame(renderer, cache);
            const auto took = Clock::now() - start;
            longestAdvance =
                std::max(longestAdvance, std::chrono::duration<double, std::milli>(advanced - start).count());
            longest = std::max(longest, std::chrono::duration<double, std::milli>(took).count());
            if (took < kFrame) std::this_thread::sleep_for(kFrame - took);
        }
        // The peer: as many frames again of the same pictures, with nothing switching.
        steady = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = Clock::now();
            DrawFrame(renderer, cache);
            const auto took = Clock::now() - start;
            steady = std::max(steady, std::chrono::duration<double, std::milli>(took).count());
            if (took < kFrame) std::this_thread::sleep_for(kFrame - took);
        }
    }
    for (const char* file : kMenuPictures)
        if (cache.textureForKey(file)->texelScale() != to) state.SkipWithError("a picture did not reach the set");
    cache.removeAllTextures();
    cache.setTextureUploader(nullptr);
    cache.usePictureSet(1);
    engine::Renderer::setCurrent(nullptr);
    uploader.reset();
    state.counters["longest_ms"] = longest;
    state.counters["frames"] = frames;
    state.counters["advance_ms"] = longestAdvance;
    state.counters["steady_ms"] = steady;
    if (aside) state.counters["context_ms"] = makingContext;
}

void SetPairs(benchmark::internal::Benchmark* b) {
    constexpr int kPairs[][2] = {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}};
    for (int way : {0, 1})
        for (const auto& pair : kPairs) b->Args({pair[0], pair[1], way});
}

BENCHMARK(BM_SetSwitch)
    ->Apply(SetPairs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

}  // namespace

BENCHMARK_MAIN();
