// morva_assetgen: draws every picture and synthesises every sound of the game into one folder.
//   morva_assetgen OUTPUT_DIR [--threads N]
// One thread by default: a run takes a few seconds, and cairo's internal pools use atomics that
// ThreadSanitizer cannot see, so the build step stays clean under it. More threads give the same
// bytes, faster.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/Jobs.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: morva_assetgen OUTPUT_DIR [--threads N]\n");
    return 2;
}

// Runs every job on `threads` workers; returns the first failure's message, or empty.
std::string RunAll(const assetgen::JobList& jobs, const std::filesystem::path& dir, int threads) {
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run(dir);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failureLock);
                if (failure.empty()) failure = jobs[i].name + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return failure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::filesystem::path dir = argv[1];
    int threads = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
            if (threads < 1) return Usage();
        } else {
            return Usage();
        }
    }

    assetgen::JobList jobs;
    assetgen::AddSounds(jobs);  // the longest jobs first, so the workers finish together
    assetgen::AddBackdropPictures(jobs);
    assetgen::AddObjectPictures(jobs);
    assetgen::AddHudPictures(jobs);
    assetgen::AddMenuPictures(jobs);
    assetgen::AddShopPictures(jobs);
    assetgen::AddDigitPictures(jobs);
    assetgen::AddParticlePictures(jobs);
    assetgen::AddComfortPictures(jobs);
    assetgen::AddTurnPicture(jobs);
    assetgen::AddWebIcons(jobs);

    try {
        std::filesystem::create_directories(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morva_assetgen: cannot create %s: %s\n", dir.string().c_str(), e.what());
        return 1;
    }
    std::string failure = RunAll(jobs, dir, threads);
    if (failure.empty()) {
        try {
            assetgen::WriteContactSheet(dir);
        } catch (const std::exception& e) {
            failure = std::string("contact sheet: ") + e.what();
        }
    }
    // Hand back the font caches, so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    if (!failure.empty()) {
        std::fprintf(stderr, "morva_assetgen: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
