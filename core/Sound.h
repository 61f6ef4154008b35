#pragma once

// The game's sound helpers (play scene and menus alike): paths are relative to the assets dir,
// and each does nothing when no audio engine is installed.
namespace sound {
// The shot's flight sound plays on the music channel at this volume (it swells with speed).
inline constexpr float kFlightVolume = 0.65f;

// Plays a sound effect; returns its id (0 when no audio engine is installed).
unsigned PlayEffect(const char* path);
void PreloadEffect(const char* path);
void StopEffect(unsigned id);
void PlayMusic(const char* path);
void StopMusic();
// The music channel at `volume` (0..1) of the player's music volume.
void SetMusicVolume(float volume);
// Effects and music as the sound switch and the player's volumes say (the music at full, as in
// the menus): what the sound switch and the settings apply.
void ApplyVolumes();

// The click every button makes.
void PlayButtonSound();
// The menu tune, looping.
void PlayMenuMusic();
}  // namespace sound
