#pragma once

#include <vector>

#include "levels/LevelRecord.h"

// The game's levels: 4 chapters of 20, addressed from 0.
inline constexpr int EX_ChapterCount = 4;
inline constexpr int EX_LevelsPerChapter = 20;

// One row of a chapter's list: the level's index within the chapter and its data.
struct STLevelEntry {
    int level;
    STLevelData data;
};

// The level at (chapter, level), or null for an address outside the catalogue.
const STLevelData* EX_FindLevel(int chapter, int level);

// The rows of each chapter, one file per chapter.
const std::vector<STLevelEntry>& EX_Chapter0Levels();
const std::vector<STLevelEntry>& EX_Chapter1Levels();
const std::vector<STLevelEntry>& EX_Chapter2Levels();
const std::vector<STLevelEntry>& EX_Chapter3Levels();
