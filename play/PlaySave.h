#pragma once

#include "progress/save/LevelWin.h"

// What the play scene reads from and writes into the save object (EX_SaveClass).
namespace play {
int SaveProps();
int SaveCoins();
int SaveCannonTag();
int SaveBestScore(int chapter, int level);
// A won level: a better best score with its stars, the coins earned, the next level opened.
SaveLevelWinResult RecordWin(int chapter, int level, int score, int stars, int coinsEarned);
}  // namespace play
