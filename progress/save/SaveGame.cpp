/*
 * Keeps the player's progress as one block of bytes that is both the object in memory and the
 * content of the save file. Read fills the block, then checks it, carries the older file over or
 * falls back to the recovered file. Each way settles loaded_, by which Write picks its target file
 * or writes nothing. Level calls for chapter 3 use the tables held here, and the rest pass to
 * save_. A mismatch in chapter 3 ends in resetAndWrite, whose result waits in ownWrite for
 * TakeOwnWrite.
 */
#include "progress/save/SaveGame.h"

#include "progress/save/SaveFile.h"

#include <cstring>
#include <type_traits>
#include <utility>

// The stored byte layout of "MorvaV2.vok"; a change here would make every saved game unreadable.
// The object's bytes are the file, so its members are plain data that copies byte for byte.
struct SaveGameLayout {
    static_assert(sizeof(SaveGame) == kSaveV2FileSize);
    static_assert(std::is_standard_layout_v<SaveGame> && std::is_trivially_copyable_v<SaveGame>);
    static_assert(std::is_trivially_copyable_v<SaveRecord>);
    static_assert(offsetof(SaveGame, lastChapterMirror_) == 0 && offsetof(SaveGame, lastChapter_) == 160 &&
                  offsetof(SaveGame, loaded_) == 320 && offsetof(SaveGame, reserved_) == 322);
    // The record's 1032 bytes run from 324 up to 1356; two bytes of reservedIF_ and two of padding
    // complete the 1360.
    static_assert(offsetof(SaveGame, save_) == 324 && offsetof(SaveGame, reservedIF_) == 1356);
};

namespace {
// Both live outside the object, since one more member would change the file's layout; all SaveGame
// objects share them.
std::string unreadableReason;
std::optional<SaveFileWrite> ownWrite;
}  // namespace

const std::string& SaveGame::UnreadableReason() { return unreadableReason; }

// A plain move would leave the optional engaged, and the same write would be reported again.
std::optional<SaveFileWrite> SaveGame::TakeOwnWrite() { return std::exchange(ownWrite, std::nullopt); }

SaveGame::SaveGame()
    : lastChapterMirror_{}, lastChapter_{}, loaded_(0), padding1_(0), reserved_(0), save_(), reservedIF_(0), padding2_{0, 0} {
    resetChapter3();
}

void SaveGame::Reset(bool full) {
    save_.Reset(full);
    resetChapter3();
}

void SaveGame::resetChapter3() {
    reserved_ = 0;
    reservedIF_ = SaveMirror16(0);
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        lastChapter_.levels[level] = LevelProgress{};
        LevelProgress& mirror = lastChapterMirror_.levels[level];
        mirror.open = SaveMirror8(0);
        mirror.stars = SaveMirror8(0);
        mirror.score = SaveMirror32(0);
    }
}

// The same SaveMirror functions encode in the setters and decode here, so applying one twice must
// give the value back. Padding and loaded_ take no part.
bool SaveGame::IsTampered() const {
    if (save_.IsTampered()) return true;
    if (reserved_ != SaveMirror16(reservedIF_)) return true;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        const LevelProgress& plain = lastChapter_.levels[level];
        const LevelProgress& mirror = lastChapterMirror_.levels[level];
        if (plain.stars != SaveMirror8(mirror.stars)) return true;
        if (plain.score != SaveMirror32(mirror.score)) return true;
        if (plain.open != SaveMirror8(mirror.open)) return true;
    }
    return false;
}

std::optional<SaveFileWrite> SaveGame::Write(bool force) {
    // Force lifts only the wait for the first read; kSaveSetAside blocks a forced write too.
    if (loaded_ == kSaveSetAside || (loaded_ == kSaveNotLoaded && !force)) return std::nullopt;
    if (loaded_ != kSaveUnreadable) return SaveFileWriteWhole(SaveFilePath(kSaveV2FileName), this, sizeof(SaveGame));
    // The recovered file is a save like any other: the player can put it in the save's place.
    unsigned char bytes[sizeof(SaveGame)];
    std::memcpy(bytes, this, sizeof(SaveGame));
    // Patched in a copy, so this object stays kSaveUnreadable and later writes still go to the
    // recovered file.
    bytes[offsetof(SaveGame, loaded_)] = kSaveLoaded;
    return SaveFileWriteWhole(SaveFilePath(kSaveRecoveredFileName), bytes, sizeof(bytes));
}

