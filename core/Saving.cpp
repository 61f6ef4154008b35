#include "core/Saving.h"

#include "core/GameState.h"
#include "core/SettingsInForce.h"
#include "progress/save/SaveGame.h"

namespace core {

namespace {

void Report(const std::optional<SaveFileWrite>& write) {
    if (!write) return;
    SaveStatus& status = Game().saveStatus;
    if (write->written) status.ReportWriteSuccess(SavedFile::Progress);
    else status.ReportWriteFailure(SavedFile::Progress, write->failure);
}

}  // namespace

void ReadSave() {
    GameState& game = Game();
    game.save->Read();
    if (game.save->IsUnreadable())
        game.saveStatus.ReportUnreadable(SavedFile::Progress, SaveGame::UnreadableReason(), game.save->KeptIn());
    Report(SaveGame::TakeOwnWrite());  // the carry-over or the defaults of a first start
}

void WriteSave() {
    GameState& game = Game();
    if (!game.save) return;
    // A write the save made on its own since (after a failed check) is superseded by this one.
    SaveGame::TakeOwnWrite();
    Report(game.save->Write(false));
    // Settings that could not be written when they changed are tried again with the progress.
    if (game.saveStatus.IsFailing(SavedFile::Settings) && !game.saveStatus.IsUnreadable(SavedFile::Settings))
        RememberSettings();
}

}  // namespace core
