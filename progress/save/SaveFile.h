#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Plain file access for the save files, in the app's writable directory.

inline constexpr const char* kSaveV2FileName = "MorvaV2.vok";
inline constexpr const char* kSaveV1FileName = "Morva.vok";  // legacy, read once and deleted

// The writable directory followed by the file name.
std::string SaveFilePath(const char* fileName);

// Reads at most `capacity` bytes from the start of the file into `out`. Answers how many bytes
// were read, or nothing when the file could not be opened.
std::optional<std::size_t> SaveFileReadPrefix(const std::string& path, void* out, std::size_t capacity);

bool SaveFileExists(const std::string& path);

// Replaces the file's content with exactly these bytes so that a crash or power loss at any moment
// leaves either the old file or the new one, never a torn one: the bytes go to a temporary file in
// the same directory, which is flushed to the device and renamed over the save. Answers false when
// any step failed; the old file is then untouched.
bool SaveFileWriteWhole(const std::string& path, const void* bytes, std::size_t size);

void SaveFileRemove(const std::string& path);
