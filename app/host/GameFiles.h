#pragma once

#include <optional>
#include <string>

// What both hosts (the desktop window and the Java side) do around the game.

// Checks the assets (the folder, the header of every picture of the set `pictureSet`, every sound)
// and makes the data folder, then points the engine at both and puts the player's settings from
// the data folder in force. A message naming the problem when the game cannot start.
std::optional<std::string> PrepareGameFiles(const std::string& assetsDir, const std::string& dataDir,
                                            int pictureSet = 1);

// Ends the game (its save written) and takes the host's audio engine and message box back.
void ShutDownGame();
