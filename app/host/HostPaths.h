#pragma once

#include <optional>
#include <string>

// Where the desktop host keeps the save files and finds the game's pictures and sounds.

// $XDG_DATA_HOME/morva/, else $HOME/.local/share/morva/; empty when neither is set.
std::string DefaultDataDir();

// Creates the directory if it is missing and proves it can be written to.
// Returns a message for the player when it cannot be used.
std::optional<std::string> PrepareDataDir(const std::string& dir);

// The assets directory to use: the one asked for, else the build's, else the one installed
// next to the executable (`<bin>/../share/morva/assets`).
std::string ChooseAssetsDir(const std::string& asked, const std::string& executablePath);

// A message naming the directory when it holds no assets.
std::optional<std::string> CheckAssetsDir(const std::string& dir);

// The directory with a trailing separator, as the engine's file utilities keep it.
std::string WithTrailingSeparator(std::string dir);
