#pragma once

// Textures shared by every scene. The menu and play atlases are loaded once while the main menu
// sets itself up at start-up; a chapter's background picture and object atlas are loaded just
// before one of its levels is played; everything is released when the game ends.
// The objects live in the EX_ globals of app/Globals.h, each holding exactly one reference.

// Loads the start-up atlases "2U.png", "3U.png", "1U.png" and the two "Light.png" sprites.
void EX_Load_Resources();

// Whether the menu atlases ("3U.png" and "1U.png") are there; the menu scenes are cut from them
// and build nothing without them.
bool EX_MenuAtlasesLoaded();

// Makes EX_Sprite_Game_B and EX_SpriteBatch_object hold the pictures of chapter
// EX_in_Chapters_num; does nothing when they already do.
void EX_Load_Resources_Choice();

// Releases all seven shared objects. Safe to call twice: every step skips what is already gone.
void EX_Release_Resources_All();
