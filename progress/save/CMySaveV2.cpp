/*
 * Keeps the newer save file: the object's bytes hold the version-1 record save_ and one more
 * chapter, stored plain in chapter4_ and again in mirror4_ through the SaveMirror functions.
 * SAVE_Read_V2 accepts or resets the file, carries progress over from the legacy file, or blocks
 * saving because a file could not be read. After that the checking _4 getters compare both copies
 * of a value, and a difference resets everything and writes it at once. CMySave reaches this
 * chapter through staticP_SaveV2.
 */
#include "progress/save/CMySaveV2.h"

#include "progress/save/SaveFile.h"

#include <cstring>
#include <type_traits>

// The stored byte layout of "MorvaV2.vok"; a change here would make every saved game unreadable.
// The object's bytes are the file, so its members are plain data that copies byte for byte (a trivial
// assignment); only the destructor is its own, and it touches no stored byte.
struct CMySaveV2Layout {
    static_assert(sizeof(CMySaveV2) == kSaveV2FileSize);
    // Only the assignment is required to be trivial here, because a class with its own destructor
    // cannot be trivially copyable as a whole.
    static_assert(std::is_standard_layout_v<CMySaveV2> && std::is_trivially_copy_assignable_v<CMySaveV2>);
    static_assert(std::is_trivially_copyable_v<CMySave>);
    static_assert(offsetof(CMySaveV2, mirror4_) == 0 && offsetof(CMySaveV2, chapter4_) == 160 &&
                  offsetof(CMySaveV2, loaded_) == 320 && offsetof(CMySaveV2, reserved_) == 322);
    // save_ fills the 1356 - 324 = 1032 bytes up to reservedIF_, so a change in its size would
    // move what follows.
    static_assert(offsetof(CMySaveV2, save_) == 324 && offsetof(CMySaveV2, reservedIF_) == 1356);
};

CMySaveV2* CMySaveV2::staticP_SaveV2 = nullptr;

namespace {
// Held outside the object, since a string member would become part of the stored bytes.
std::string unreadableReason;
}  // namespace

const std::string& CMySaveV2::SAVE_UnreadableReason() { return unreadableReason; }

CMySaveV2::CMySaveV2()
    : mirror4_{}, chapter4_{}, loaded_(0), padding1_(0), reserved_(0), save_(), reservedIF_(0), padding2_{0, 0} {
    staticP_SaveV2 = this;
    // Zeroed bytes alone do not make a valid mirror: it has to hold the SaveMirror result for 0.
    resetChapter3();
}

CMySaveV2::~CMySaveV2() {
    // A newer object may have registered itself since, and it must stay reachable.
    if (staticP_SaveV2 == this) staticP_SaveV2 = nullptr;
}

// The flag matters only to the version-1 part; the extra chapter is cleared either way.
void CMySaveV2::SAVE_INIT_V2(bool full) {
    save_.SAVE_init(full);
    resetChapter3();
}

void CMySaveV2::resetChapter3() {
    reserved_ = 0;
    reservedIF_ = SaveMirror16(0);
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        chapter4_.levels[level] = STCheckpoint{};
        STCheckpoint& mirror = mirror4_.levels[level];
        mirror.open = SaveMirror8(0);
        mirror.stars = SaveMirror8(0);
        mirror.score = SaveMirror32(0);
    }
}

// The function that made a mirror value is applied again to get the plain one back, so each
// SaveMirror function has to be its own inverse.
bool CMySaveV2::SAVE_IsIllegal_V2() const {
    if (save_.SAVE_IsIllegal()) return true;
    if (reserved_ != SaveMirror16(reservedIF_)) return true;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
        const STCheckpoint& plain = chapter4_.levels[level];
        const STCheckpoint& mirror = mirror4_.levels[level];
        if (plain.stars != SaveMirror8(mirror.stars)) return true;
        if (plain.score != SaveMirror32(mirror.score)) return true;
        if (plain.open != SaveMirror8(mirror.open)) return true;
    }
    return false;
}

void CMySaveV2::SAVE_Save_V2(bool force) {
    if (loaded_ == kSaveUnreadable || (loaded_ == kSaveNotLoaded && !force)) return;
    SaveFileWriteWhole(SaveFilePath(kSaveV2FileName), this, sizeof(CMySaveV2));
}

// Returns true only if the newer file was read and its copies agree. Progress carried over from
// the legacy file also gives false, so false does not mean an empty record.
bool CMySaveV2::SAVE_Read_V2() {
    unreadableReason.clear();
    const std::string path = SaveFilePath(kSaveV2FileName);
    const SaveFileRead read = SaveFileReadPrefix(path, this, sizeof(CMySaveV2));
    switch (read.outcome) {
        case SaveFileRead::Outcome::Read: {
            clearPadding();
            loaded_ = kSaveLoaded;  // the file's own flag byte means nothing in this run
            const bool passed = !SAVE_IsIllegal_V2();
            // The legacy file can still be there if an earlier run stopped between writing the
            // newer file and removing the old one.
            if (passed) SaveFileRemove(SaveFilePath(kSaveV1FileName));
            else resetAndWrite();
            return passed;
        }
        case SaveFileRead::Outcome::Missing: migrate(); break;
        case SaveFileRead::Outcome::Failed: keepUnreadable(path, read.error); break;
    }
    return false;
}

