#include "levels/LevelCatalogue.h"

#include "progress/save/SaveRecords.h"

// The save file keeps its own layout numbers; it must hold a record for every level there is.
static_assert(kSaveChapterCount == EX_ChapterCount && kSaveLevelsPerChapter == EX_LevelsPerChapter);
static_assert(kSaveV2Chapter == EX_ChapterCount - 1);

namespace {
const std::vector<STLevelEntry>& ChapterLevels(int chapter) {
    switch (chapter) {
        case 0: return EX_Chapter0Levels();
        case 1: return EX_Chapter1Levels();
        case 2: return EX_Chapter2Levels();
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
