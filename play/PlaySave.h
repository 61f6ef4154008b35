#pragma once

#include "progress/save/LevelWin.h"
#include "core/LevelAddress.h"

// What the play scene reads from and writes into the save object (core::Game().save).
namespace play {
int SaveProps();
int SaveCoins();
int SaveCannonTag();
int SaveBestScore(core::LevelAddress at);
// A won level of the catalogue: a better best score with its stars, the coins earned, the next
// level opened; the save is written at once (a save point).
LevelWinResult RecordWin(core::LevelAddress at, int score, int stars, int coinsEarned);
}  // namespace play
