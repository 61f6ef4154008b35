#pragma once

#include <string>
#include <string_view>

#include "progress/save/SaveFile.h"

// The player's settings, in a small text file of their own beside the save (the save files are
// not touched): volumes, the sound switch and fullscreen. Written whole and crash-safe, as the
// save is; a missing, unreadable or malformed file gives the defaults, line by line.
inline constexpr const char* kSettingsFileName = "MorvaSettings.txt";
// The volume steps: 0 is silent, this is full.
inline constexpr int kSettingsVolumeSteps = 10;

struct PlayerSettings {
    int effectsLevel = kSettingsVolumeSteps;  // 0..kSettingsVolumeSteps
    int musicLevel = kSettingsVolumeSteps;
    bool soundOn = true;
    bool fullscreen = false;

    bool operator==(const PlayerSettings&) const = default;
};

// The settings a text gives: each line "name = value"; a line that is not one of the settings
// with a value it may take leaves that setting at its default. A byte order mark before the
// first line is passed over.
PlayerSettings ParseSettings(std::string_view text);
std::string FormatSettings(const PlayerSettings& settings);

// From and to the file in the writable directory. A file that is there but cannot be read (or is
// not a regular file) gives the defaults, and `unreadable`, when given, says why; the caller then
// leaves it as it is rather than writing over it.
PlayerSettings ReadSettingsFile(std::string* unreadable = nullptr);
SaveFileWrite WriteSettingsFile(const PlayerSettings& settings);
