// Writes a save with every level of every chapter open, through the game's own save code, into
// the folder given. The browser benchmark plays the heaviest level with it; run with node:
//   node --no-experimental-fetch build-web/bench/opened-save.js DIR
#include <cstdio>
#include <string>

#include "app/Globals.h"
#include "engine/platform/FileUtils.h"
#include "progress/levels/LevelCatalogue.h"
#include "progress/save/CMySaveV2.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: opened-save DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.back() != '/') dir += '/';
    engine::FileUtils::instance().setWritablePath(dir);

    CMySave& record = EX_SaveRecord();
    constexpr int kLastChapter = EX_ChapterCount - 1;  // kept in the version-2 part of the save
    for (int level = 0; level < EX_LevelsPerChapter; ++level) {
        for (int chapter = 0; chapter < kLastChapter; ++chapter) record.SAVE_SetOnOrOffLevel(chapter, level, 1);
        EX_SaveClass->SAVE_SetOnOrOffLevel_4(level, 1);
    }
    EX_SaveClass->SAVE_Save_V2(true);
    return 0;
}
