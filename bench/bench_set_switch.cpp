// What a picture-set switch costs the frames it runs in: the main menu's pictures (as the menu
// holds them at its first frame) loaded at one set, then moved to another the way a resize across
// a threshold moves them, one advance a frame, on a GLES2 context (Mesa, surfaceless). Each
// advance is what the switch adds to a frame on the main thread: reading a file, and putting the
// picture decoded meanwhile on another thread into its texture and GL. Between advances the loop
// waits a frame's time, as the game's frames would, so the decoding runs beside them.
//
//   BM_SetSwitch/FROM/TO   counters: longest_ms (the worst frame's added time, against the
//                          16.7 ms of a frame at 60 Hz), frames (how many the switch took).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

namespace {

using Clock = std::chrono::steady_clock;

// The pictures the main menu holds at its first frame.
const char* const kMenuPictures[] = {art::kFileHudAtlas,    art::kFileLight,          art::kFileBackdropAtlas,
                                     art::kFileMenuAtlas,   art::kFileMenuBackground, art::kFileMenuTitle};

void BM_SetSwitch(benchmark::State& state) {
    const int from = int(state.range(0)), to = int(state.range(1));
    bench::SurfacelessGL gl(960, 540);
    if (!gl.ok()) {
        state.SkipWithError(("no GLES2 context: " + gl.error()).c_str());
        return;
    }
    engine::GLES2Renderer renderer;
    engine::Renderer::setCurrent(&renderer);
    engine::FileUtils::instance().setAssetsPath(std::string(MORVA_ASSETS_DIR) + "/");
    engine::TextureCache& cache = engine::TextureCache::instance();
    SetImageUnscramble(true, kImageKey);
    cache.setImageBytesHook(UnscrambleImageData);
    double longest = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cache.removeAllTextures();
        cache.usePictureSet(from);
        for (const char* file : kMenuPictures) cache.addImage(file);
        state.ResumeTiming();
        cache.requestPictureSet(to);
        longest = 0;
        frames = 0;
        for (bool more = true; more; ++frames) {
            const auto start = Clock::now();
            more = cache.advancePictureSetSwitch();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
    for (const char* file : kMenuPictures)
        if (cache.textureForKey(file)->texelScale() != to) state.SkipWithError("a picture did not reach the set");
    cache.removeAllTextures();
    cache.usePictureSet(1);
    engine::Renderer::setCurrent(nullptr);
    state.counters["longest_ms"] = longest;
    state.counters["frames"] = frames;
}

BENCHMARK(BM_SetSwitch)
    ->Args({1, 2})
    ->Args({2, 1})
    ->Args({1, 3})
    ->Args({2, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Apply(AddSpread);

}  // namespace

BENCHMARK_MAIN();