bool SaveGame::Read() {
    unreadableReason.clear();
    const std::string path = SaveFilePath(kSaveV2FileName);
    // The bytes land straight on this object, loaded_ included. A file shorter than 1360 bytes
    // still counts as Read, and members past its end keep what they held.
    const SaveFileRead read = SaveFileReadPrefix(path, this, sizeof(SaveGame));
    switch (read.outcome) {
        case SaveFileRead::Outcome::Read: {
            clearPadding();
            loaded_ = kSaveLoaded;  // the file's own flag byte means nothing in this run
            const bool passed = !IsTampered();
            // loaded_ has to be set by now, because Write takes its target from it.
            if (!passed) resetAndWrite();
            return passed;
        }
        case SaveFileRead::Outcome::Missing: migrate(); break;
        case SaveFileRead::Outcome::Failed: keepUnreadable(path, read); break;
    }
    return false;
}

void SaveGame::migrate() {
    const std::string legacy = SaveFilePath(kSaveV1FileName);
    // Probing comes first because ReadLegacyFile answers a missing file by writing one, which a
    // first start must not leave behind.
    SaveFileRead legacyRead = SaveFileProbe(legacy);
    const bool hasLegacy = legacyRead.outcome == SaveFileRead::Outcome::Read;
    if (hasLegacy) save_.ReadLegacyFile(&legacyRead);
    if (legacyRead.outcome == SaveFileRead::Outcome::Failed) {
        // Writing the defaults now would make the next start skip the legacy file for good.
        keepUnreadable(legacy, legacyRead);
        return;
    }
    loaded_ = kSaveLoaded;
    // The legacy file goes only once its content is safely in the new one, so a failed write
    // carries the progress over again at the next start instead of losing it.
    ownWrite = SaveFileWriteWhole(SaveFilePath(kSaveV2FileName), this, sizeof(SaveGame));
    if (hasLegacy && ownWrite->written) SaveFileRemove(legacy);
}

void SaveGame::clearProgress() {
    save_ = SaveRecord();
    resetChapter3();
    clearPadding();
}

void SaveGame::keepUnreadable(const std::string& path, const SaveFileRead& read) {
    unreadableReason = "cannot read the saved progress " + path + ": " + read.Reason();
    // Whatever part of the file came in is not progress.
    clearProgress();
    // An earlier run that could not read the save either left its progress beside it.
    const std::string recovered = SaveFilePath(kSaveRecoveredFileName);
    // When this file is missing, the defaults from clearProgress stay, and the next write creates
    // it.
    const SaveFileRead earlier = SaveFileReadPrefix(recovered, this, sizeof(SaveGame));
    if (earlier.outcome == SaveFileRead::Outcome::Failed) {
        // Not written over either: this run's progress is not written anywhere.
        clearProgress();
        loaded_ = kSaveSetAside;
        unreadableReason += "; nor can " + recovered + " be read: " + earlier.Reason();
        return;
    }
    loaded_ = kSaveUnreadable;  // over the recovered file's own flag byte
    if (earlier.outcome == SaveFileRead::Outcome::Read) {
        clearPadding();
        // With loaded_ at kSaveUnreadable this reset goes to the recovered file, not over the
        // save.
        if (IsTampered()) resetAndWrite();
    }
}

// Reset leaves loaded_ alone, so the write goes to the file this run already uses. The new result
// replaces one not yet taken.
void SaveGame::resetAndWrite() {
    Reset(true);
    ownWrite = Write(true);
}

void SaveGame::clearPadding() {
    for (auto* chapter : {&lastChapterMirror_, &lastChapter_}) {
        for (auto& level : chapter->levels) level.padding[0] = level.padding[1] = 0;
    }
    padding1_ = 0;
    padding2_[0] = padding2_[1] = 0;
    save_.ClearPadding();
}

