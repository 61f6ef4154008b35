#include "levels/LevelCatalogue.h"

#include "progress/save/SaveRecords.h"

// The save file keeps its own layout numbers; it must hold a record for every level there is.
static_assert(kSaveChapterCount == core::kChapterCount && kSaveLevelsPerChapter == core::kLevelsPerChapter);
static_assert(kSaveV2Chapter == core::kChapterCount - 1);

namespace {
const std::vector<LevelEntry>& ChapterLevels(int chapter) {
    switch (chapter) {
        case 0: return levels::Chapter0Levels();
        case 1: return levels::Chapter1Levels();
        case 2: return levels::Chapter2Levels();
        default: return levels::Chapter3Levels();
    }
}
}  // namespace

const LevelData* levels::FindLevel(int chapter, int level) {
    if (chapter < 0 || chapter >= core::kChapterCount || level < 0 || level >= core::kLevelsPerChapter)
        return nullptr;
    for (const LevelEntry& entry : ChapterLevels(chapter))
        if (entry.level == level) return &entry.data;
    return nullptr;
}
