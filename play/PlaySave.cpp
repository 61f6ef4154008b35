/*
 * Connects the play scene to the one save object behind core::Save(): four functions read a value
 * from it, and RecordWin changes it and writes it out.
 */
#include "play/PlaySave.h"

#include <cstdint>

#include "core/GameState.h"
#include "core/Saving.h"
#include "progress/save/SaveGame.h"

namespace play {

namespace {
SaveGame* Save() { return &core::Save(); }
}  // namespace

int SaveProps() { return Save()->GetProps(); }
int SaveCoins() { return Save()->GetCoins(); }
int SaveCannonTag() { return Save()->GetCannon(); }
int SaveBestScore(core::LevelAddress at) { return Save()->GetBestScore(at.chapter, at.level); }

LevelWinResult RecordWin(core::LevelAddress at, int score, int stars, int coinsEarned) {
    const LevelWinResult win = progress::RecordLevelWin(*Save(), at.chapter, at.level, score,
                                                        static_cast<std::uint8_t>(stars), coinsEarned);
    // Comes after the record is updated in memory; the other way round would store the state
    // before the win.
    core::WriteSave();
    return win;
}

}  // namespace play
