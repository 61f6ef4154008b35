#pragma once

#include "progress/save/SaveRecord.h"
#include "progress/save/SaveRecords.h"

#include <cstddef>
#include <cstdint>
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
    // Writes "MorvaV2.vok"; before the first read of this run only when forced, never after a
    // read that failed. Write failures are silent.
    void Write(bool force);
    // Reads "MorvaV2.vok", or carries over a legacy "Morva.vok", or writes the defaults. True only
    // when a version-2 file was read and passed the integrity test. Only a missing file means a
    // first start: a save file that is there but cannot be opened or read (permissions, an I/O
    // error) is left untouched, and the game plays on from the defaults without ever writing
    // over it in this run (IsUnreadable). A legacy file beside a good version-2 file is what
    // an interrupted carry-over leaves behind, and goes.
    bool Read();
    bool IsUnreadable() const { return loaded_ == kSaveUnreadable; }
    // Why the last read that failed did so, naming the file; empty after a good read.
    static const std::string& UnreadableReason();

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
    // `path` is there but could not be read: defaults in memory, and no writing in this run.
    void keepUnreadable(const std::string& path, int error);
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
