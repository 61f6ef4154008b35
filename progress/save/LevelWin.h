#pragma once

class SaveGame;

#include <cstdint>

// What a won level changed in the save.
struct LevelWinResult {
    bool isNewRecord;      // the score beat the stored best and replaced it
    std::int32_t coins;    // the coin total after the reward
};

namespace progress {

// The rules of a win, in the order the level summary applies them: the best score and its stars
// are replaced only by a strictly higher score (so stars never go down), the coins earned are added,
// and the next level is opened. Losing a level changes nothing and does not come here.
LevelWinResult RecordLevelWin(SaveGame& save, const int& chapter, const int& level, std::int32_t score,
                                       std::uint8_t stars, std::int32_t coinsEarned);

}  // namespace progress
