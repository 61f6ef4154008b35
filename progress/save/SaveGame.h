#pragma once

#include "progress/save/SaveFile.h"
#include "progress/save/SaveRecord.h"
#include "progress/save/SaveRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The one save object of the game (core::Game().save), the one interface to the player's progress,
// and the layout of "MorvaV2.vok", 1360 bytes: chapter 3 with its own mirror, and the whole
// version-1 record for everything else. A chapter-3 value out of step with its mirror resets all
// progress and writes the file at once.
class SaveGame {
public:
    // Defaults only; reads nothing.
    SaveGame();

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

    // The player's progress, every chapter alike: chapters 0..2 are the embedded version-1 record's,
    // chapter 3 is this object's own. Checked getters compare a value with its mirror; on a
    // difference in chapters 0..2 the progress goes back to the defaults (written at the next
    // save), in chapter 3 it goes back and is written at once. Out-of-range addresses are ignored
    // by setters and answer locked and empty.
    bool IsLevelOpen(int chapter, int level);
    void SetLevelOpen(int chapter, int level, std::uint8_t open);
    std::int32_t GetLevelStars(int chapter, int level);
    void SetLevelStars(int chapter, int level, std::uint8_t stars);
    std::int32_t GetBestScore(int chapter, int level);
    void SetBestScore(int chapter, int level, std::int32_t score);
    // Sum of the chapter's 20 star counts, 0..60.
    std::int32_t GetChapterStars(int chapter);
    // After winning (chapter, level): opens the next level, or the next chapter's first level after
    // level 19. Answers 0 when a level was opened, 1 after the last level of the last chapter.
    std::int32_t OpenNextLevel(int chapter, int level);

    std::int32_t GetCoins() { return save_.GetCoins(); }
    void SetCoins(std::int32_t coins) { save_.SetCoins(coins); }
    std::int32_t GetProps() { return save_.GetProps(); }
    void SetProps(std::int32_t props) { save_.SetProps(props); }
    // Buys one prop (see SaveRecord::AddProp).
    std::int32_t AddProp() { return save_.AddProp(); }
    bool OwnsCannon(int cannon) { return save_.OwnsCannon(cannon); }
    void SetCannonOwned(int cannon, bool owned) { save_.SetCannonOwned(cannon, owned); }
    std::int32_t GetCannon() { return save_.GetCannon(); }
    // Selects a cannon, only if it is owned; otherwise nothing changes.
    void SelectCannon(int cannon) { save_.SelectCannon(cannon); }

    // The plain values as stored, for tools that report on the save: nothing is compared with a
    // mirror, so looking never resets the progress. The game itself uses the checked getters.
    std::int32_t RawCoins() const { return save_.RawCoins(); }
    std::int32_t RawProps() const { return save_.RawProps(); }
    std::int32_t RawCannon() const { return save_.RawCannon(); }
    bool RawIsLevelOpen(int chapter, int level) const;
    std::int32_t RawLevelStars(int chapter, int level) const;
    std::int32_t RawBestScore(int chapter, int level) const;
    std::int32_t RawChapterStars(int chapter) const;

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
    static bool isLastChapter(int chapter, int level) {
        return chapter == kSaveV2Chapter && SaveIsLevelIndex(level);
    }

    ChapterProgress lastChapterMirror_;  // offset 0: chapter 3 encoded
    ChapterProgress lastChapter_;        // 160
    std::uint8_t loaded_;       // 320
    std::uint8_t padding1_;     // 321
    std::int16_t reserved_;     // 322
    SaveRecord save_;              // 324
    std::int16_t reservedIF_;   // 1356
    std::uint8_t padding2_[2];  // 1358

    friend struct SaveGameLayout;
};

inline constexpr std::size_t kSaveV2FileSize = 1360;
