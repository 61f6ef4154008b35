// morva_assetgen: draws every picture and synthesises every sound of the game into one folder,
// each picture once per picture set (engine/render/PictureSet.h).
//   morva_assetgen OUTPUT_DIR [--threads N]
//   morva_assetgen --check ASSETS_DIR     checks every picture set written before, draws nothing
// One thread by default: a run takes a few seconds, and cairo's internal pools use atomics that
// ThreadSanitizer cannot see, so the build step stays clean under it. More threads give the same
// bytes, faster.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PictureSet.h"
#include "tools/assetgen/Jobs.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: morva_assetgen OUTPUT_DIR [--threads N]\n       morva_assetgen --check ASSETS_DIR\n");
    return 2;
}

// A job bound to its output.
struct Task {
    const assetgen::Job* job;
    assetgen::Output out;
};

// The jobs whose files have no sets (the sounds; a picture the game itself never loads) once, then
// every picture job once per set, densest first: the longest jobs first, so the workers finish
// together.
std::vector<Task> Tasks(const assetgen::JobList& once, const assetgen::JobList& pictures,
                        const std::filesystem::path& dir) {
    std::vector<Task> tasks;
    for (const assetgen::Job& job : once) tasks.push_back({&job, {dir, 1}});
    for (auto set = std::rbegin(engine::kPictureSetScales); set != std::rend(engine::kPictureSetScales); ++set)
        for (const assetgen::Job& job : pictures) tasks.push_back({&job, {dir / engine::PictureSetFolder(*set), *set}});
    return tasks;
}

// Runs every task on `threads` workers; returns the first failure's message, or empty.
std::string RunAll(const std::vector<Task>& tasks, int threads) {
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            try {
                tasks[i].job->run(tasks[i].out);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failureLock);
                if (failure.empty())
                    failure = tasks[i].job->name + " (" + std::to_string(tasks[i].out.scale) + "x): " + e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return failure;
}

// Hands back the font caches, so leak checkers see a clean exit; prints a failure.
int Finish(const std::string& failure) {
    cairo_debug_reset_static_data();
    FcFini();
    if (failure.empty()) return 0;
    std::fprintf(stderr, "morva_assetgen: %s\n", failure.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (std::string(argv[1]) == "--check") return argc == 3 ? Finish(assetgen::CheckPictureSets(argv[2])) : Usage();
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

    assetgen::JobList once, pictures;
    assetgen::AddSounds(once);
    assetgen::AddTurnPicture(once);  // page pictures: the game never loads them, so no sets
    assetgen::AddWebIcons(once);
    assetgen::AddBackdropPictures(pictures);
    assetgen::AddObjectPictures(pictures);
    assetgen::AddHudPictures(pictures);
    assetgen::AddMenuPictures(pictures);
    assetgen::AddShopPictures(pictures);
    assetgen::AddDigitPictures(pictures);
    assetgen::AddTextFontPicture(pictures);
    assetgen::AddGuidePictures(pictures);
    assetgen::AddParticlePictures(pictures);
    assetgen::AddComfortPictures(pictures);
    assetgen::AddEditorPictures(pictures);

    try {
        std::filesystem::create_directories(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morva_assetgen: cannot create %s: %s\n", dir.string().c_str(), e.what());
        return 1;
    }
    std::string failure = RunAll(Tasks(once, pictures, dir), threads);
    if (failure.empty()) failure = assetgen::CheckPictureSets(dir);
    if (failure.empty()) {
        try {
            assetgen::WriteContactSheet(dir);
        } catch (const std::exception& e) {
            failure = std::string("contact sheet: ") + e.what();
        }
    }
    return Finish(failure);
}
