#include "play/PlaySave.h"

#include <cstdint>

#include "core/GameState.h"
#include "progress/save/SaveGame.h"

namespace play {

namespace {
CMySave* Save() { return &EX_SaveRecord(); }
}  // namespace

int SaveProps() { return Save()->SAVE_GetManipulation(); }
int SaveCoins() { return Save()->SAVE_GetMoney(); }
int SaveCannonTag() { return Save()->SAVE_GetCannonTag(); }
int SaveBestScore(int chapter, int level) { return Save()->SAVE_GetScoresLevel(chapter, level); }

SaveLevelWinResult RecordWin(int chapter, int level, int score, int stars, int coinsEarned) {
    return SAVE_RecordLevelWin(*Save(), chapter, level, score, static_cast<std::uint8_t>(stars), coinsEarned);
}

}  // namespace play
