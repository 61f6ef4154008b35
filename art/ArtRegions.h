/*
 * Gathers the regions, sheets and number fonts of the included headers into flat tables, so that
 * code can walk the pictures without knowing each name. A region points to its sheet, and a sheet
 * carries its file names and how many of them count. Two lambdas run at compile time over the
 * sheets and the fonts: the first adds up the files, and its result is the length of the array the
 * second fills. Both must walk the same two lists, or the length and the contents disagree.
 * Nothing here is built or changed at run time.
 */
#pragma once

// The one source of truth for the game's pictures: every file, every rectangle the game cuts,
// the number fonts and the sounds. Game code cuts its sprites with these names
// (art::kShot.rect, art::kFileObjectAtlas[chapter], ...); the asset generator draws exactly them.
#include <array>
#include <cstddef>
#include <iterator>

#include "art/BackdropRegions.h"
#include "art/ComfortRegions.h"
#include "art/DigitAtlases.h"
#include "art/EditorRegions.h"
#include "art/GuideRegions.h"
#include "art/HudRegions.h"
#include "art/MenuRegions.h"
#include "art/ObjectRegions.h"
#include "art/PictureRegions.h"
#include "art/Region.h"
#include "art/Sheets.h"
#include "art/ShopRegions.h"
#include "art/Sounds.h"

