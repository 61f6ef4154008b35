// morva_open_save DATA_DIR: writes, through the game's own save code, a save with every level of
// every chapter open, so that a scripted run (the screenshots) can walk into any level.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/GameState.h"
#include "engine/platform/FileUtils.h"
#include "progress/save/SaveGame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morva_open_save DATA_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    engine::FileUtils::instance().setWritablePath(dir.string() + "/");
    SaveGame save;
    save.Reset(true);
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter)
        for (int level = 0; level < core::kLevelsPerChapter; ++level) save.SetLevelOpen(chapter, level, 1);
    save.Write(true);
    if (std::filesystem::is_empty(dir, error)) {
        std::fprintf(stderr, "morva_open_save: cannot write the save into %s\n", dir.string().c_str());
        return 1;
    }
    return 0;
}
