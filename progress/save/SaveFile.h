#pragma once

#include <cstddef>
#include <string>

// Plain file access for the save files, in the app's writable directory.

inline constexpr const char* kSaveV2FileName = "MorvaV2.vok";
inline constexpr const char* kSaveV1FileName = "Morva.vok";  // legacy, read once and deleted

// The writable directory followed by the file name.
std::string SaveFilePath(const char* fileName);

// What reading the start of a save file came to. Only a file that does not exist is Missing:
// one that is there but cannot be opened or read (permissions, an I/O error, a directory in its
// place) has Failed, and its content is unknown, not empty.
struct SaveFileRead {
    enum class Outcome { Read, Missing, Failed };
    Outcome outcome = Outcome::Missing;
    std::size_t bytes = 0;  // Read: how many bytes came (fewer than asked when the file is shorter)
    int error = 0;          // Failed: the errno of the call that failed
};

// Reads at most `capacity` bytes from the start of the file into `out`. After a failure `out`
// may hold part of the file.
SaveFileRead SaveFileReadPrefix(const std::string& path, void* out, std::size_t capacity);

// Whether the file is there, asked by opening it: Missing, Read (it opened; nothing is read)
// or Failed with the reason it could not be opened.
SaveFileRead SaveFileProbe(const std::string& path);

// Replaces the file's content with exactly these bytes so that a crash or power loss at any moment
// leaves either the old file or the new one, never a torn one: the bytes go to a temporary file in
// the same directory, which is flushed to the device and renamed over the save. Answers false when
// any step failed; the old file is then untouched.
bool SaveFileWriteWhole(const std::string& path, const void* bytes, std::size_t size);

void SaveFileRemove(const std::string& path);
