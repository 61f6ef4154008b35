#pragma once

#include "core/GameState.h"

namespace levelcheck {

// The narrowest three-star window (degrees, with the timing slack) a level of each chapter may
// have: the first chapter forgives most. A made level's difficulty is the hardest chapter whose
// floor its window reaches.
inline constexpr double kThreeStarFloor[core::kChapterCount] = {2.0, 1.2, 0.8, 0.5};

}  // namespace levelcheck
