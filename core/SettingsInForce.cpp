/*
 * Copies four settings between the game state and a PlayerSettings value, which is also what gets
 * saved.
 */
#include "core/SettingsInForce.h"

#include "core/GameState.h"

namespace core {

PlayerSettings SettingsInForce() {
    const GameState& game = Game();
    // Matched by position, so this order must follow the members of PlayerSettings.
    return {game.effectsLevel, game.musicLevel, game.soundOn, game.fullscreen};
}

void PutSettingsInForce(const PlayerSettings& settings) {
    GameState& game = Game();
    game.effectsLevel = settings.effectsLevel;
    game.musicLevel = settings.musicLevel;
    game.soundOn = settings.soundOn;
    game.fullscreen = settings.fullscreen;
}

bool RememberSettings() { return WriteSettingsFile(SettingsInForce()); }

}  // namespace core
