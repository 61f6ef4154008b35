#pragma once

#include <string>

class AudioTap;
class MessageBoxTap;

// The game's state as a script's `state FILE.json` writes it: where the player is, what the
// save holds, and what the engine did (sounds and message boxes since the last dump, draw
// calls of the last frame, live engine objects).
std::string DumpGameState(AudioTap* audio, MessageBoxTap* boxes);
