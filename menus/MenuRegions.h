#pragma once

#include "engine/base/Geometry.h"

// Picture files and texture rectangles (texture pixels, y down) that the menu scenes cut.

// Shared atlases and chapter pictures.
inline constexpr const char* kFileUI1 = "1U.png";
inline constexpr const char* kFileUI2 = "2U.png";
inline constexpr const char* kFileMenuAtlas = "3U.png";
inline constexpr const char* kFilePageTwoAtlas = "5U.png";
inline constexpr const char* kFileLight = "Light.png";
inline constexpr const char* kFileChapterBackground[4] = {"0001.png", "0002.png", "0003.png", "0004.png"};
inline constexpr const char* kFileChapterObjects[4] = {"1.png", "2.png", "3.png", "4.png"};

// Digit labels: "/" then "0".."9", 18 × 18 cells.
inline constexpr const char* kFileStarDigits = "xingxingshuzi.png";
inline constexpr int kStarDigitsCell = 18;
inline constexpr char kStarDigitsFirstChar = '/';

// Letterbox bands.
inline constexpr const char* kFileBorder = "bianyuan.png";
inline constexpr engine::Rect kBorderTopRect{0, 0, 960, 100};
inline constexpr engine::Rect kBorderBottomRect{0, 100, 960, 100};

// Main menu.
inline constexpr const char* kFileMenuBackground = "beijing.png";
inline constexpr const char* kFileMenuTitle = "zhubiaoti.png";
inline constexpr engine::Rect kMenuPictureRect{473, 506, 520, 500};        // "3U.png"
inline constexpr engine::Rect kMenuClosedButton0Rect{194, 6, 70, 70};      // "1U.png"
inline constexpr engine::Rect kMenuClosedButton1Rect{195, 79, 85, 85};
inline constexpr engine::Rect kMenuStartButtonRect{4, 3, 185, 185};
inline constexpr engine::Rect kMenuSoundButtonRect{269, 7, 45, 45};
inline constexpr engine::Rect kMenuSoundOffMarkRect{318, 8, 45, 45};
inline constexpr engine::Rect kMenuFifthButtonRect{481, 174, 70, 70};

// Backdrop pieces in "3U.png", shared by the chapter and level selects.
inline constexpr engine::Rect kSelectBackdropRect{1075, 6, 960, 540};
inline constexpr engine::Rect kChaptersTitleRect{660, 393, 350, 35};
inline constexpr engine::Rect kLevelTitleRect{330, 393, 300, 35};
inline constexpr engine::Rect kSelectStarIconRect{802, 17, 32, 32};
inline constexpr engine::Rect kLevelChapterPictureRect[4] = {
    {23, 730, 420, 190}, {21, 391, 290, 330}, {792, 190, 250, 180}, {998, 805, 455, 200}};

// Chapter select buttons and marks in "1U.png".
inline constexpr engine::Rect kSelectBackButtonRect{288, 58, 185, 185};
inline constexpr engine::Rect kChaptersMoveButtonRect{715, 169, 185, 185};
inline constexpr engine::Rect kChaptersPageDotRect{23, 212, 15, 15};
inline constexpr engine::Rect kChaptersCurrentDotRect{5, 211, 15, 15};
inline constexpr engine::Rect kChapterButtonRect[3] = {
    {361, 251, 285, 275}, {4, 250, 338, 260}, {3, 602, 265, 265}};
inline constexpr engine::Rect kChapterMedalRect{816, 10, 155, 120};
inline constexpr engine::Rect kChapterLockRect{478, 8, 90, 120};
inline constexpr engine::Rect kChapterStarIconRect{43, 212, 23, 25};
inline constexpr const char* kFileShopButton = "shangdian.png";

// Chapter select page two, in "5U.png".
inline constexpr engine::Rect kPageTwoFloatingRect[3] = {
    {6, 272, 100, 100}, {108, 273, 80, 80}, {192, 274, 65, 65}};
inline constexpr engine::Rect kPageTwoMoveButtonRect{318, 9, 185, 185};
inline constexpr engine::Rect kPageTwoChapterButtonRect{6, 8, 305, 260};

// Level select, in "1U.png".
inline constexpr engine::Rect kLevelButtonRect{574, 9, 72, 75};
inline constexpr engine::Rect kLevelLockRect{249, 165, 34, 45};
inline constexpr engine::Rect kLevelStarEmptyRect{200, 176, 17, 18};
inline constexpr engine::Rect kLevelStarFullRect{222, 176, 17, 18};
// Digit d of a level number.
constexpr engine::Rect LevelDigitRect(int digit) {
    return {480.0f + 23.0f * static_cast<float>(digit), 135, 23, 30};
}
// Badge of a level with `stars` (1..3) stars.
constexpr engine::Rect LevelBadgeRect(int stars) {
    return {755.0f - 51.0f * static_cast<float>(stars - 1), 8, 51, 68};
}

// Story pictures.
inline constexpr const char* kFileOpeningStory = "juqing.png";
inline constexpr const char* kFileClosingStory = "sleep.png";
