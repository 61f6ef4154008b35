#pragma once

// Sounds the play scene plays (relative to the assets dir).
namespace play {
inline constexpr const char* kLevelTunes[3] = {"androidMusic/gw1.ogg", "androidMusic/gw2.ogg",
                                               "androidMusic/gw3.ogg"};
inline constexpr const char* kSoundGameGood = "androidMusic/gamegood.ogg";
inline constexpr const char* kSoundGameBad = "androidMusic/gamebad.ogg";
inline constexpr const char* kSoundFanfare = "androidMusic/gotu3.ogg";
}  // namespace play
