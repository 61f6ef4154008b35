#pragma once

#include "engine/base/Geometry.h"

// Pictures the play scene cuts from its textures, texture pixels (y down from the image top).
// HUD = the shared UI atlas "2U.png"; objects = the chapter's object atlas.
namespace play {

// Head-up display.
inline constexpr engine::Rect kHudRestartButton{620, 570, 55, 55};
inline constexpr engine::Rect kHudPauseButton{560, 570, 55, 55};
inline constexpr engine::Rect kHudPropButton{865, 595, 60, 64};
inline constexpr engine::Rect kHudPropDigit0{36, 31, 10, 18};  // digit n lies 10·n to the right
inline constexpr float kHudPropDigitStep = 10;
constexpr engine::Rect PropDigitRect(int n) {
    return {kHudPropDigit0.origin.x + kHudPropDigitStep * n, kHudPropDigit0.origin.y, kHudPropDigit0.size.width,
            kHudPropDigit0.size.height};
}
inline constexpr engine::Rect kHudCoinIcon{143, 6, 21, 25};
inline constexpr engine::Rect kHudScoreCaption{3, 5, 60, 15};
inline constexpr engine::Rect kHudStarUnlit{597, 9, 32, 32};
inline constexpr engine::Rect kHudStarLit{561, 8, 32, 32};
inline constexpr engine::Rect kHudNextStarMark{171, 7, 48, 48};
inline constexpr engine::Rect kHudSpeedX1{571, 693, 60, 60};
inline constexpr engine::Rect kHudSpeedX2{452, 689, 60, 60};
inline constexpr engine::Rect kHudSpeedX3{452, 625, 60, 60};
inline constexpr engine::Rect kHudWheelBase{642, 628, 110, 110};
inline constexpr engine::Rect kHudWheelKnob{572, 629, 59, 59};

// Panel buttons.
inline constexpr engine::Rect kHudShopButton{452, 532, 90, 90};
inline constexpr engine::Rect kHudMainMenuButton{327, 61, 125, 125};
inline constexpr engine::Rect kHudContinueButton{6, 58, 180, 180};
inline constexpr engine::Rect kHudChooseLevelButton{192, 59, 125, 125};
inline constexpr engine::Rect kHudNextLevelButton{758, 349, 185, 185};
inline constexpr engine::Rect kHudRetryButton{447, 222, 180, 180};

// The panel of the summaries and the pause menu.
inline constexpr engine::Rect kHudPanelBackground{7, 244, 430, 490};
inline constexpr engine::Rect kHudPauseTitle{457, 62, 372, 42};
inline constexpr engine::Rect kHudSuccessTitle{449, 409, 300, 115};
inline constexpr engine::Rect kHudFailureTitle{459, 109, 325, 105};
inline constexpr engine::Rect kHudPanelStarLit{395, 189, 25, 25};
inline constexpr engine::Rect kHudPanelStarUnlit{195, 214, 25, 25};
inline constexpr engine::Rect kHudNewRecord{837, 14, 180, 180};
inline constexpr engine::Rect kHudBigThreeStars{642, 745, 375, 270};
inline constexpr engine::Rect kHudOneStarBadge{815, 222, 90, 115};
inline constexpr engine::Rect kHudTwoStarBadge{725, 222, 90, 115};
inline constexpr engine::Rect kHudScoreBlockCaption{637, 31, 86, 18};
inline constexpr engine::Rect kHudBestBlockCaption{634, 8, 61, 16};
inline constexpr engine::Rect kHudCoinBlockIcon{548, 534, 28, 32};

// The cannon's picture: rest frame, cocked frame (also the first firing frame).
inline constexpr engine::Rect kCannonRestFrame{0, 0, 163, 100};
inline constexpr engine::Rect kCannonCockedFrame{163, 0, 163, 100};
inline constexpr const char* kCannonFiles[4] = {"Cannon0.png", "Cannon1.png", "Cannon2.png", "Cannon3.png"};

// Marks left where objects were struck (object atlas).
inline constexpr engine::Rect kMarkHit{0, 430, 60, 60};
inline constexpr engine::Rect kMarkSwallowed{62, 430, 60, 60};

// Digit atlases: file, cell size, first character.
struct DigitAtlas {
    const char* file;
    int cellWidth;
    int cellHeight;
    char startChar;
};
inline constexpr DigitAtlas kCoinDigits{"jifenshuzi.png", 15, 23, '0'};
inline constexpr DigitAtlas kScoreDigits{"defenshuzi.png", 10, 18, '-'};
inline constexpr DigitAtlas kLevelDigits{"guankashuzi.png", 18, 20, '/'};
inline constexpr DigitAtlas kLossDigits{"hongseshuzi.png", 24, 30, '/'};
inline constexpr DigitAtlas kGainDigits{"lvseshuzi.png", 24, 30, '/'};

// Particle pictures.
inline constexpr const char* kParticleRings = "quanquan.png";
inline constexpr const char* kParticleSmoke = "yan.png";
inline constexpr const char* kParticleGlow = "guang.png";
inline constexpr const char* kParticleStar = "xingxing.png";
inline constexpr const char* kParticleSilverStar = "xingxing1.png";

}  // namespace play
