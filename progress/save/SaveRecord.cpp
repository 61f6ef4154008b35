/*
 * Holds the progress of chapters 0..2 with the coins, props and cannons, each stored twice: plain
 * here and encoded in mirror_. Setters write both sides in one call; checked getters compare them
 * and go back to the defaults when they differ. Such a reset stays in memory until the owner
 * saves, while ReadLegacyFile writes its own reset at once. The object's bytes are the older save
 * file, and loaded_ decides whether that file may be written.
 */
#include "progress/save/SaveRecord.h"

#include "progress/save/SaveFile.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace {
constexpr std::int32_t kSaveFormatWord = 100;
constexpr std::int32_t kDefaultProps = 1;
}  // namespace

// The stored byte layout of the version-1 record; a change here would make every saved game unreadable.
struct SaveRecordLayout {
    static_assert(sizeof(SaveMirror) == 512);
    static_assert(sizeof(SaveRecord) == kSaveV1FileSize);
    static_assert(std::is_standard_layout_v<SaveRecord> && std::is_trivially_copyable_v<SaveRecord>);
    static_assert(offsetof(SaveRecord, format_) == 0 && offsetof(SaveRecord, coins_) == 4 &&
                  offsetof(SaveRecord, props_) == 8 && offsetof(SaveRecord, chapters_) == 12);
    // Twelve bytes of leading words and 480 of levels (3 chapters of 20 levels of 8 bytes) put
    // mirror_ at 492; its 512 bytes end at 1004.
    static_assert(offsetof(SaveRecord, mirror_) == 492 && offsetof(SaveRecord, cannonTag_) == 1004 &&
                  offsetof(SaveRecord, cannons_) == 1008 && offsetof(SaveRecord, reserved_) == 1024 &&
                  offsetof(SaveRecord, loaded_) == 1028);
};

// The short reset is enough on members just initialized; it raises props from 0 to the default 1
// and opens the first level.
SaveRecord::SaveRecord()
    : format_(kSaveFormatWord), coins_(0), props_(0), chapters_{}, mirror_(), cannonTag_(0), cannons_{},
      reserved_(0), loaded_(0), padding_{0, 0, 0} {
    Reset(false);
}

// Leaves loaded_ as it is, so a reset does not change whether writing is allowed. The short form
// keeps levels and cannons and suits only a new record, because the mirror then encodes its fields
// in place.
void SaveRecord::Reset(bool full) {
    if (full) {
        for (auto& chapter : chapters_) chapter = ChapterProgress{};
        cannons_ = kSaveDefaultCannons;
    }
    reserved_ = 0;
    mirror_.SetReserved(0);
    cannonTag_ = 0;
    // Has to follow the clearing above, which would otherwise leave no level open.
    chapters_[0].levels[0].open = 1;
    coins_ = 0;
    mirror_.SetCoins(0);
    props_ = kDefaultProps;
    mirror_.SetProps(kDefaultProps);
    mirror_.Reset(full);
}

// Compares the plain values with what the mirror's getters decode. Props and best scores are not
// part of it; their own getters compare them on use.
bool SaveRecord::IsTampered() const {
    if (coins_ != mirror_.GetCoins()) return true;
    for (int chapter = 0; chapter < kSaveV1ChapterCount; ++chapter) {
        for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
            const LevelProgress& plain = chapters_[chapter].levels[level];
            if (plain.open != mirror_.GetLevelOpen(chapter, level)) return true;
            if (plain.stars != mirror_.GetLevelStars(chapter, level)) return true;
        }
    }
    if (cannonTag_ != mirror_.GetCannon()) return true;
    for (int cannon = 0; cannon < kSaveCannonCount; ++cannon) {
        if (cannons_.owned[cannon] != mirror_.GetCannonOwned(cannon)) return true;
    }
    return reserved_ != mirror_.GetReserved();
}

void SaveRecord::WriteLegacyFile(bool force) {
    if (loaded_ == kSaveUnreadable || (loaded_ == kSaveNotLoaded && !force)) return;
    SaveFileWriteWhole(SaveFilePath(kSaveV1FileName), this, sizeof(SaveRecord));
}

bool SaveRecord::ReadLegacyFile(SaveFileRead* outcome) {
    const SaveFileRead read = SaveFileReadPrefix(SaveFilePath(kSaveV1FileName), this, sizeof(SaveRecord));
    if (outcome) *outcome = read;
    bool passed = false;
    switch (read.outcome) {
        case SaveFileRead::Outcome::Read:
            ClearPadding();
            loaded_ = kSaveLoaded;  // the file's own flag byte means nothing in this run
            passed = !IsTampered();
            if (!passed) {
                Reset(true);
                WriteLegacyFile(true);
            }
            break;
        case SaveFileRead::Outcome::Missing:
            // loaded_ is set only after the switch, so on a first read an unforced write would be
            // skipped.
            WriteLegacyFile(true);
            break;
        case SaveFileRead::Outcome::Failed:
            // Whatever part of the file came in is not progress; the file itself stays as it is.
            *this = SaveRecord();
            // Has to follow the assignment, which sets loaded_ back to 0. The early return keeps
            // it from becoming kSaveLoaded below, which would let WriteLegacyFile replace the
            // file.
            loaded_ = kSaveUnreadable;
            return false;
    }
    loaded_ = kSaveLoaded;
    return passed;
}

