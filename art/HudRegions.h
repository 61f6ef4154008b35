/*
 * Maps the pieces of the play scene, from the in-flight display to the pause panel, summaries and
 * hints, onto one 1024x1024 sheet. The entries are constants that carry only a source rectangle,
 * with no screen position, so layout belongs to the code that draws them. Pictures are packed
 * tightly and out of reading order, so check the neighbours' edges before enlarging a rectangle.
 */
#pragma once

#include "art/Sheets.h"

// Pictures cut from the play scene's HUD atlas "2U.png".
namespace art {

// Head-up display.
inline constexpr Region kHudRestartButton{&kSheetHudAtlas, {620, 570, 55, 55}, "HUD: restart"};
inline constexpr Region kHudPauseButton{&kSheetHudAtlas, {560, 570, 55, 55}, "HUD: pause"};
inline constexpr Region kHudPropButton{&kSheetHudAtlas, {865, 595, 60, 64}, "HUD: prop shot (steering wheel)"};
// Digit n of the prop count is frame n (drawn dark: the game tints it black).
inline constexpr Region kHudPropDigits{&kSheetHudAtlas, {36, 31, 10, 18}, "HUD: prop count digits 0-9", 10};
// The digit strip above holds ten 10-pixel cells in one row, so digit 7 is cut at x = 36 + 7 * 10
// = 106 and the strip ends at 136, before this icon at 143.
inline constexpr Region kHudCoinIcon{&kSheetHudAtlas, {143, 6, 21, 25}, "HUD: coin icon"};
inline constexpr Region kHudScoreCaption{&kSheetHudAtlas, {3, 5, 60, 15}, "HUD: score caption"};
inline constexpr Region kHudStarUnlit{&kSheetHudAtlas, {597, 9, 32, 32}, "HUD: star not yet earned"};
// Lit and unlit stars are both 32x32, so earning one is a change of region at the same spot.
inline constexpr Region kHudStarLit{&kSheetHudAtlas, {561, 8, 32, 32}, "HUD: star earned"};
// 48x48 against the 32x32 stars: centred on one, the ring leaves 8 pixels on each side.
inline constexpr Region kHudNextStarMark{&kSheetHudAtlas, {171, 7, 48, 48}, "HUD: ring marking the next star"};
inline constexpr Region kHudSpeedX1{&kSheetHudAtlas, {571, 693, 60, 60}, "HUD: speed x1"};
// The three speed pictures share one 60x60 size but are scattered over the sheet, so they can't be
// treated as frames of one strip; the right region has to be chosen by speed.
inline constexpr Region kHudSpeedX2{&kSheetHudAtlas, {452, 689, 60, 60}, "HUD: speed x2"};
inline constexpr Region kHudSpeedX3{&kSheetHudAtlas, {452, 625, 60, 60}, "HUD: speed x3"};
inline constexpr Region kHudWheelBase{&kSheetHudAtlas, {642, 628, 110, 110}, "steering wheel base"};
inline constexpr Region kHudWheelKnob{&kSheetHudAtlas, {572, 629, 59, 59}, "steering wheel knob"};

// Buttons of the pause menu and the summaries.
inline constexpr Region kHudShopButton{&kSheetHudAtlas, {452, 532, 90, 90}, "panel: shop"};
inline constexpr Region kHudMainMenuButton{&kSheetHudAtlas, {327, 61, 125, 125}, "panel: main menu (home)"};
inline constexpr Region kHudContinueButton{&kSheetHudAtlas, {6, 58, 180, 180}, "panel: continue (play)"};
inline constexpr Region kHudChooseLevelButton{&kSheetHudAtlas, {192, 59, 125, 125}, "panel: choose level"};
inline constexpr Region kHudNextLevelButton{&kSheetHudAtlas, {758, 349, 185, 185}, "summary: next level"};
inline constexpr Region kHudRetryButton{&kSheetHudAtlas, {447, 222, 180, 180}, "summary: retry"};

// The panel shared by the pause menu and the summaries.
inline constexpr Region kHudPanelBackground{&kSheetHudAtlas, {7, 244, 430, 490}, "panel background"};
inline constexpr Region kHudPauseTitle{&kSheetHudAtlas, {457, 62, 372, 42}, "panel title: paused"};
// Titles differ in height, 42 for paused against 115 here and 105 for failure, so aligning them by
// top edge or by centre gives different results.
inline constexpr Region kHudSuccessTitle{&kSheetHudAtlas, {449, 409, 300, 115}, "panel title: level complete"};
inline constexpr Region kHudFailureTitle{&kSheetHudAtlas, {459, 109, 325, 105}, "panel title: level failed"};
// Why the level was lost, under the stars of the failure summary.
inline constexpr Region kHudFailureReason{&kSheetHudAtlas, {204, 900, 400, 36}, "failure summary: the last friendly ship was hit"};
inline constexpr Region kHudPanelStarLit{&kSheetHudAtlas, {395, 189, 25, 25}, "panel star earned"};
inline constexpr Region kHudPanelStarUnlit{&kSheetHudAtlas, {195, 214, 25, 25}, "panel star not earned"};
inline constexpr Region kHudNewRecord{&kSheetHudAtlas, {837, 14, 180, 180}, "summary: new record"};
// Stored 375 wide and 270 high; a quarter turn swaps the two, so upright it covers 270x375.
inline constexpr Region kHudBigThreeStars{&kSheetHudAtlas, {642, 745, 375, 270}, "summary: three stars (turned 90 degrees)"};
inline constexpr Region kHudOneStarBadge{&kSheetHudAtlas, {815, 222, 90, 115}, "summary: one-star badge"};
// Ends at 725 + 90 = 815, where the one-star badge begins. The order is reversed: one more star
// means 90 pixels further left.
inline constexpr Region kHudTwoStarBadge{&kSheetHudAtlas, {725, 222, 90, 115}, "summary: two-star badge"};
inline constexpr Region kHudScoreBlockCaption{&kSheetHudAtlas, {637, 31, 86, 18}, "summary: score caption"};
inline constexpr Region kHudBestBlockCaption{&kSheetHudAtlas, {634, 8, 61, 16}, "summary: best caption"};
inline constexpr Region kHudCoinBlockIcon{&kSheetHudAtlas, {548, 534, 28, 32}, "summary: coin icon"};

// Hint pictures of the early levels, with their short English tips.
inline constexpr Region kHintAimAndFire{&kSheetHudAtlas, {325, 775, 175, 120}, "hint: drag to aim, release to fire"};
inline constexpr Region kHintPointer{&kSheetHudAtlas, {231, 775, 80, 25}, "hint: aim-here pointer"};
inline constexpr Region kHintGravity{&kSheetHudAtlas, {229, 741, 205, 25}, "hint: planets bend the shot"};
inline constexpr Region kHintOneShot{&kSheetHudAtlas, {231, 806, 70, 45}, "hint: several targets in one shot"};
// Ends at x 15 + 188 = 203, one pixel short of kHudFailureReason, whose rows 900 to 936 overlap
// this hint's 898 to 918. Widening this rectangle would pull in part of that text.
inline constexpr Region kHintRepel{&kSheetHudAtlas, {15, 898, 188, 20}, "hint: hot planets push away"};
inline constexpr Region kHintRepelPointer{&kSheetHudAtlas, {232, 859, 80, 20}, "hint: curve-around pointer"};
inline constexpr Region kHintBlackHole{&kSheetHudAtlas, {9, 743, 175, 20}, "hint: black holes swallow"};
inline constexpr Region kHintTeleporter{&kSheetHudAtlas, {13, 847, 182, 20}, "hint: rings teleport the shot"};
inline constexpr Region kHintWeapon{&kSheetHudAtlas, {11, 793, 96, 20}, "hint: knock the rock"};

}  // namespace art