void CMySaveV2::migrate() {
    const std::string legacy = SaveFilePath(kSaveV1FileName);
    // Probed first because SAVE_Read answers a missing file by writing a new one, which would
    // create a legacy file that never existed.
    SaveFileRead legacyRead = SaveFileProbe(legacy);
    const bool hasLegacy = legacyRead.outcome == SaveFileRead::Outcome::Read;
    // Replaces the probe's outcome, so a file that opens but then fails to read is caught by the
    // check below as well.
    if (hasLegacy) save_.SAVE_Read(&legacyRead);
    if (legacyRead.outcome == SaveFileRead::Outcome::Failed) {
        // Writing the defaults now would make the next start skip the legacy file for good.
        keepUnreadable(legacy, legacyRead.error);
        return;
    }
    // Stays set even if the write below fails, so that later saves can try again.
    loaded_ = kSaveLoaded;
    // The legacy file goes only once its content is safely in the new one, so a failed write
    // carries the progress over again at the next start instead of losing it.
    const bool written = SaveFileWriteWhole(SaveFilePath(kSaveV2FileName), this, sizeof(CMySaveV2));
    if (hasLegacy && written) SaveFileRemove(legacy);
}

void CMySaveV2::keepUnreadable(const std::string& path, int error) {
    // Whatever part of the file came in is not progress.
    save_ = CMySave();
    resetChapter3();
    clearPadding();
    // From here on SAVE_Save_V2 does nothing, even with force, so the file on disk keeps its
    // content.
    loaded_ = kSaveUnreadable;
    unreadableReason = "cannot read the saved progress " + path + ": " + std::strerror(error);
}

// The forced write replaces the file as well, except after a failed read, when only the values in
// memory are reset.
void CMySaveV2::resetAndWrite() {
    SAVE_INIT_V2(true);
    SAVE_Save_V2(true);
}

void CMySaveV2::clearPadding() {
    for (auto* chapter : {&mirror4_, &chapter4_}) {
        for (auto& level : chapter->levels) level.padding[0] = level.padding[1] = 0;
    }
    padding1_ = 0;
    padding2_[0] = padding2_[1] = 0;
    save_.SAVE_ClearPadding();
}

bool CMySaveV2::SAVE_isOnLevel_4(const int& level) {
    if (!SaveIsLevelIndex(level)) return false;
    // A reference, not a copy: after resetAndWrite it shows the cleared flag, and the call answers
    // false.
    const STCheckpoint& plain = chapter4_.levels[level];
    if (plain.open != SaveMirror8(mirror4_.levels[level].open)) resetAndWrite();
    return plain.open != 0;
}

void CMySaveV2::SAVE_SetOnOrOffLevel_4(const int& level, std::uint8_t open) {
    if (!SaveIsLevelIndex(level)) return;
    chapter4_.levels[level].open = open;
    mirror4_.levels[level].open = SaveMirror8(open);
}

std::int32_t CMySaveV2::SAVE_GetStarLevel_4(const int& level) {
    if (!SaveIsLevelIndex(level)) return 0;
    const STCheckpoint& plain = chapter4_.levels[level];
    if (plain.stars != SaveMirror8(mirror4_.levels[level].stars)) resetAndWrite();
    return plain.stars;
}

void CMySaveV2::SAVE_SetStarLevel_4(const int& level, std::uint8_t stars) {
    if (!SaveIsLevelIndex(level)) return;
    chapter4_.levels[level].stars = stars;
    mirror4_.levels[level].stars = SaveMirror8(stars);
}

// Checks level by level; the first difference resets the record, so the stars added up so far no
// longer count and the total is 0.
std::int32_t CMySaveV2::SAVE_GetStarChapters_4() {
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

// Stores the score and its mirror together; changing one alone would make the next read reset the
// whole record.
void CMySaveV2::SAVE_SetScoresLevel_4(const int& level, std::int32_t score) {
    if (!SaveIsLevelIndex(level)) return;
    chapter4_.levels[level].score = score;
    mirror4_.levels[level].score = SaveMirror32(score);
}

std::int32_t CMySaveV2::SAVE_GetScoresLevel_4(const int& level) {
    if (!SaveIsLevelIndex(level)) return 0;
    const STCheckpoint& plain = chapter4_.levels[level];
    if (plain.score != SaveMirror32(mirror4_.levels[level].score)) resetAndWrite();
    return plain.score;
}

// Uses the plain copy without comparing, so it neither resets nor writes; a level out of range
// reads as closed.
bool CMySaveV2::SAVE_RawIsOnLevel_4(int level) const {
    return SaveIsLevelIndex(level) && chapter4_.levels[level].open != 0;
}

std::int32_t CMySaveV2::SAVE_RawStarLevel_4(int level) const {
    return SaveIsLevelIndex(level) ? chapter4_.levels[level].stars : 0;
}
