#pragma once

#include <array>

// What each chapter's levels hold, as a guide for authoring them (counts per level; level
// indices 0-based). "From"/"to" bound the levels where a kind of object appears at all.
struct CountRange {
    int min;
    int max;
};

struct LevelSpan {
    int from;  // -1: the kind does not appear in the chapter
    int to;
};

struct ChapterGuide {
    int chapter;
    CountRange planets;             // species 0
    LevelSpan repellingLevels;      // species 1
    int maxRepelling;
    LevelSpan blackHoleLevels;      // species 7
    int maxBlackHoles;
    CountRange protectedObjects;    // species 6
    LevelSpan teleporterLevels;
    int maxTeleporters;
    LevelSpan weaponLevels;
    int maxWeapons;
    LevelSpan orbitLevels;          // orbiting planets or targets
    int maxOrbits;
    const char* notes;
};

namespace levels {

inline constexpr LevelSpan kNowhere{-1, -1};
inline constexpr LevelSpan kAnyLevel{0, 19};

inline constexpr std::array<ChapterGuide, 4> kChapterGuideTable{{
    {0, {0, 6}, {9, 11}, 1, {13, 15}, 1, {0, 3}, kNowhere, 0, kNowhere, 0, {19, 19}, 3,
     "repelling planets in levels 9..11, black holes in 13..15, orbiting planets only in level 19"},
    {1, {1, 4}, {8, 8}, 1, {7, 17}, 1, {1, 3}, {0, 16}, 1, {4, 15}, 1, {8, 19}, 9,
     "a repelling planet in level 8; black holes in levels 7 and 17; teleporters in levels 0, 1, 11 "
     "and 16; weapons in levels 4, 5, 9, 11 and 15; orbiting planets or targets from level 8 on"},
    {2, {1, 7}, {6, 19}, 1, kAnyLevel, 4, {1, 3}, kAnyLevel, 3, kAnyLevel, 1, kAnyLevel, 8,
     "repelling planets in levels 6 and 19; up to 4 black holes (level 10); up to 3 teleporters "
     "(level 12); up to 8 orbits in a level"},
    {3, {1, 4}, kAnyLevel, 4, kAnyLevel, 7, {1, 3}, kAnyLevel, 10, kAnyLevel, 1, kAnyLevel, 9,
     "up to 4 repelling planets (level 6), 7 black holes (level 10), 10 teleporters (level 16) and "
     "9 orbits in a level"},
}};

}  // namespace levels
