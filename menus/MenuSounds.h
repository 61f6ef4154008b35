#pragma once

// Sound files the menus play or preload, relative to the assets directory.
inline constexpr const char* kSoundButton = "androidMusic/button.ogg";
inline constexpr const char* kMusicMenu = "androidMusic/menuB.ogg";

// Every effect of the game, preloaded by the main menu at start-up in this order.
inline constexpr const char* kPreloadedEffects[] = {
    "androidMusic/black.ogg",     "androidMusic/gx.ogg",        "androidMusic/button.ogg",
    "androidMusic/w_b.ogg",       "androidMusic/bullet_f.ogg",  "androidMusic/Explosion.ogg",
    "androidMusic/gw1.ogg",       "androidMusic/gw2.ogg",       "androidMusic/gw3.ogg",
    "androidMusic/gamegood.ogg",  "androidMusic/gamebad.ogg",   "androidMusic/star1.ogg",
    "androidMusic/star2.ogg",     "androidMusic/star3.ogg",     "androidMusic/starex.ogg",
    "androidMusic/wp.ogg",        "androidMusic/gotu3.ogg",
};
