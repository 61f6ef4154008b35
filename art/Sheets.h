/*
 * Ties picture file names to their pixel sizes in compile-time Sheet records, which the region
 * headers then cut into rectangles. A name constant feeds the Sheet declared further down, and
 * each Region keeps a pointer to its Sheet, so the sheets are inline variables with one address
 * across the program. The cannon sheet differs: its names and file count come from the cannon
 * table, so it follows that table when it changes.
 */
#pragma once

#include <iterator>

#include "art/Cannons.h"
#include "art/Region.h"

// Every picture file of the game, with the size the generator draws it at.
namespace art {

// Shared atlases (loaded once at start-up).
inline constexpr const char* kFileMenuAtlas = "1U.png";
inline constexpr const char* kFileHudAtlas = "2U.png";
inline constexpr const char* kFileBackdropAtlas = "3U.png";
inline constexpr const char* kFileShopAtlas = "4U.png";
inline constexpr const char* kFilePageTwoAtlas = "5U.png";
inline constexpr const char* kFileLight = "Light.png";

// Per chapter 0..3.
inline constexpr const char* kFileChapterBackground[4] = {"0001.png", "0002.png", "0003.png", "0004.png"};
// Indexed by chapter from 0 while the names count from 1: chapter 2 uses "3.png". These are
// separate files from the shared "1U.png" to "4U.png".
inline constexpr const char* kFileObjectAtlas[4] = {"1.png", "2.png", "3.png", "4.png"};

// Whole-picture sprites.
inline constexpr const char* kFileMenuBackground = "beijing.png";
inline constexpr const char* kFileMenuTitle = "zhubiaoti.png";
inline constexpr const char* kFileShopButton = "shangdian.png";
inline constexpr const char* kFileBorderBands = "bianyuan.png";
inline constexpr const char* kFileOpeningStory = "juqing.png";
inline constexpr const char* kFileClosingStory = "sleep.png";

// Particle pictures.
inline constexpr const char* kFileParticleFire = "sys_fire.png";
inline constexpr const char* kFileParticleRing = "quanquan.png";
inline constexpr const char* kFileParticleSmoke = "yan.png";
inline constexpr const char* kFileParticleGlow = "guang.png";
inline constexpr const char* kFileParticleStar = "xingxing.png";
inline constexpr const char* kFileParticleSparkle = "xingxing1.png";

// The inner braces fill only files[0]; the other three slots are null, so a reader must stay below
// fileCount, here 1.
inline constexpr Sheet kSheetMenuAtlas{{kFileMenuAtlas}, 1, 1024, 1024, "menu buttons, chapter and level buttons, marks"};
inline constexpr Sheet kSheetHudAtlas{{kFileHudAtlas}, 1, 1024, 1024, "play HUD, panel, summary pieces, hints"};
inline constexpr Sheet kSheetBackdropAtlas{{kFileBackdropAtlas}, 1, 2048, 1024, "menu backdrop, title strips, chapter pictures"};
inline constexpr Sheet kSheetShopAtlas{{kFileShopAtlas}, 1, 1024, 512, "shop panel, offers and buttons"};
inline constexpr Sheet kSheetPageTwoAtlas{{kFilePageTwoAtlas}, 1, 512, 512, "chapter 4 page: button and floating pictures"};
inline constexpr Sheet kSheetLight{{kFileLight}, 1, 1024, 1024, "rotating light over menu and play backgrounds"};
inline constexpr Sheet kSheetChapterBackground{
    {kFileChapterBackground[0], kFileChapterBackground[1], kFileChapterBackground[2], kFileChapterBackground[3]},
    4, 960, 540, "play background of a chapter"};
// All four files must keep the same layout, because one Region serves every chapter. The lowest
// cut, the teleporter end at y 439 and 60 high, ends at 499, inside the 512 rows.
inline constexpr Sheet kSheetObjectAtlas{
    {kFileObjectAtlas[0], kFileObjectAtlas[1], kFileObjectAtlas[2], kFileObjectAtlas[3]},
    4, 1024, 512, "level objects of a chapter"};
// One file per cannon of the table.
constexpr Sheet CannonSheet() {
    // The firing strip sets the space needed: five 163-pixel frames from x 163 end at 978, and the
    // six on the second row run from x 0 to 978, down to y 200.
    Sheet sheet{{}, kCannonCount, 1024, 256, "a cannon: rest, cocked and firing frames"};
    // Slot order is table order, so a cannon's index also picks its file.
    for (int cannon = 0; cannon < kCannonCount; ++cannon) sheet.files[cannon] = kCannons[cannon].file;
    return sheet;
}
// A fifth cannon needs a longer Sheet::files first; this gives a readable error before the loop
// above writes past the array.
static_assert(kCannonCount <= int(std::size(Sheet{}.files)), "a sheet holds at most four files");
inline constexpr Sheet kSheetCannon = CannonSheet();
inline constexpr Sheet kSheetMenuBackground{{kFileMenuBackground}, 1, 960, 540, "main menu background"};
inline constexpr Sheet kSheetMenuTitle{{kFileMenuTitle}, 1, 600, 240, "game title"};
inline constexpr Sheet kSheetShopButton{{kFileShopButton}, 1, 128, 128, "shop button of the chapter select"};
// Two bands of 100 rows each, the top one first.
inline constexpr Sheet kSheetBorderBands{{kFileBorderBands}, 1, 960, 200, "letterbox bands, top and bottom"};
inline constexpr Sheet kSheetOpeningStory{{kFileOpeningStory}, 1, 960, 540, "story before the first level"};
inline constexpr Sheet kSheetClosingStory{{kFileClosingStory}, 1, 960, 540, "picture after the last level"};
// Each particle Region covers its whole picture, so a new size here must be matched there.
inline constexpr Sheet kSheetParticleFire{{kFileParticleFire}, 1, 64, 64, "black hole swirl particle"};
inline constexpr Sheet kSheetParticleRing{{kFileParticleRing}, 1, 64, 64, "drifting background ring particle"};
inline constexpr Sheet kSheetParticleSmoke{{kFileParticleSmoke}, 1, 64, 64, "smoke puff particle"};
inline constexpr Sheet kSheetParticleGlow{{kFileParticleGlow}, 1, 64, 64, "soft glow particle"};
inline constexpr Sheet kSheetParticleStar{{kFileParticleStar}, 1, 64, 64, "star particle"};
inline constexpr Sheet kSheetParticleSparkle{{kFileParticleSparkle}, 1, 64, 64, "sparkle particle"};

}  // namespace art
