#pragma once

#include "progress/save/SettingsFile.h"

namespace core {

// The player's settings as the game holds them (core::Game()), and back.
PlayerSettings SettingsInForce();
void PutSettingsInForce(const PlayerSettings& settings);
// Reads the settings file into force; a file that cannot be read is told to the save status and
// kept as it is.
void ReadSettings();

// Launch options that hold for this run only: in force at once and shown by the switches, but the
// settings file goes on keeping the player's own choice.
void MuteForThisRun();
void FullscreenForThisRun();
// The player turns the sound or fullscreen: in force, and from now on what the file keeps.
void ChooseSoundOn(bool on);
void ChooseFullscreen(bool on);

// What the settings file is to keep: the settings in force, but the player's own choice wherever
// a launch option covers it for this run.
PlayerSettings SettingsToRemember();
// Writes SettingsToRemember() to their file; false when it could not be written, or is not
// written because the file could not be read at start (the settings still hold for this run). The
// save status hears of either.
bool RememberSettings();

}  // namespace core
