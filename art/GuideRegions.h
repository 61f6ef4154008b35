#pragma once

#include "art/Region.h"

// Pictures that help a player read the game: "7U.png" holds the aim hint worded for a mouse, the
// mark of a friendly ship whose loss loses the level, the rings and marks that tell teleporter
// twins apart, and the buttons of the game's message boxes. The two stories are drawn again with
// their prompt worded for a mouse.
namespace art {

inline constexpr const char* kFileGuideAtlas = "7U.png";
inline constexpr const char* kFileOpeningStoryNoTouch = "juqing_click.png";
inline constexpr const char* kFileClosingStoryNoTouch = "sleep_click.png";

inline constexpr Sheet kSheetGuideAtlas{{kFileGuideAtlas}, 1, 512, 256,
                                        "mouse hint, ship guard mark, twin rings, message box buttons"};
inline constexpr Sheet kSheetOpeningStoryNoTouch{{kFileOpeningStoryNoTouch}, 1, 960, 540,
                                                 "story before the first level, for a mouse"};
inline constexpr Sheet kSheetClosingStoryNoTouch{{kFileClosingStoryNoTouch}, 1, 960, 540,
                                                 "picture after the last level, for a mouse"};

// The first level's aim hint (kHintAimAndFire) with "Click" for "Touch".
inline constexpr Region kHintAimAndFireNoTouch{&kSheetGuideAtlas, {0, 0, 175, 120}, "hint: click and drag to aim"};
// Beside each friendly ship of a level that is lost with its last one.
inline constexpr Region kShipGuardMark{&kSheetGuideAtlas, {180, 0, 26, 30}, "mark: guard this ship"};
// A white ring the game tints with a teleporter pair's colour, over both its ends, and the marks
// a pair carries beside its ring once the colours run out.
inline constexpr Region kTwinRing{&kSheetGuideAtlas, {210, 0, 60, 60}, "teleporter twin ring (tinted)"};
inline constexpr int kTwinMarkCount = 3;
inline constexpr Region kTwinMark{&kSheetGuideAtlas, {274, 0, 18, 18}, "teleporter twin marks (tinted)",
                                  kTwinMarkCount};
// The message box's buttons.
inline constexpr Region kBoxOkButton{&kSheetGuideAtlas, {0, 124, 130, 54}, "message box: OK"};
inline constexpr Region kBoxYesButton{&kSheetGuideAtlas, {134, 124, 130, 54}, "message box: yes"};
inline constexpr Region kBoxNoButton{&kSheetGuideAtlas, {268, 124, 130, 54}, "message box: no"};

inline constexpr Region kOpeningStoryNoTouch{&kSheetOpeningStoryNoTouch, {0, 0, 960, 540}, "opening story, mouse"};
inline constexpr Region kClosingStoryNoTouch{&kSheetClosingStoryNoTouch, {0, 0, 960, 540}, "closing picture, mouse"};

}  // namespace art
