#include "core/GameState.h"

#include "progress/save/SaveGame.h"

int EX_TargetPlatform = 3;
bool EX_isBorder = false;
engine::Size EX_Display_Size{0, 0};
float EX_Proportion_C = 1.0f;
bool EX_Music_B = true;
std::atomic<double> EX_nAnimationInterval{13};
int EX_SceneState_int = EX_Scene_Startup;
int EX_in_Chapters_num = 0;
int EX_in_Checkpoint_num = 0;
std::atomic<bool> EX_isPause{false};
long EX_FixedRandomSeed = -1;
CMySaveV2* EX_SaveClass = new CMySaveV2;

CMySave& EX_SaveRecord() { return *EX_SaveClass->GetSaveV1(); }

engine::SpriteBatch* EX_Sprite_begin_B = nullptr;
engine::SpriteBatch* EX_SpriteBatch_UI_1 = nullptr;
engine::SpriteBatch* EX_SpriteBatch_UI_2 = nullptr;
engine::Sprite* EX_Sprite_Menu_light = nullptr;
engine::Sprite* EX_Sprite_Game_B = nullptr;
engine::Sprite* EX_Sprite_Game_light = nullptr;
engine::SpriteBatch* EX_SpriteBatch_object = nullptr;
