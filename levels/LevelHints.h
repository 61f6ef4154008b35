#pragma once

#include <array>
#include <optional>

#include "art/HudRegions.h"
#include "levels/LevelRecord.h"

// The hint pictures of the early levels, by level address (0-based); pictures from the HUD atlas.
struct LevelHintRow {
    int chapter;
    int level;
    LevelHint hint;
};

namespace levels {

inline constexpr std::array<LevelHintRow, 9> kLevelHintTable{{
    {0, 0, {{art::kHintAimAndFire.rect, {685, 425}, 0, false}, HintPicture{art::kHintPointer.rect, {-300, -39}, -1.5f, true}}},
    {0, 1, {{art::kHintGravity.rect, {640, 440}, 0, true}, std::nullopt}},
    {0, 2, {{art::kHintPointer.rect, {320, 324}, 0, true}, std::nullopt}},
    {0, 5, {{art::kHintPointer.rect, {400, 271}, 14, true}, std::nullopt}},
    {0, 7, {{art::kHintOneShot.rect, {345, 420}, 0, true}, std::nullopt}},
    {0, 9, {{art::kHintRepel.rect, {550, 355}, 0, false}, HintPicture{art::kHintRepelPointer.rect, {-90, -117}, 0, true}}},
    {0, 13, {{art::kHintBlackHole.rect, {720, 340}, 0, false}, std::nullopt}},
    {1, 0, {{art::kHintTeleporter.rect, {465, 190}, 0, false}, std::nullopt}},
    {1, 4, {{art::kHintWeapon.rect, {426, 320}, 0, false}, std::nullopt}},
}};

// The hint of a level, if it has one.
constexpr std::optional<LevelHint> FindLevelHint(int chapter, int level) {
    for (const LevelHintRow& row : kLevelHintTable)
        if (row.chapter == chapter && row.level == level) return row.hint;
    return std::nullopt;
}

}  // namespace levels