// A level outside 0..19 in chapter 3 fails isLastChapter and goes to the record, which answers
// false for it. Checked returns a reference to the member, so after a reset the answer is the
// fresh 0.
bool SaveGame::IsLevelOpen(int chapter, int level) {
    if (!isLastChapter(chapter, level)) return save_.IsLevelOpen(chapter, level);
    return Checked(lastChapter_.levels[level].open, SaveMirror8(lastChapterMirror_.levels[level].open)) != 0;
}

// Both copies change together; setting one alone would make the next checked read wipe all
// progress. Nothing reaches the disk until Write.
void SaveGame::SetLevelOpen(int chapter, int level, std::uint8_t open) {
    if (!isLastChapter(chapter, level)) return save_.SetLevelOpen(chapter, level, open);
    lastChapter_.levels[level].open = open;
    lastChapterMirror_.levels[level].open = SaveMirror8(open);
}

std::int32_t SaveGame::GetLevelStars(int chapter, int level) {
    if (!isLastChapter(chapter, level)) return save_.GetLevelStars(chapter, level);
    return Checked(lastChapter_.levels[level].stars, SaveMirror8(lastChapterMirror_.levels[level].stars));
}

void SaveGame::SetLevelStars(int chapter, int level, std::uint8_t stars) {
    if (!isLastChapter(chapter, level)) return save_.SetLevelStars(chapter, level, stars);
    lastChapter_.levels[level].stars = stars;
    lastChapterMirror_.levels[level].stars = SaveMirror8(stars);
}

std::int32_t SaveGame::GetBestScore(int chapter, int level) {
    if (!isLastChapter(chapter, level)) return save_.GetBestScore(chapter, level);
    return Checked(lastChapter_.levels[level].score, SaveMirror32(lastChapterMirror_.levels[level].score));
}

void SaveGame::SetBestScore(int chapter, int level, std::int32_t score) {
    if (!isLastChapter(chapter, level)) return save_.SetBestScore(chapter, level, score);
    lastChapter_.levels[level].score = score;
    lastChapterMirror_.levels[level].score = SaveMirror32(score);
}

std::int32_t SaveGame::GetChapterStars(int chapter) {
    if (chapter != kSaveV2Chapter) return save_.GetChapterStars(chapter);
    std::int32_t sum = 0;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        // Checked would not do here: with 3 and 3 already added and the third level out of step,
        // the sum would stay 6 although the reset has cleared all stars.
        if (lastChapter_.levels[level].stars != SaveMirror8(lastChapterMirror_.levels[level].stars)) {
            resetAndWrite();
            return 0;
        }
        sum += lastChapter_.levels[level].stars;
    }
    return sum;
}

// Winning (0, 19) opens (1, 0), (2, 19) opens (3, 0) in this object's own table, and (3, 19) opens
// nothing and answers 1.
std::int32_t SaveGame::OpenNextLevel(int chapter, int level) {
    if (level >= kSaveLastLevel) {
        if (chapter >= kSaveV2Chapter) return 1;
        SetLevelOpen(chapter + 1, 0, 1);
    } else {
        SetLevelOpen(chapter, level + 1, 1);
    }
    return 0;
}

bool SaveGame::RawIsLevelOpen(int chapter, int level) const {
    if (!isLastChapter(chapter, level)) return save_.RawIsLevelOpen(chapter, level);
    return lastChapter_.levels[level].open != 0;
}

std::int32_t SaveGame::RawLevelStars(int chapter, int level) const {
    if (!isLastChapter(chapter, level)) return save_.RawLevelStars(chapter, level);
    return lastChapter_.levels[level].stars;
}

std::int32_t SaveGame::RawBestScore(int chapter, int level) const {
    if (!isLastChapter(chapter, level)) return save_.RawBestScore(chapter, level);
    return lastChapter_.levels[level].score;
}

std::int32_t SaveGame::RawChapterStars(int chapter) const {
    std::int32_t sum = 0;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) sum += RawLevelStars(chapter, level);
    return sum;
}
