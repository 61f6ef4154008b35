#pragma once

#include "progress/save/SaveFile.h"
#include "progress/save/SaveRecord.h"
#include "progress/save/SaveRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The one save object of the game (core::Game().save) and the layout of "MorvaV2.vok", 1360 bytes:
// chapter 3 with its own mirror, and the whole version-1 record for everything else. A chapter-3
// value out of step with its mirror resets all progress and writes the file at once.
class SaveGame {
public:
    // Defaults only; reads nothing.
    SaveGame();
    // Lets go of latest when it names this object, so no record is ever passed to a freed
    // one. Writes nothing.
    ~SaveGame();

    SaveRecord* Record() { return &save_; }

    // Back to the defaults, chapter 3 locked. Writes nothing.
    void Reset(bool full);
    bool IsTampered() const;
    // Writes "MorvaV2.vok" (after a read that failed, the recovered file beside it instead); before
    // the first read of this run only when forced. What the write came to; nothing when no write
    // was due (before the read, or when even the recovered file could not be read).
    std::optional<SaveFileWrite> Write(bool force);
    // Reads "MorvaV2.vok", or carries over a legacy "Morva.vok", or writes the defaults. True only
    // when a version-2 file was read and passed the integrity test. Only a missing file means a
    // first start: a save file that is there but cannot be opened or read (permissions, an I/O
    // error, anything but a regular file) is left untouched, never written over in this run
    // (IsUnreadable), and the game plays on from the recovered file an earlier such run left
    // beside it, or from the defaults; this run's progress is written to that recovered file. The
    // legacy file goes only once a carry-over from it has been written: beside a version-2 file it
    // stays as it is.
    bool Read();
    bool IsUnreadable() const { return loaded_ == kSaveUnreadable || loaded_ == kSaveSetAside; }
    // The file this run's progress is written to when the save could not be read; empty when it
    // is not written at all (the recovered file is there too and cannot be read either).
    std::string KeptIn() const { return loaded_ == kSaveUnreadable ? kSaveRecoveredFileName : ""; }
    // Why the last read that failed did so, naming the file; empty after a good read.
    static const std::string& UnreadableReason();
    // What the last write this object made on its own came to (the carry-over of the read, the
    // reset after a failed check), once: nothing when none was made since the last call.
    static std::optional<SaveFileWrite> TakeOwnWrite();

    bool IsLastChapterLevelOpen(const int& level);
    void SetLastChapterLevelOpen(const int& level, std::uint8_t open);
    std::int32_t GetLastChapterLevelStars(const int& level);
    void SetLastChapterLevelStars(const int& level, std::uint8_t stars);
    std::int32_t GetLastChapterStars();
    void SetLastChapterBestScore(const int& level, std::int32_t score);
    std::int32_t GetLastChapterBestScore(const int& level);
    // Chapter 3's plain values as stored, unchecked (see SaveRecord::RawIsLevelOpen).
    bool RawIsLastChapterLevelOpen(int level) const;
    std::int32_t RawLastChapterLevelStars(int level) const;
    std::int32_t RawLastChapterBestScore(int level) const;

    // The most recently constructed instance; its embedded record passes chapter-3 requests here.
    // The game has only one (core::Game().save). A record that is not this instance's own answers
    // chapter 3 as locked and empty, so a second save object built later takes chapter 3 over.
    // Null once that instance is destroyed.
    static SaveGame* latest;

private:
    // No version-2 file: the legacy file's progress is carried over, or the defaults are written.
    void migrate();
    // `path` is there but could not be read: it is kept, and the run goes on from the recovered
    // file or from the defaults.
    void keepUnreadable(const std::string& path, const SaveFileRead& read);
    // Defaults in memory, with the loaded flag as it is.
    void clearProgress();
    // Full reset written at once, after a chapter-3 value was found out of step.
    void resetAndWrite();
    // A chapter-3 value checked against its mirror; a difference resets and writes everything
    // first. Answers the value as it then stands.
    template <class Plain, class Mirrored>
    const Plain& Checked(const Plain& plain, const Mirrored& mirrored) {
        if (plain != mirrored) resetAndWrite();
        return plain;
    }
    void clearPadding();
    // Chapter 3 and the reserved word back to fresh values, each with its mirror.
    void resetChapter3();

    ChapterProgress mirror4_;        // offset 0: chapter 3 encoded
    ChapterProgress chapter4_;       // 160
    std::uint8_t loaded_;       // 320
    std::uint8_t padding1_;     // 321
    std::int16_t reserved_;     // 322
    SaveRecord save_;              // 324
    std::int16_t reservedIF_;   // 1356
    std::uint8_t padding2_[2];  // 1358

    friend struct SaveGameLayout;
};

inline constexpr std::size_t kSaveV2FileSize = 1360;
