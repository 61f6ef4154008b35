#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "levels/file/LevelFile.h"

// The rules a level must keep before it is worth proving, checked on the level as it is edited:
// the values a level file may hold (levels/file/LevelLimits.h), three targets, and the level
// checker's rules of fairness and readability (editor/rules).

struct RuleBreak {
    std::string text;
    // The rows of the level's object list that break it; empty when the level as a whole does.
    std::vector<std::size_t> objects;
};

namespace editor {

// Every level is won by destroying exactly this many targets.
inline constexpr int kTargetsPerLevel = 3;

std::vector<RuleBreak> CheckRules(const LevelFile& file);

// Whether any of `breaks` names the row `object`.
bool Breaks(const std::vector<RuleBreak>& breaks, std::size_t object);

}  // namespace editor
