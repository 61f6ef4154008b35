// Writes a save with every level of every chapter open, through the game's own save code, into
// the folder given. The browser benchmark plays the heaviest level with it; run with node:
//   node --no-experimental-fetch build-web/bench/opened-save.js DIR
#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "engine/platform/FileUtils.h"
#include "levels/LevelCatalogue.h"
#include "progress/save/SaveGame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: opened-save DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.back() != '/') dir += '/';
    engine::FileUtils::instance().setWritablePath(dir);

    SaveGame& save = core::Save();
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter)
        for (int level = 0; level < core::kLevelsPerChapter; ++level) save.SetLevelOpen(chapter, level, 1);
    save.Write(true);
    return 0;
}
