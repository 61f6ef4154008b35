#pragma once

#include "progress/save/SettingsFile.h"

namespace core {

// The player's settings as the game holds them (core::Game()), and back.
PlayerSettings SettingsInForce();
void PutSettingsInForce(const PlayerSettings& settings);
// Reads the settings file into force; a file that cannot be read is told to the save status and
// kept as it is.
void ReadSettings();
// Writes the settings in force to their file; false when it could not be written, or is not
// written because the file could not be read at start (they still hold for this run). The save
// status hears of either.
bool RememberSettings();

}  // namespace core
