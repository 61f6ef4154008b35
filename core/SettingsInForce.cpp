/*
 * Moves the player's settings between the settings file and the live fields of core::Game(). A
 * launch override replaces the live field and parks the earlier value in an optional beside it;
 * what gets saved prefers the parked value. ReadSettings has to run first, since what it reports
 * to the save status decides whether RememberSettings may write the file.
 */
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

namespace {

// The launch sets `inForce` to `value` for this run; the player's choice waits in `chosen`.
void CoverForThisRun(bool& inForce, std::optional<bool>& chosen, bool value) {
    // Only the first override parks a value; a second one would otherwise park the override itself
    // and lose the player's choice.
    if (!chosen) chosen = inForce;
    inForce = value;
}

void Choose(bool& inForce, std::optional<bool>& chosen, bool value) {
    inForce = value;
    // With the optional empty, SettingsToRemember falls back to the live value, which is now the
    // player's own.
    chosen.reset();
}

}  // namespace

void MuteForThisRun() { CoverForThisRun(Game().soundOn, Game().chosenSoundOn, false); }
void FullscreenForThisRun() { CoverForThisRun(Game().fullscreen, Game().chosenFullscreen, true); }
void ChooseSoundOn(bool on) { Choose(Game().soundOn, Game().chosenSoundOn, on); }
void ChooseFullscreen(bool on) { Choose(Game().fullscreen, Game().chosenFullscreen, on); }

PlayerSettings SettingsToRemember() {
    PlayerSettings settings = SettingsInForce();
    // If the player had sound on and the launch muted it, soundOn is false and chosenSoundOn is
    // true, so true is saved.
    settings.soundOn = Game().chosenSoundOn.value_or(settings.soundOn);
    settings.fullscreen = Game().chosenFullscreen.value_or(settings.fullscreen);
    return settings;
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
    const SaveFileWrite write = WriteSettingsFile(SettingsToRemember());
    if (write.written) status.ReportWriteSuccess(SavedFile::Settings);
    else status.ReportWriteFailure(SavedFile::Settings, write.failure);
    return write.written;
}

}  // namespace core
