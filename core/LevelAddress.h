#pragma once

#include "core/GameState.h"

namespace core {

// Where a level stands in the game's catalogue: its chapter and its place in the chapter, both
// from 0. The save keeps its progress under this address.
struct LevelAddress {
    int chapter = 0;
    int level = 0;

    friend bool operator==(const LevelAddress&, const LevelAddress&) = default;

    // One number per level, chapter by chapter.
    int Key() const { return chapter * kLevelsPerChapter + level; }
    bool IsLastOfChapter() const { return level == kLevelsPerChapter - 1; }
    bool IsLastOfGame() const { return IsLastOfChapter() && chapter == kChapterCount - 1; }
};

}  // namespace core
