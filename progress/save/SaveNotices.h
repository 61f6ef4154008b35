#pragma once

// What the player is told about the save file, in the game's own message boxes.

// Once, at start-up, when the save file is there but cannot be read: the game plays on from the
// start and leaves the file as it is.
inline constexpr const char* kSaveUnreadableTitle = "Warning!";
inline constexpr const char* kSaveUnreadableText = "Saved progress could not be read ! It is kept, but this game is not saved.";
