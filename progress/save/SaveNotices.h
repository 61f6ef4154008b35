#pragma once

#include <string>

// What the player is told about the saved files, in the game's own message boxes.

inline constexpr const char* kSaveNoticeTitle = "Warning!";

// At start-up, when the save file is there but cannot be read: the game plays on from the start
// and leaves the file as it is; this run's progress goes to `keptIn` (none: it is not written).
inline std::string SaveUnreadableText(const std::string& keptIn) {
    if (keptIn.empty()) return "Saved progress could not be read ! It is kept, but this game is not saved.";
    return "Saved progress could not be read ! It is kept, and this game is saved to " + keptIn + ".";
}

// The first time a write of the progress fails after one that went through.
inline constexpr const char* kProgressNotSavedText = "Progress could not be saved ! It is tried again at the next save.";

// The settings file is there but cannot be read: the defaults hold, and the file is not written over.
inline constexpr const char* kSettingsUnreadableText = "Settings could not be read ! They are kept, and changes are not saved.";
inline constexpr const char* kSettingsNotSavedText = "Settings could not be saved ! They are tried again at the next save.";
