#pragma once

#include "art/Sheets.h"

// Whole pictures and the bands of "bianyuan.png".
namespace art {

inline constexpr Region kBorderTopBand{&kSheetBorderBands, {0, 0, 960, 100}, "letterbox band, top"};
// Starts at y 100, where the top band ends, and takes the rest of the 960x200 file.
inline constexpr Region kBorderBottomBand{&kSheetBorderBands, {0, 100, 960, 100}, "letterbox band, bottom"};

inline constexpr Region kLightPicture{&kSheetLight, {0, 0, 1024, 1024}, "rotating light"};
inline constexpr Region kChapterBackground{&kSheetChapterBackground, {0, 0, 960, 540}, "chapter play background"};
// The distant giant planet of each chapter's play background, in the picture's pixels (origin top
// left), mostly beyond its edges and clear of the HUD's corners. It is drawn far fainter than any
// planet of play, so that it is never taken for one.
struct BackdropGiant {
    float x, y, radius;
};
inline constexpr BackdropGiant kChapterGiants[4] = {{880, 560, 190}, {1010, 330, 175}, {560, 650, 210}, {1030, 280, 150}};
inline constexpr Region kMenuBackground{&kSheetMenuBackground, {0, 0, 960, 540}, "main menu background"};
inline constexpr Region kMenuTitle{&kSheetMenuTitle, {0, 0, 600, 240}, "game title"};
inline constexpr Region kShopEntryButton{&kSheetShopButton, {0, 0, 128, 128}, "shop button of the chapter select"};
inline constexpr Region kOpeningStory{&kSheetOpeningStory, {0, 0, 960, 540}, "opening story"};
inline constexpr Region kClosingStory{&kSheetClosingStory, {0, 0, 960, 540}, "closing picture"};

inline constexpr Region kParticleFire{&kSheetParticleFire, {0, 0, 64, 64}, "particle: swirl fire"};
inline constexpr Region kParticleRing{&kSheetParticleRing, {0, 0, 64, 64}, "particle: ring"};
inline constexpr Region kParticleSmoke{&kSheetParticleSmoke, {0, 0, 64, 64}, "particle: smoke"};
inline constexpr Region kParticleGlow{&kSheetParticleGlow, {0, 0, 64, 64}, "particle: glow"};
inline constexpr Region kParticleStar{&kSheetParticleStar, {0, 0, 64, 64}, "particle: star"};
inline constexpr Region kParticleSparkle{&kSheetParticleSparkle, {0, 0, 64, 64}, "particle: sparkle"};

}  // namespace art
