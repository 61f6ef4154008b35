#pragma once

#include <string>

struct HostOptions;

// Exit statuses of the desktop host.
inline constexpr int kExitOk = 0;
inline constexpr int kExitScriptFailed = 1;   // a script line could not be carried out
inline constexpr int kExitCannotStart = 2;    // bad options, assets or data directory, no window
inline constexpr int kExitAlreadyRunning = 3; // another game holds the data directory; nothing written
inline constexpr int kExitNotSaved = 4;       // the game ended, but its last save did not reach the disk

// Runs the game on the desktop: a window (or an offscreen one), the player's mouse and keys or
// a script, until the game ends, the window closes, the script quits or a SIGHUP, SIGTERM or
// SIGINT arrives (each saves first, as closing the window does). Returns the exit status.
int RunDesktopHost(const HostOptions& options, const std::string& executablePath);
