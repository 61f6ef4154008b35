/*
 * Writes a won level into the save and reports the outcome.
 */
#include "progress/save/LevelWin.h"

#include "progress/save/SaveGame.h"

LevelWinResult progress::RecordLevelWin(SaveGame& save, const int& chapter, const int& level, std::int32_t score,
                                       std::uint8_t stars, std::int32_t coinsEarned) {
    // Compared before the best score is overwritten. An equal score is no record and keeps the old
    // stars, while coins and the next level follow either way.
    const bool isNewRecord = save.GetBestScore(chapter, level) < score;
    if (isNewRecord) {
        save.SetBestScore(chapter, level, score);
        save.SetLevelStars(chapter, level, stars);
    }
    const std::int32_t coins = SaveCoinsAfter(save.GetCoins(), coinsEarned);
    save.SetCoins(coins);
    save.OpenNextLevel(chapter, level);
    return {isNewRecord, coins};
}
