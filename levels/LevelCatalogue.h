#pragma once

#include <vector>

#include "core/GameState.h"
#include "levels/LevelRecord.h"

// The game's levels: core::kChapterCount chapters of core::kLevelsPerChapter, addressed from 0.

// One row of a chapter's list: the level's index within the chapter and its data.
struct LevelEntry {
    int level;
    LevelData data;
};

namespace levels {

// The level at (chapter, level), or null for an address outside the catalogue.
const LevelData* FindLevel(int chapter, int level);

// The rows of each chapter, one file per chapter.
const std::vector<LevelEntry>& Chapter0Levels();
const std::vector<LevelEntry>& Chapter1Levels();
const std::vector<LevelEntry>& Chapter2Levels();
const std::vector<LevelEntry>& Chapter3Levels();

}  // namespace levels
