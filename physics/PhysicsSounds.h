/*
 * Gives audio paths as compile-time constants, so that callers name a clip instead of repeating
 * its path. The constants are inline: source files that include this header share one definition
 * of each, and a changed path needs editing here alone.
 */
#pragma once

// Sound effects and music the physics core and its message handler play (paths under the assets).
inline constexpr const char* EX_SoundShotFired = "androidMusic/bullet_f.ogg";
inline constexpr const char* EX_MusicShotFlight = "androidMusic/buttle_fly.ogg";
inline constexpr const char* EX_SoundPlanetHit = "androidMusic/gx.ogg";
inline constexpr const char* EX_SoundExplosion = "androidMusic/Explosion.ogg";
inline constexpr const char* EX_SoundPenalty = "androidMusic/w_b.ogg";
inline constexpr const char* EX_SoundStar1 = "androidMusic/star1.ogg";
inline constexpr const char* EX_SoundStar2 = "androidMusic/star2.ogg";
inline constexpr const char* EX_SoundStar3 = "androidMusic/star3.ogg";
inline constexpr const char* EX_SoundStarExtra = "androidMusic/starex.ogg";
inline constexpr const char* EX_SoundSwallowed = "androidMusic/black.ogg";
inline constexpr const char* EX_SoundWeaponKnock = "androidMusic/wp.ogg";
