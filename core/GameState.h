#pragma once

#include "engine/base/Geometry.h"

// Process-wide state shared by every scene. Written on the main thread; the logic thread only
// reads the pause flag and the tick interval, which are atomics for that reason.

#include <atomic>

namespace engine {
class Sprite;
class SpriteBatch;
}  // namespace engine
class CMySave;
class CMySaveV2;

// Scene-state codes kept in EX_SceneState_int.
enum EX_SceneState : int {
    EX_Scene_Startup = 0,
    EX_Scene_MainMenu = 1,
    EX_Scene_Chapters = 2,
    EX_Scene_ChaptersTwo = 3,
    EX_Scene_Shop = 4,
    EX_Scene_Level = 5,
    EX_Scene_Story = 6,
    EX_Scene_Play = 7,
};

extern int EX_TargetPlatform;            // engine platform code taken at launch (3 on Android)
extern bool EX_isBorder;                 // screen squarer than the design: scenes add border bands
extern engine::Size EX_Display_Size;     // frame size in pixels
extern float EX_Proportion_C;            // mean display scale, the pen width of circles and trails
extern bool EX_Music_B;                  // sound switch, true = on
extern std::atomic<double> EX_nAnimationInterval;  // logic tick in milliseconds (shorter at higher speeds)
extern int EX_SceneState_int;            // scene-state code
extern int EX_in_Chapters_num;           // current chapter, from 0
extern int EX_in_Checkpoint_num;         // current level within the chapter, from 0
extern std::atomic<bool> EX_isPause;     // the logic thread does not step; play input ignored
extern long EX_FixedRandomSeed;          // the seed of every random draw; below 0: the clock's
extern CMySaveV2* EX_SaveClass;          // the one save object of the process
CMySave& EX_SaveRecord();                // its record of chapters 0..2, coins, props and cannons

// Shared textures, batches and light sprites (loaded once, see menus/SharedResources).
extern engine::SpriteBatch* EX_Sprite_begin_B;
extern engine::SpriteBatch* EX_SpriteBatch_UI_1;
extern engine::SpriteBatch* EX_SpriteBatch_UI_2;
extern engine::Sprite* EX_Sprite_Menu_light;
extern engine::Sprite* EX_Sprite_Game_B;
extern engine::Sprite* EX_Sprite_Game_light;
extern engine::SpriteBatch* EX_SpriteBatch_object;