// Needed after a load, since padding bytes from the file would otherwise pass into the next write.
void SaveRecord::ClearPadding() {
    for (auto& chapter : chapters_) {
        for (auto& level : chapter.levels) level.padding[0] = level.padding[1] = 0;
    }
    mirror_.ClearPadding();
    std::memset(padding_, 0, sizeof(padding_));
}

std::int32_t SaveRecord::GetCoins() {
    return Checked(coins_, mirror_.GetCoins());
}

void SaveRecord::SetCoins(const std::int32_t& coins) {
    coins_ = coins;
    mirror_.SetCoins(coins);
}

std::int32_t SaveRecord::GetProps() {
    return Checked(props_, mirror_.GetProps());
}

void SaveRecord::SetProps(const std::int32_t& props) {
    props_ = props;
    mirror_.SetProps(props);
}

// With 4 props on both sides the count becomes 5. When the sides differ, the full reset puts it at
// 1 and the new prop makes 2. Coins are not charged here, and the answer is 1 on every path.
std::int32_t SaveRecord::AddProp() {
    if (props_ == mirror_.GetProps()) {
        // A stored count may be anything; it stops at the largest instead of wrapping round.
        if (props_ < std::numeric_limits<std::int32_t>::max()) SetProps(props_ + 1);
    } else {
        Reset(true);
        SetProps(kDefaultProps + 1);
    }
    return 1;
}

// Guards the array accesses here and in mirror_, which relies on its caller for the bounds.
bool SaveRecord::isV1Level(const int& chapter, const int& level) {
    return chapter >= 0 && chapter < kSaveV1ChapterCount && SaveIsLevelIndex(level);
}

bool SaveRecord::IsLevelOpen(const int& chapter, const int& level) {
    if (!isV1Level(chapter, level)) return false;
    // Only open or not is compared: a plain 2 passes when the mirror also says open, while
    // IsTampered wants equal bytes. After a reset the array is read again, so (0, 0) answers true
    // and the other levels false.
    if ((chapters_[chapter].levels[level].open != 0) != mirror_.IsLevelOpen(chapter, level)) {
        Reset(true);
    }
    return chapters_[chapter].levels[level].open != 0;
}

void SaveRecord::SetLevelOpen(const int& chapter, const int& level, std::uint8_t open) {
    if (!isV1Level(chapter, level)) return;
    chapters_[chapter].levels[level].open = open;
    mirror_.SetLevelOpen(chapter, level, open);
}

std::int32_t SaveRecord::GetLevelStars(const int& chapter, const int& level) {
    if (!isV1Level(chapter, level)) return 0;
    return Checked(chapters_[chapter].levels[level].stars, mirror_.GetLevelStars(chapter, level));
}

void SaveRecord::SetLevelStars(const int& chapter, const int& level, std::uint8_t stars) {
    if (!isV1Level(chapter, level)) return;
    chapters_[chapter].levels[level].stars = stars;
    mirror_.SetLevelStars(chapter, level, stars);
}

std::int32_t SaveRecord::GetBestScore(const int& chapter, const int& level) {
    if (!isV1Level(chapter, level)) return 0;
    return Checked(chapters_[chapter].levels[level].score, mirror_.GetBestScore(chapter, level));
}

void SaveRecord::SetBestScore(const int& chapter, const int& level, std::int32_t score) {
    if (!isV1Level(chapter, level)) return;
    chapters_[chapter].levels[level].score = score;
    mirror_.SetBestScore(chapter, level, score);
}

std::int32_t SaveRecord::GetChapterStars(const int& chapter) {
    if (!isV1Level(chapter, 0)) return 0;
    auto plainSum = [this, &chapter] {
        std::int32_t sum = 0;
        for (const auto& level : chapters_[chapter].levels) sum += level.stars;
        return sum;
    };
    // The lambda adds the stars anew on each call, so after a reset the answer is 0, not the old
    // sum.
    if (plainSum() != mirror_.GetChapterStars(chapter)) Reset(true);
    return plainSum();
}

bool SaveRecord::RawIsLevelOpen(int chapter, int level) const {
    return isV1Level(chapter, level) && chapters_[chapter].levels[level].open != 0;
}

std::int32_t SaveRecord::RawLevelStars(int chapter, int level) const {
    return isV1Level(chapter, level) ? chapters_[chapter].levels[level].stars : 0;
}

std::int32_t SaveRecord::RawBestScore(int chapter, int level) const {
    return isV1Level(chapter, level) ? chapters_[chapter].levels[level].score : 0;
}

bool SaveRecord::OwnsCannon(const int& cannon) {
    if (!SaveIsCannonIndex(cannon)) return false;
    return Checked(cannons_.owned[cannon], mirror_.GetCannonOwned(cannon)) != 0;
}

void SaveRecord::SetCannonOwned(const int& cannon, bool owned) {
    if (!SaveIsCannonIndex(cannon)) return;
    cannons_.owned[cannon] = owned ? 1 : 0;
    mirror_.SetCannonOwned(cannon, cannons_.owned[cannon]);
}

std::int32_t SaveRecord::GetCannon() {
    return Checked(cannonTag_, mirror_.GetCannon());
}

// OwnsCannon does the range test and the mirror check first; if that check resets the record,
// ownership is judged by the default cannons.
void SaveRecord::SelectCannon(const int& cannon) {
    if (!OwnsCannon(cannon)) return;
    cannonTag_ = cannon;
    mirror_.SetCannon(cannon);
}
