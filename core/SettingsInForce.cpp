#include "core/SettingsInForce.h"

#include "core/GameState.h"

namespace core {

PlayerSettings SettingsInForce() {
    const GameState& game = Game();
    return {game.effectsLevel, game.musicLevel, game.soundOn, game.fullscreen};
}

void PutSettingsInForce(const PlayerSettings& settings) {
    GameState& game = Game();
    game.effectsLevel = settings.effectsLevel;
    game.musicLevel = settings.musicLevel;
    game.soundOn = settings.soundOn;
    game.fullscreen = settings.fullscreen;
}

void ReadSettings() {
    std::string unreadable;
    PutSettingsInForce(ReadSettingsFile(&unreadable));
    if (!unreadable.empty()) Game().saveStatus.ReportUnreadable(SavedFile::Settings, unreadable, {});
}

bool RememberSettings() {
    SaveStatus& status = Game().saveStatus;
    if (status.IsUnreadable(SavedFile::Settings)) {
        // The file the player may have edited stays as it is.
        status.ReportWriteFailure(SavedFile::Settings, "the settings are not saved: their file could not be read at start");
        return false;
    }
    const SaveFileWrite write = WriteSettingsFile(SettingsInForce());
    if (write.written) status.ReportWriteSuccess(SavedFile::Settings);
    else status.ReportWriteFailure(SavedFile::Settings, write.failure);
    return write.written;
}

}  // namespace core
