#pragma once

#include <optional>
#include <string>

// Where the desktop host keeps the save files and finds the game's pictures and sounds.

// $XDG_DATA_HOME/morva/, else $HOME/.local/share/morva/; empty when neither is set. A relative
// XDG_DATA_HOME is ignored, as the base-directory rules ask (it would depend on the folder the
// game was started from).
std::string DefaultDataDir();

// Creates the directory if it is missing. A message for the player when it cannot be: it is no
// directory, or the paths of the game's files in it would be too long to form.
std::optional<std::string> MakeDataDir(const std::string& dir);

// Makes the directory (MakeDataDir), proves a file can be written in it, and removes the
// temporary files writes of earlier runs left there. On a host where two games may share the
// folder, the caller holds its DataDirLock first. A message for the player when it cannot be used.
std::optional<std::string> PrepareDataDir(const std::string& dir);

// The assets directory to use: the one asked for, else the build's, else the one installed
// next to the executable (`<bin>/../share/morva/assets`).
std::string ChooseAssetsDir(const std::string& asked, const std::string& executablePath);

// A message naming the directory when it holds no assets.
std::optional<std::string> CheckAssetsDir(const std::string& dir);

// The directory with a trailing separator, as the engine's file utilities keep it.
std::string WithTrailingSeparator(std::string dir);
