/*
 * Finds a level's data by scanning its chapter's list for an entry with the wanted number.
 */
#include "progress/levels/LevelCatalogue.h"

namespace {
const std::vector<STLevelEntry>& ChapterLevels(int chapter) {
    switch (chapter) {
        case 0: return EX_Chapter0Levels();
        case 1: return EX_Chapter1Levels();
        case 2: return EX_Chapter2Levels();
        // Takes anything but 0 to 2, so EX_FindLevel checks the range first.
        default: return EX_Chapter3Levels();
    }
}
}  // namespace

const STLevelData* EX_FindLevel(int chapter, int level) {
    if (chapter < 0 || chapter >= EX_ChapterCount || level < 0 || level >= EX_LevelsPerChapter)
        return nullptr;
    for (const STLevelEntry& entry : ChapterLevels(chapter))
        if (entry.level == level) return &entry.data;
    return nullptr;
}
