#include "progress/save/SaveGame.h"

#include "progress/save/SaveFile.h"

#include <cstring>
#include <type_traits>
#include <utility>

// The stored byte layout of "MorvaV2.vok"; a change here would make every saved game unreadable.
// The object's bytes are the file, so its members are plain data that copies byte for byte (a trivial
// assignment); only the destructor is its own, and it touches no stored byte.
struct SaveGameLayout {
    static_assert(sizeof(SaveGame) == kSaveV2FileSize);
    static_assert(std::is_standard_layout_v<SaveGame> && std::is_trivially_copy_assignable_v<SaveGame>);
    static_assert(std::is_trivially_copyable_v<SaveRecord>);
    static_assert(offsetof(SaveGame, mirror4_) == 0 && offsetof(SaveGame, chapter4_) == 160 &&
                  offsetof(SaveGame, loaded_) == 320 && offsetof(SaveGame, reserved_) == 322);
    static_assert(offsetof(SaveGame, save_) == 324 && offsetof(SaveGame, reservedIF_) == 1356);
};

SaveGame* SaveGame::latest = nullptr;

namespace {
std::string unreadableReason;
std::optional<SaveFileWrite> ownWrite;
}  // namespace

const std::string& SaveGame::UnreadableReason() { return unreadableReason; }

std::optional<SaveFileWrite> SaveGame::TakeOwnWrite() { return std::exchange(ownWrite, std::nullopt); }

SaveGame::SaveGame()
    : mirror4_{}, chapter4_{}, loaded_(0), padding1_(0), reserved_(0), save_(), reservedIF_(0), padding2_{0, 0} {
    latest = this;
    resetChapter3();
}

SaveGame::~SaveGame() {
    if (latest == this) latest = nullptr;
}

void SaveGame::Reset(bool full) {
    save_.Reset(full);
    resetChapter3();
}

void SaveGame::resetChapter3() {
    reserved_ = 0;
    reservedIF_ = SaveMirror16(0);
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        chapter4_.levels[level] = LevelProgress{};
        LevelProgress& mirror = mirror4_.levels[level];
        mirror.open = SaveMirror8(0);
        mirror.stars = SaveMirror8(0);
        mirror.score = SaveMirror32(0);
    }
}

bool SaveGame::IsTampered() const {
    if (save_.IsTampered()) return true;
    if (reserved_ != SaveMirror16(reservedIF_)) return true;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        const LevelProgress& plain = chapter4_.levels[level];
        const LevelProgress& mirror = mirror4_.levels[level];
        if (plain.stars != SaveMirror8(mirror.stars)) return true;
        if (plain.score != SaveMirror32(mirror.score)) return true;
        if (plain.open != SaveMirror8(mirror.open)) return true;
    }
    return false;
}

std::optional<SaveFileWrite> SaveGame::Write(bool force) {
    if (loaded_ == kSaveSetAside || (loaded_ == kSaveNotLoaded && !force)) return std::nullopt;
    if (loaded_ != kSaveUnreadable) return SaveFileWriteWhole(SaveFilePath(kSaveV2FileName), this, sizeof(SaveGame));
    // The recovered file is a save like any other: the player can put it in the save's place.
    unsigned char bytes[sizeof(SaveGame)];
    std::memcpy(bytes, this, sizeof(SaveGame));
    bytes[offsetof(SaveGame, loaded_)] = kSaveLoaded;
    return SaveFileWriteWhole(SaveFilePath(kSaveRecoveredFileName), bytes, sizeof(bytes));
}

bool SaveGame::Read() {
    unreadableReason.clear();
    const std::string path = SaveFilePath(kSaveV2FileName);
    const SaveFileRead read = SaveFileReadPrefix(path, this, sizeof(SaveGame));
    switch (read.outcome) {
        case SaveFileRead::Outcome::Read: {
            clearPadding();
            loaded_ = kSaveLoaded;  // the file's own flag byte means nothing in this run
            const bool passed = !IsTampered();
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
        if (IsTampered()) resetAndWrite();
    }
}

void SaveGame::resetAndWrite() {
    Reset(true);
    ownWrite = Write(true);
}

void SaveGame::clearPadding() {
    for (auto* chapter : {&mirror4_, &chapter4_}) {
        for (auto& level : chapter->levels) level.padding[0] = level.padding[1] = 0;
    }
    padding1_ = 0;
    padding2_[0] = padding2_[1] = 0;
    save_.ClearPadding();
}

bool SaveGame::IsLastChapterLevelOpen(const int& level) {
    if (!SaveIsLevelIndex(level)) return false;
    return Checked(chapter4_.levels[level].open, SaveMirror8(mirror4_.levels[level].open)) != 0;
}

void SaveGame::SetLastChapterLevelOpen(const int& level, std::uint8_t open) {
    if (!SaveIsLevelIndex(level)) return;
    chapter4_.levels[level].open = open;
    mirror4_.levels[level].open = SaveMirror8(open);
}

std::int32_t SaveGame::GetLastChapterLevelStars(const int& level) {
    if (!SaveIsLevelIndex(level)) return 0;
    return Checked(chapter4_.levels[level].stars, SaveMirror8(mirror4_.levels[level].stars));
}

void SaveGame::SetLastChapterLevelStars(const int& level, std::uint8_t stars) {
    if (!SaveIsLevelIndex(level)) return;
    chapter4_.levels[level].stars = stars;
    mirror4_.levels[level].stars = SaveMirror8(stars);
}

std::int32_t SaveGame::GetLastChapterStars() {
    std::int32_t sum = 0;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        if (chapter4_.levels[level].stars != SaveMirror8(mirror4_.levels[level].stars)) {
            resetAndWrite();
            return 0;
        }
        sum += chapter4_.levels[level].stars;
    }
    return sum;
}

void SaveGame::SetLastChapterBestScore(const int& level, std::int32_t score) {
    if (!SaveIsLevelIndex(level)) return;
    chapter4_.levels[level].score = score;
    mirror4_.levels[level].score = SaveMirror32(score);
}

std::int32_t SaveGame::GetLastChapterBestScore(const int& level) {
    if (!SaveIsLevelIndex(level)) return 0;
    return Checked(chapter4_.levels[level].score, SaveMirror32(mirror4_.levels[level].score));
}

bool SaveGame::RawIsLastChapterLevelOpen(int level) const {
    return SaveIsLevelIndex(level) && chapter4_.levels[level].open != 0;
}

std::int32_t SaveGame::RawLastChapterLevelStars(int level) const {
    return SaveIsLevelIndex(level) ? chapter4_.levels[level].stars : 0;
}

std::int32_t SaveGame::RawLastChapterBestScore(int level) const {
    return SaveIsLevelIndex(level) ? chapter4_.levels[level].score : 0;
}