namespace art {

// Kept by hand: a sheet defined in its header but not added here is missing from both the file
// count and the file list below, and the compiler does not notice. The entries are pointers to
// inline constants, so each is the same object a region's sheet pointer refers to, in whichever
// source file it is used.
inline constexpr const Sheet* kAllSheets[] = {
    &kSheetMenuAtlas,      &kSheetHudAtlas,          &kSheetBackdropAtlas,  &kSheetShopAtlas,
    &kSheetPageTwoAtlas,   &kSheetLight,             &kSheetChapterBackground, &kSheetObjectAtlas,
    &kSheetCannon,         &kSheetMenuBackground,    &kSheetMenuTitle,      &kSheetShopButton,
    &kSheetBorderBands,    &kSheetOpeningStory,      &kSheetClosingStory,   &kSheetParticleFire,
    &kSheetParticleRing,   &kSheetParticleSmoke,     &kSheetParticleGlow,   &kSheetParticleStar,
    &kSheetParticleSparkle, &kSheetComfortAtlas,    &kSheetHelpPages,      &kSheetLicences,
    &kSheetGuideAtlas,     &kSheetOpeningStoryNoTouch, &kSheetClosingStoryNoTouch, &kSheetEditorAtlas};

// Also kept by hand, and separate from the file list: adding a region here does not bring in its
// sheet's file. Arrays are written out element by element, so a longer array needs new entries
// too. For instance, raising kHelpPageCount from 7 to 8 would leave kHelpText[7] out until it is
// added after kHelpText[6].
inline constexpr const Region* kAllRegions[] = {
    // 1U.png
    &kMenuHelpButton, &kMenuRankButton, &kMenuStartButton, &kMenuSoundButton, &kMenuSoundOffMark,
    &kMenuMoreButton, &kMenuBackButton, &kChapterMoveButton, &kChapterPageDot, &kChapterCurrentDot,
    &kChapterButton[0], &kChapterButton[1], &kChapterButton[2], &kChapterMedal, &kChapterLock,
    &kChapterStarIcon, &kLevelButton, &kLevelNumberDigits, &kLevelLock, &kLevelStarEmpty, &kLevelStarFull,
    &kLevelBadge[0], &kLevelBadge[1], &kLevelBadge[2],
    // 2U.png
    &kHudRestartButton, &kHudPauseButton, &kHudPropButton, &kHudPropDigits, &kHudCoinIcon, &kHudScoreCaption,
    &kHudStarUnlit, &kHudStarLit, &kHudNextStarMark, &kHudSpeedX1, &kHudSpeedX2, &kHudSpeedX3, &kHudWheelBase,
    &kHudWheelKnob, &kHudShopButton, &kHudMainMenuButton, &kHudContinueButton, &kHudChooseLevelButton,
    &kHudNextLevelButton, &kHudRetryButton, &kHudPanelBackground, &kHudPauseTitle, &kHudSuccessTitle,
    &kHudFailureTitle, &kHudFailureReason, &kHudPanelStarLit, &kHudPanelStarUnlit, &kHudNewRecord, &kHudBigThreeStars,
    &kHudOneStarBadge, &kHudTwoStarBadge, &kHudScoreBlockCaption, &kHudBestBlockCaption, &kHudCoinBlockIcon,
    &kHintAimAndFire, &kHintPointer, &kHintGravity, &kHintOneShot, &kHintRepel, &kHintRepelPointer,
    &kHintBlackHole, &kHintTeleporter, &kHintWeapon,
    // 3U.png, 5U.png
    &kMenuPicture, &kMenuBackdrop, &kChapterTitleStrip, &kLevelTitleStrip, &kBackdropStarIcon,
    &kLevelChapterPicture[0], &kLevelChapterPicture[1], &kLevelChapterPicture[2], &kLevelChapterPicture[3],
    &kPageTwoFloating[0], &kPageTwoFloating[1], &kPageTwoFloating[2], &kPageTwoMoveButton,
    &kPageTwoChapterButton,
    // 4U.png
    &kShopPanel, &kShopBuyButton, &kShopUseButton, &kShopInUseButton, &kShopCoinIcon,
    // Object atlases and cannons
    &kPlanetIntact[0], &kPlanetIntact[1], &kPlanetIntact[2], &kPlanetCracked[0], &kPlanetCracked[1],
    &kPlanetCracked[2], &kPlanetBroken[0], &kPlanetBroken[1], &kPlanetBroken[2], &kPlanetWreck[0],
    &kPlanetWreck[1], &kPlanetWreck[2], &kRepellingPlanet, &kBlackHole, &kTeleporterEnd, &kTarget,
    &kProtectedObject, &kWeapon, &kShot, &kShotDecoration[0], &kShotDecoration[1], &kShotDecoration[2],
    &kMarkHit, &kMarkSwallowed, &kCannonRest, &kCannonCocked, &kCannonFiring,
    // Whole pictures and bands
    &kBorderTopBand, &kBorderBottomBand, &kLightPicture, &kChapterBackground, &kMenuBackground, &kMenuTitle,
    &kShopEntryButton, &kOpeningStory, &kClosingStory, &kParticleFire, &kParticleRing, &kParticleSmoke,
    &kParticleGlow, &kParticleStar, &kParticleSparkle,
    // 6U.png, bangzhu.png, xuke.png
    &kHelpTitle, &kRecordsTitle, &kSettingsTitle, &kLicencesTitle, &kComfortPanel, &kCaptionEffects,
    &kCaptionMusic, &kCaptionSound, &kCaptionFullscreen, &kCaptionStars, &kCaptionWon, &kCaptionThreeStars,
    &kCaptionBestScores, &kCaptionChapter[0], &kCaptionChapter[1], &kCaptionChapter[2], &kCaptionChapter[3],
    &kVolumeDown, &kVolumeUp, &kVolumeStepLit, &kVolumeStepUnlit, &kSwitchOn, &kSwitchOff, &kLicencesButton,
    &kPagePrevious, &kPageNext, &kRecordCell, &kRecordCellStar, &kNoticeNotSaved, &kNoticeSavedBeside,
    &kHelpText[0], &kHelpText[1], &kHelpText[2],
    &kHelpText[3], &kHelpText[4], &kHelpText[5], &kHelpText[6], &kLicenceText[0], &kLicenceText[1],
    // 7U.png and the stories for a mouse
    &kHintAimAndFireNoTouch, &kShipGuardMark, &kTwinRing, &kTwinMark, &kBoxOkButton, &kBoxYesButton,
    &kBoxNoButton, &kOpeningStoryNoTouch, &kClosingStoryNoTouch,
    // 8U.png
    &kMenuEditorButton, &kEditorDeleteButton, &kEditorDuplicateButton, &kEditorUndoButton, &kEditorRedoButton,
    &kEditorCheckButton, &kEditorSaveButton, &kEditorBackButton, &kEditorStepDown, &kEditorStepUp,
    &kEditorSwitchButton, &kEditorPaletteSlot, &kEditorBrokenMark, &kEditorSelectedMark, &kEditorProgressFrame,
    &kEditorProgressFill, &kEditorPanel};

// Every picture file of the game: the sheets' files, then the number fonts'.
inline constexpr std::size_t kPictureFileCount = [] {
    // A number font has exactly one file, so the count starts at the number of fonts, 8 with the
    // present list.
    std::size_t count = std::size(kAllDigitAtlases);
    // A sheet may stand for several files, so its fileCount is added rather than 1. The help,
    // records and licences sheets have one file each and raise the count by 3 together.
    for (const Sheet* sheet : kAllSheets) count += std::size_t(sheet->fileCount);
    return count;
}();
inline constexpr std::array<const char*, kPictureFileCount> kAllPictureFiles = [] {
    std::array<const char*, kPictureFileCount> files{};
    // The next free slot, carried on from the first loop into the second, so the fonts follow the
    // last sheet file without a gap.
    std::size_t next = 0;
    // The order is that of kAllSheets, and within a sheet that of its own files. Names are not
    // compared, so a file named by two sheets would be listed twice.
    for (const Sheet* sheet : kAllSheets)
        for (int i = 0; i < sheet->fileCount; ++i) files[next++] = sheet->files[i];
    // These take the last 8 slots, from "jifenshuzi.png" to "wenzi.png". A write past the end
    // would stop the compilation, since this runs as a constant expression; a slot left over would
    // stay null without any error.
    for (const DigitAtlas* atlas : kAllDigitAtlases) files[next++] = atlas->file;
    return files;
}();

}  // namespace art
