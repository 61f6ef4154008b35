#pragma once

#include "art/Region.h"

// Pictures of the level editor, cut from "8U.png", and its button on the main menu.
namespace art {

inline constexpr const char* kFileEditorAtlas = "8U.png";
inline constexpr Sheet kSheetEditorAtlas{{kFileEditorAtlas}, 1, 1024, 256, "level editor: buttons, palette, marks"};

// The main menu's way in.
inline constexpr Region kMenuEditorButton{&kSheetEditorAtlas, {0, 0, 90, 90}, "main menu: level editor"};

// The editor's buttons.
inline constexpr Region kEditorDeleteButton{&kSheetEditorAtlas, {90, 0, 64, 64}, "editor: delete"};
inline constexpr Region kEditorDuplicateButton{&kSheetEditorAtlas, {154, 0, 64, 64}, "editor: duplicate"};
inline constexpr Region kEditorUndoButton{&kSheetEditorAtlas, {218, 0, 64, 64}, "editor: undo"};
inline constexpr Region kEditorRedoButton{&kSheetEditorAtlas, {282, 0, 64, 64}, "editor: redo"};
inline constexpr Region kEditorCheckButton{&kSheetEditorAtlas, {346, 0, 64, 64}, "editor: check"};
inline constexpr Region kEditorSaveButton{&kSheetEditorAtlas, {410, 0, 64, 64}, "editor: save"};
inline constexpr Region kEditorBackButton{&kSheetEditorAtlas, {474, 0, 64, 64}, "editor: back to the main menu"};
// A stepper's halves and the switches of the selected object.
inline constexpr Region kEditorStepDown{&kSheetEditorAtlas, {538, 0, 40, 40}, "editor: step down"};
inline constexpr Region kEditorStepUp{&kSheetEditorAtlas, {578, 0, 40, 40}, "editor: step up"};
inline constexpr Region kEditorSwitchButton{&kSheetEditorAtlas, {618, 0, 40, 40}, "editor: switch (law, orbit, direction)"};
// The palette: a slot behind each kind's picture.
inline constexpr Region kEditorPaletteSlot{&kSheetEditorAtlas, {658, 0, 70, 70}, "editor: palette slot"};
// Over an object that breaks a rule, and round the selected one.
inline constexpr Region kEditorBrokenMark{&kSheetEditorAtlas, {728, 0, 80, 80}, "editor: rule broken"};
inline constexpr Region kEditorSelectedMark{&kSheetEditorAtlas, {808, 0, 80, 80}, "editor: selected"};
// The proof's progress: the frame and its fill, stretched to the share done.
inline constexpr Region kEditorProgressFrame{&kSheetEditorAtlas, {0, 96, 320, 28}, "editor: proof progress frame"};
inline constexpr Region kEditorProgressFill{&kSheetEditorAtlas, {0, 128, 312, 20}, "editor: proof progress fill"};
// A plate behind the editor's words (the selected object's fields, the proof's verdict).
inline constexpr Region kEditorPanel{&kSheetEditorAtlas, {330, 96, 300, 150}, "editor: word panel"};

}  // namespace art
