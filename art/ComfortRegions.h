#pragma once

#include "art/Region.h"

// The pictures of the help, records, settings and licences scenes: "6U.png" holds their titles,
// captions, panel and controls, and the save notices; "bangzhu.png" the text of the help pages; "xuke.png" the
// licences of what the game ships with.
namespace art {

inline constexpr const char* kFileComfortAtlas = "6U.png";
inline constexpr const char* kFileHelpPages = "bangzhu.png";
inline constexpr const char* kFileLicences = "xuke.png";

inline constexpr Sheet kSheetComfortAtlas{{kFileComfortAtlas}, 1, 1024, 1024,
                                          "help, records and settings: titles, captions, panel, controls"};
// Taller than the other two sheets because the help text fills four rows: the last starts at y 948
// and ends at 948 + 310 = 1258, inside 1280.
inline constexpr Sheet kSheetHelpPages{{kFileHelpPages}, 1, 1024, 1280, "the text of the help pages"};
inline constexpr Sheet kSheetLicences{{kFileLicences}, 1, 1024, 1024, "licences of the libraries and the font"};

// Titles.
inline constexpr Region kHelpTitle{&kSheetComfortAtlas, {0, 0, 420, 80}, "help: title"};
// The four titles form a 2x2 grid of 420x80 cells with no gap between them, so artwork that spills
// out of its cell shows up in the neighbouring title.
inline constexpr Region kRecordsTitle{&kSheetComfortAtlas, {420, 0, 420, 80}, "records: title"};
inline constexpr Region kSettingsTitle{&kSheetComfortAtlas, {0, 80, 420, 80}, "settings: title"};
inline constexpr Region kLicencesTitle{&kSheetComfortAtlas, {420, 80, 420, 80}, "licences: title"};
// The glass panel behind the records and the settings.
inline constexpr Region kComfortPanel{&kSheetComfortAtlas, {0, 160, 800, 400}, "records and settings panel"};

// Captions.
inline constexpr Region kCaptionEffects{&kSheetComfortAtlas, {0, 560, 260, 40}, "settings: sound effects"};
// Captions continue in two touching columns, at x 0 and 260, with rows 40 apart. The fourth row
// ends at 680 + 40 = 720, exactly where the chapter captions begin, so a further row here would
// run into them.
inline constexpr Region kCaptionMusic{&kSheetComfortAtlas, {260, 560, 260, 40}, "settings: music"};
inline constexpr Region kCaptionSound{&kSheetComfortAtlas, {0, 600, 260, 40}, "settings: sound switch"};
inline constexpr Region kCaptionFullscreen{&kSheetComfortAtlas, {260, 600, 260, 40}, "settings: fullscreen"};
inline constexpr Region kCaptionStars{&kSheetComfortAtlas, {0, 640, 260, 40}, "records: stars"};
inline constexpr Region kCaptionWon{&kSheetComfortAtlas, {260, 640, 260, 40}, "records: levels won"};
inline constexpr Region kCaptionThreeStars{&kSheetComfortAtlas, {0, 680, 260, 40}, "records: three-starred"};
inline constexpr Region kCaptionBestScores{&kSheetComfortAtlas, {260, 680, 260, 40}, "records: best scores"};
// "CHAPTER 1" .. "CHAPTER 4".
inline constexpr Region kCaptionChapter[4] = {
    {&kSheetComfortAtlas, {0, 720, 260, 44}, "records: chapter 1"},
    {&kSheetComfortAtlas, {260, 720, 260, 44}, "records: chapter 2"},
    {&kSheetComfortAtlas, {0, 764, 260, 44}, "records: chapter 3"},
    {&kSheetComfortAtlas, {260, 764, 260, 44}, "records: chapter 4"},
};

// Controls.
inline constexpr Region kVolumeDown{&kSheetComfortAtlas, {520, 560, 60, 60}, "settings: volume down"};
inline constexpr Region kVolumeUp{&kSheetComfortAtlas, {580, 560, 60, 60}, "settings: volume up"};
inline constexpr Region kVolumeStepLit{&kSheetComfortAtlas, {640, 560, 20, 36}, "settings: volume step, on"};
// Same 20x36 size as the lit step, so a step can change state without shifting its neighbours. It
// begins where the lit one ends, at 640 + 20 = 660.
inline constexpr Region kVolumeStepUnlit{&kSheetComfortAtlas, {660, 560, 20, 36}, "settings: volume step, off"};
inline constexpr Region kSwitchOn{&kSheetComfortAtlas, {680, 560, 100, 44}, "settings: switch, on"};
// Directly below the on picture (560 + 44 = 604) and equal in size, so either can be drawn at one
// position.
inline constexpr Region kSwitchOff{&kSheetComfortAtlas, {680, 604, 100, 44}, "settings: switch, off"};
inline constexpr Region kLicencesButton{&kSheetComfortAtlas, {780, 560, 220, 64}, "settings: licences button"};
inline constexpr Region kPagePrevious{&kSheetComfortAtlas, {520, 640, 70, 70}, "paged scenes: previous page"};
inline constexpr Region kPageNext{&kSheetComfortAtlas, {590, 640, 70, 70}, "paged scenes: next page"};
// A level's cell in the records: its number and best score go over it.
inline constexpr Region kRecordCell{&kSheetComfortAtlas, {520, 720, 140, 52}, "records: a level's cell"};
inline constexpr Region kRecordCellStar{&kSheetComfortAtlas, {660, 720, 16, 16}, "records: a star in a cell"};

// The line the level's summary and the shop show while the progress is not saved as usual.
inline constexpr Region kNoticeNotSaved{&kSheetComfortAtlas, {0, 808, 520, 32}, "save notice: progress not saved"};
inline constexpr Region kNoticeSavedBeside{&kSheetComfortAtlas, {0, 840, 520, 32},
                                           "save notice: progress saved beside the unreadable save"};

// The help pages' text, one region per page, in the order the scene shows them.
inline constexpr int kHelpPageCount = 7;
// Two columns 512 apart and rows 316 apart: page i sits at x = 512 * (i % 2), y = 316 * (i / 2),
// so page 3 is at (512, 316). Too many entries for kHelpPageCount fail to compile, but too few
// leave trailing regions with a null sheet pointer.
inline constexpr Region kHelpText[kHelpPageCount] = {
    {&kSheetHelpPages, {0, 0, 500, 310}, "help text: aim and fire"},
    {&kSheetHelpPages, {512, 0, 500, 310}, "help text: planets"},
    {&kSheetHelpPages, {0, 316, 500, 310}, "help text: black holes and teleporters"},
    {&kSheetHelpPages, {512, 316, 500, 310}, "help text: the rock"},
    {&kSheetHelpPages, {0, 632, 500, 310}, "help text: targets, ships, stars and coins"},
    {&kSheetHelpPages, {512, 632, 500, 310}, "help text: the steered shot"},
    {&kSheetHelpPages, {0, 948, 500, 310}, "help text: desktop keys"},
};

// The licences, two pages.
inline constexpr int kLicencePageCount = 2;
// The second page lies 512 below the first and ends at 518 + 500 = 1018, so a third page of this
// size needs a taller sheet.
inline constexpr Region kLicenceText[kLicencePageCount] = {
    {&kSheetLicences, {12, 6, 1000, 500}, "licences, page 1"},
    {&kSheetLicences, {12, 518, 1000, 500}, "licences, page 2"},
};

}  // namespace art
