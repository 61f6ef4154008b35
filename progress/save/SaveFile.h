#pragma once

#include <cstddef>
#include <string>

// Plain file access for the files the game keeps in the app's writable directory: the saves,
// the settings and whatever else it writes there later.

inline constexpr const char* kSaveV2FileName = "MorvaV2.vok";
inline constexpr const char* kSaveV1FileName = "Morva.vok";  // legacy, read once and deleted
// Where a run's progress goes when "MorvaV2.vok" is there but cannot be read: beside it, never
// over it. The same layout as "MorvaV2.vok"; the next start that cannot read the save goes on
// from it.
inline constexpr const char* kSaveRecoveredFileName = "MorvaV2.vok.recovered";

// The writable directory followed by the file name.
std::string SaveFilePath(const char* fileName);

// What reading the start of a file came to. Only a name that holds nothing is Missing: a file
// that is there but cannot be opened or read (permissions, an I/O error), and any entry that is
// not a regular file (a link, a directory, a FIFO, a device), has Failed, and its content is
// unknown, not empty.
struct SaveFileRead {
    enum class Outcome { Read, Missing, Failed };
    // What stands at the name when it is not a regular file.
    enum class Entry { RegularFile, Link, Directory, Special };
    Outcome outcome = Outcome::Missing;
    std::size_t bytes = 0;  // Read: how many bytes came (fewer than asked when the file is shorter)
    int error = 0;          // Failed on a regular file: the errno of the call that failed
    Entry entry = Entry::RegularFile;

    // Failed: why, in words ("is a directory", "Permission denied").
    std::string Reason() const;
};

// Reads at most `capacity` bytes from the start of the file into `out`. Nothing but a regular
// file is read, and opening never waits (a FIFO at the name fails at once). After a failure `out`
// may hold part of the file.
SaveFileRead SaveFileReadPrefix(const std::string& path, void* out, std::size_t capacity);

// Whether the file is there, asked as SaveFileReadPrefix opens it: Missing, Read (a regular file
// that opened; nothing is read) or Failed with the reason.
SaveFileRead SaveFileProbe(const std::string& path);

// What writing a whole file came to; `failure` names the file, the step and the cause.
struct SaveFileWrite {
    bool written = false;
    std::string failure;
};

// Replaces the file's content with exactly these bytes so that a crash or power loss at any
// moment leaves either the old file or the new one, never a torn one, and nothing outside the
// directory is ever written: the bytes go to a fresh temporary file that only this call can have
// made (created exclusively, under an unpredictable name, never through a link, readable by the
// owner only) in the same directory, which is flushed to the device and renamed over the final
// name; the directory is flushed too. A link at the final name is replaced, not written through.
// On failure the temporary file is gone, and the old file is untouched unless only the flush of
// the directory after the rename failed.
SaveFileWrite SaveFileWriteWhole(const std::string& path, const void* bytes, std::size_t size);

// The most a temporary name adds to the final file's name.
inline constexpr std::size_t kSaveFileTemporarySuffixLength = 13;  // ".tmp-" and 8 letters or digits

// Removes the temporary files that writes of earlier runs left in `dir` (a run killed between
// creating one and renaming it): regular files whose names only SaveFileWriteWhole makes, and the
// fixed temporary names of older versions. Only safe while no other game writes in `dir`.
void SaveFileRemoveStaleTemporaries(const std::string& dir);

void SaveFileRemove(const std::string& path);
