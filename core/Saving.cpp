#include "core/Saving.h"

#include "core/GameState.h"
#include "progress/save/SaveGame.h"

namespace core {

void ReadSave() {
    GameState& game = Game();
    game.save->Read();
    if (game.save->IsUnreadable()) game.saveStatus.ReportUnreadable(SavedFile::Progress, SaveGame::UnreadableReason(), {});
}

void WriteSave() {
    GameState& game = Game();
    if (game.save) game.save->Write(false);
}

}  // namespace core
