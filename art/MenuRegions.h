/*
 * Constant rectangles for the main menu, chapter select and level select, cut from one 1024x1024
 * sheet. State is shown by picking or overlaying regions: paired marks share a size, and numbered
 * pictures are found by array index or frame number. The fourth chapter's button is not in this
 * atlas but in art/BackdropRegions.h, as kPageTwoChapterButton.
 */
#pragma once

#include "art/Sheets.h"

// Pictures cut from the menu atlas "1U.png".
namespace art {

// Main menu.
inline constexpr Region kMenuHelpButton{&kSheetMenuAtlas, {194, 6, 70, 70}, "main menu: help"};
inline constexpr Region kMenuRankButton{&kSheetMenuAtlas, {195, 79, 85, 85}, "main menu: records"};
inline constexpr Region kMenuStartButton{&kSheetMenuAtlas, {4, 3, 185, 185}, "main menu: start (play)"};
inline constexpr Region kMenuSoundButton{&kSheetMenuAtlas, {269, 7, 45, 45}, "main menu: sound switch"};
// Same 45x45 size as the sound switch, so drawn at the switch's position it covers it exactly.
inline constexpr Region kMenuSoundOffMark{&kSheetMenuAtlas, {318, 8, 45, 45}, "main menu: sound-off mark over the switch"};
inline constexpr Region kMenuMoreButton{&kSheetMenuAtlas, {481, 174, 70, 70}, "main menu: settings (more)"};

// Shared by the chapter selects, the level select and the shop.
inline constexpr Region kMenuBackButton{&kSheetMenuAtlas, {288, 58, 185, 185}, "back button"};

// Chapter select.
inline constexpr Region kChapterMoveButton{&kSheetMenuAtlas, {715, 169, 185, 185}, "chapter select: next page"};
inline constexpr Region kChapterPageDot{&kSheetMenuAtlas, {23, 212, 15, 15}, "chapter select: page dot"};
inline constexpr Region kChapterCurrentDot{&kSheetMenuAtlas, {5, 211, 15, 15}, "chapter select: current page dot"};
// Index is the chapter number minus 1, valid for chapters 1 to 3 only.
inline constexpr Region kChapterButton[3] = {
    {&kSheetMenuAtlas, {361, 251, 285, 275}, "chapter 1 button"},
    {&kSheetMenuAtlas, {4, 250, 338, 260}, "chapter 2 button"},
    {&kSheetMenuAtlas, {3, 602, 265, 265}, "chapter 3 button"},
};
inline constexpr Region kChapterMedal{&kSheetMenuAtlas, {816, 10, 155, 120}, "chapter medal: all 60 stars"};
inline constexpr Region kChapterLock{&kSheetMenuAtlas, {478, 8, 90, 120}, "chapter lock"};
inline constexpr Region kChapterStarIcon{&kSheetMenuAtlas, {43, 212, 23, 25}, "star before a chapter's count"};

// Level select.
inline constexpr Region kLevelButton{&kSheetMenuAtlas, {574, 9, 72, 75}, "level button"};
// Digit d of a level number is frame d.
inline constexpr Region kLevelNumberDigits{&kSheetMenuAtlas, {480, 135, 23, 30}, "level number digits 0-9", 10};
// Starts at y 165, one pixel below kMenuRankButton (79 + 85 = 164), and their columns overlap. The
// digit strip above has 23-pixel cells, so digit 7 is cut at x = 480 + 7 * 23 = 641.
inline constexpr Region kLevelLock{&kSheetMenuAtlas, {249, 165, 34, 45}, "level lock"};
inline constexpr Region kLevelStarEmpty{&kSheetMenuAtlas, {200, 176, 17, 18}, "level star mark, not earned"};
// Matches the empty mark's 17x18, so marks keep their places when stars are earned.
inline constexpr Region kLevelStarFull{&kSheetMenuAtlas, {222, 176, 17, 18}, "level star mark, earned"};
// Badge by stars earned 1..3 (index stars - 1); the game steps 51 pixels left per star.
inline constexpr Region kLevelBadge[3] = {
    {&kSheetMenuAtlas, {755, 8, 51, 68}, "level badge: one star"},
    {&kSheetMenuAtlas, {704, 8, 51, 68}, "level badge: two stars"},
    {&kSheetMenuAtlas, {653, 8, 51, 68}, "level badge: three stars"},
};

}  // namespace art
