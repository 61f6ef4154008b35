#pragma once

// Every sound of the game, relative to the assets directory.
namespace art {

inline constexpr const char* kMusicMenu = "androidMusic/menuB.ogg";          // menu music, loops
inline constexpr const char* kMusicFlight = "androidMusic/buttle_fly.ogg";   // shot in flight, loops
inline constexpr const char* kSoundButton = "androidMusic/button.ogg";       // button click
inline constexpr const char* kSoundFire = "androidMusic/bullet_f.ogg";       // cannon fires
inline constexpr const char* kSoundExplosion = "androidMusic/Explosion.ogg"; // shot explodes
inline constexpr const char* kSoundSwallowed = "androidMusic/black.ogg";     // into a black hole
inline constexpr const char* kSoundPlanetDamaged = "androidMusic/gx.ogg";    // a planet cracks
inline constexpr const char* kSoundPenalty = "androidMusic/w_b.ogg";         // a ship was hit
inline constexpr const char* kSoundWeaponKnock = "androidMusic/wp.ogg";      // rock knocks a planet
inline constexpr const char* kSoundLevelTune[3] = {"androidMusic/gw1.ogg", "androidMusic/gw2.ogg",
                                                   "androidMusic/gw3.ogg"};  // at level start
inline constexpr const char* kSoundLevelWon = "androidMusic/gamegood.ogg";
inline constexpr const char* kSoundLevelLost = "androidMusic/gamebad.ogg";
inline constexpr const char* kSoundStar[3] = {"androidMusic/star1.ogg", "androidMusic/star2.ogg",
                                              "androidMusic/star3.ogg"};     // star 1..3 earned
inline constexpr const char* kSoundScoreExtra = "androidMusic/starex.ogg";   // points scored at three stars
inline constexpr const char* kSoundFanfare = "androidMusic/gotu3.ogg";       // three-star finish

inline constexpr const char* kAllSounds[] = {
    kMusicMenu,         kMusicFlight,      kSoundButton,       kSoundFire,        kSoundExplosion,
    kSoundSwallowed,    kSoundPlanetDamaged, kSoundPenalty,    kSoundWeaponKnock, kSoundLevelTune[0],
    kSoundLevelTune[1], kSoundLevelTune[2], kSoundLevelWon,    kSoundLevelLost,   kSoundStar[0],
    kSoundStar[1],      kSoundStar[2],     kSoundScoreExtra,   kSoundFanfare};

}  // namespace art
