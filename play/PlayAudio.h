#pragma once

// Sound helpers of the play scene: paths are relative to the assets dir.
namespace play {
// Plays a sound effect; returns its id (0 when no audio engine is installed).
unsigned PlayEffect(const char* path);
void StopEffect(unsigned id);
void StopMusic();
void SetMusicVolume(float volume);
}  // namespace play
