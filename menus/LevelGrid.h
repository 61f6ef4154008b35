#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "levels/LevelCatalogue.h"

// The level select shows a chapter's 20 levels as five columns and four rows of buttons. This is
// what each button carries; LevelSelectScene turns it into sprites cut from "1U.png".

inline constexpr int kLevelsPerChapter = core::kLevelsPerChapter;
inline constexpr int kLevelColumns = 5;

// One picture on a level button, in the button sprite's own coordinates.
struct LevelMark {
    engine::Rect rect;  // in "1U.png"
    engine::Vec2 position;
    int zOrder;
};

struct LevelButtonLook {
    engine::Vec2 position;  // the button menu's centre, design units
    bool open;              // a closed level's menu takes no touches
    std::vector<LevelMark> marks;
};

// Centre of level i's button (i = 0 top left, then left to right, top to bottom).
engine::Vec2 LevelButtonPosition(int level);

// Level i's number, then a lock when closed, otherwise the star badge (from one star) and the three
// star marks, full up to `stars`.
LevelButtonLook LevelButtonLookFor(int level, bool open, int stars);
