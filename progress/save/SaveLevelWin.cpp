/*
 * Applies a won level to the save: score and stars if it is a record, then the coins and the next
 * level in either case.
 */
#include "progress/save/SaveLevelWin.h"

SaveLevelWinResult SAVE_RecordLevelWin(CMySave& save, const int& chapter, const int& level, std::int32_t score,
                                       std::uint8_t stars, std::int32_t coinsEarned) {
    const bool isNewRecord = save.SAVE_GetScoresLevel(chapter, level) < score;
    // An equal score is no record, and stars are stored only together with a higher score.
    if (isNewRecord) {
        save.SAVE_SetScoresLevel(chapter, level, score);
        save.SAVE_SetStarLevel(chapter, level, stars);
    }
    const std::int32_t coins = SaveCoinsAfter(save.SAVE_GetMoney(), coinsEarned);
    save.SAVE_SetMoney(coins);
    save.SAVE_OpenLevelNext(chapter, level);
    return {isNewRecord, coins};
}
