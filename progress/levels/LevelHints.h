/*
 * Holds the early levels' hints in a compile-time table and finds one by scanning for a row with
 * the same chapter and level.
 */
#pragma once

#include <array>
#include <optional>

#include "progress/levels/LevelRecord.h"

// The hint pictures of the early levels, by level address (0-based).
struct STLevelHintRow {
    int chapter;
    int level;
    STLevelHint hint;
};

// The array size has to match the rows: a size too small fails to compile, and one too large adds
// zeroed rows addressed to chapter 0, level 0.
inline constexpr std::array<STLevelHintRow, 9> EX_LevelHintTable{{
    {0, 0, {{{325, 775, 175, 120}, {685, 425}, 0, false}, STHintPicture{{231, 775, 80, 25}, {-300, -39}, -1.5f, true}}},
    {0, 1, {{{229, 741, 205, 25}, {550, 180}, 0, true}, std::nullopt}},
    {0, 2, {{{231, 775, 80, 25}, {320, 324}, 0, true}, std::nullopt}},
    {0, 5, {{{231, 775, 80, 25}, {400, 271}, 14, true}, std::nullopt}},
    {0, 7, {{{231, 806, 70, 45}, {345, 420}, 0, true}, std::nullopt}},
    {0, 9, {{{15, 898, 188, 20}, {550, 355}, 0, false}, STHintPicture{{232, 859, 80, 20}, {-90, -117}, 0, true}}},
    {0, 13, {{{9, 743, 175, 20}, {720, 340}, 0, false}, std::nullopt}},
    {1, 0, {{{13, 847, 182, 20}, {465, 190}, 0, false}, std::nullopt}},
    {1, 4, {{{11, 793, 96, 20}, {426, 320}, 0, false}, std::nullopt}},
}};

// The hint of a level, if it has one.
constexpr std::optional<STLevelHint> EX_FindLevelHint(int chapter, int level) {
    for (const STLevelHintRow& row : EX_LevelHintTable)
        if (row.chapter == chapter && row.level == level) return row.hint;
    // For example, (0, 2) finds the third row, while (0, 3) matches none and ends here.
    return std::nullopt;
}
