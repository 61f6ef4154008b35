#pragma once

#include "progress/save/SettingsFile.h"

namespace core {

// The player's settings as the game holds them (core::Game()), and back.
PlayerSettings SettingsInForce();
void PutSettingsInForce(const PlayerSettings& settings);
// Writes the settings in force to their file; false when it could not be written (they still
// hold for this run).
bool RememberSettings();

}  // namespace core
