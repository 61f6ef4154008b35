/*
 * Compile-time rectangles that tie a picture to its sheet by storing the sheet's address. The
 * numbers are valid only against that sheet's size, 2048x1024 for kSheetBackdropAtlas and 512x512
 * for kSheetPageTwoAtlas, so moving a picture to another sheet means changing pointer and
 * rectangle together.
 */
#pragma once

#include "art/Sheets.h"

// Pictures cut from the backdrop atlas "3U.png" and the chapter-4 page atlas "5U.png".
namespace art {

// Drawn upright after the main menu turns it by -90 degrees.
inline constexpr Region kMenuPicture{&kSheetBackdropAtlas, {473, 506, 520, 500}, "main menu: planet system picture"};
inline constexpr Region kMenuBackdrop{&kSheetBackdropAtlas, {1075, 6, 960, 540}, "chapter and level select backdrop"};
inline constexpr Region kChapterTitleStrip{&kSheetBackdropAtlas, {660, 393, 350, 35}, "chapter select title strip"};
inline constexpr Region kLevelTitleStrip{&kSheetBackdropAtlas, {330, 393, 300, 35}, "level select title strip"};
inline constexpr Region kBackdropStarIcon{&kSheetBackdropAtlas, {802, 17, 32, 32}, "star before the star totals"};
// Index is the chapter number minus 1. The sizes differ (chapter 2 is 290x330, chapter 4 is
// 455x200), so placement can't assume a common width or height.
inline constexpr Region kLevelChapterPicture[4] = {
    {&kSheetBackdropAtlas, {23, 730, 420, 190}, "level select: chapter 1 picture"},
    {&kSheetBackdropAtlas, {21, 391, 290, 330}, "level select: chapter 2 picture"},
    {&kSheetBackdropAtlas, {792, 190, 250, 180}, "level select: chapter 3 picture"},
    {&kSheetBackdropAtlas, {998, 805, 455, 200}, "level select: chapter 4 picture"},
};

// The row starts at y 272, just under kPageTwoChapterButton, which ends at 8 + 260 = 268.
inline constexpr Region kPageTwoFloating[3] = {
    {&kSheetPageTwoAtlas, {6, 272, 100, 100}, "page two: floating planet"},
    {&kSheetPageTwoAtlas, {108, 273, 80, 80}, "page two: floating moon"},
    {&kSheetPageTwoAtlas, {192, 274, 65, 65}, "page two: floating asteroid"},
};
inline constexpr Region kPageTwoMoveButton{&kSheetPageTwoAtlas, {318, 9, 185, 185}, "page two: back to page one"};
inline constexpr Region kPageTwoChapterButton{&kSheetPageTwoAtlas, {6, 8, 305, 260}, "chapter 4 button"};

}  // namespace art
