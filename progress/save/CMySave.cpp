/*
 * Keeps the version-1 progress record, whose own bytes are the save file, next to a second copy of
 * its values in mirror_. Setters write both copies; the checking getters compare them first and,
 * on a mismatch, reset the whole record and answer from the reset values. Calls for kSaveV2Chapter
 * go to the CMySaveV2 object that embeds this record, and give false, 0 or no effect when there is
 * none. SAVE_Read settles loaded_, which then decides whether SAVE_Save may touch the file. The
 * SAVE_Raw methods skip the comparison and change nothing.
 */
#include "progress/save/CMySave.h"

#include "progress/save/CMySaveV2.h"
#include "progress/save/SaveFile.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace {
constexpr std::int32_t kSaveFormatWord = 100;
constexpr std::int32_t kDefaultProps = 1;
}  // namespace

// The stored byte layout of the version-1 record; a change here would make every saved game unreadable.
struct CMySaveLayout {
    static_assert(sizeof(CMySave_IF) == 512);
    static_assert(sizeof(CMySave) == kSaveV1FileSize);
    // The object is read and written as raw bytes, which is valid only for a trivially copyable
    // type, so no member may own memory or bring its own copy operation.
    static_assert(std::is_standard_layout_v<CMySave> && std::is_trivially_copyable_v<CMySave>);
    static_assert(offsetof(CMySave, format_) == 0 && offsetof(CMySave, coins_) == 4 &&
                  offsetof(CMySave, props_) == 8 && offsetof(CMySave, chapters_) == 12);
    // The offsets follow from the sizes: mirror_ starts at 492 and takes 512 bytes, so cannonTag_
    // comes at 1004.
    static_assert(offsetof(CMySave, mirror_) == 492 && offsetof(CMySave, cannonTag_) == 1004 &&
                  offsetof(CMySave, cannons_) == 1008 && offsetof(CMySave, reserved_) == 1024 &&
                  offsetof(CMySave, loaded_) == 1028);
};

CMySave::CMySave()
    : format_(kSaveFormatWord), coins_(0), props_(0), chapters_{}, mirror_(), cannonTag_(0), cannons_{},
      reserved_(0), loaded_(0), padding_{0, 0, 0} {
    // The members are zeroed above, so the short reset is enough to open the first level and set
    // one prop.
    SAVE_init(false);
}

// A full reset also clears the levels and restores the default cannons; a short one keeps them,
// apart from the first level, which is opened either way. loaded_ is left alone, so a reset does
// not change whether saving is allowed.
void CMySave::SAVE_init(bool full) {
    if (full) {
        for (auto& chapter : chapters_) chapter = STChapters{};
        cannons_ = kSaveDefaultCannons;
    }
    reserved_ = 0;
    mirror_.SAVE_IF_SetReserved(0);
    cannonTag_ = 0;
    chapters_[0].levels[0].open = 1;
    coins_ = 0;
    mirror_.SAVE_IF_SetMoney(0);
    props_ = kDefaultProps;
    mirror_.SAVE_IF_SetManipulation(kDefaultProps);
    mirror_.SAVE_IF_init(full);
}

// Stops at the first difference between the two copies. Props and scores are not compared here;
// their getters compare them when they are read.
bool CMySave::SAVE_IsIllegal() const {
    if (coins_ != mirror_.SAVE_IF_GetMoney()) return true;
    for (int chapter = 0; chapter < kSaveV1ChapterCount; ++chapter) {
        for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
            const STCheckpoint& plain = chapters_[chapter].levels[level];
            if (plain.open != mirror_.SAVE_IF_GetOpenLevel(chapter, level)) return true;
            if (plain.stars != mirror_.SAVE_IF_GetStarLevel(chapter, level)) return true;
        }
    }
    if (cannonTag_ != mirror_.SAVE_IF_GetCannonTag()) return true;
    for (int cannon = 0; cannon < kSaveCannonCount; ++cannon) {
        if (cannons_.owned[cannon] != mirror_.SAVE_IF_GetIsCannon(cannon)) return true;
    }
    return reserved_ != mirror_.SAVE_IF_GetReserved();
}

// An unreadable file is not overwritten even with force. Force only lets a record be written
// before it counts as loaded, as SAVE_Read needs for a missing file.
void CMySave::SAVE_Save(bool force) {
    if (loaded_ == kSaveUnreadable || (loaded_ == kSaveNotLoaded && !force)) return;
    SaveFileWriteWhole(SaveFilePath(kSaveV1FileName), this, sizeof(CMySave));
}

// Returns true only for a file that was read and whose copies agree; a missing file, a reset
// record and a failed read all give false. A caller that has to tell these apart passes outcome.
bool CMySave::SAVE_Read(SaveFileRead* outcome) {
    const SaveFileRead read = SaveFileReadPrefix(SaveFilePath(kSaveV1FileName), this, sizeof(CMySave));
    if (outcome) *outcome = read;
    bool passed = false;
    switch (read.outcome) {
        case SaveFileRead::Outcome::Read:
            SAVE_ClearPadding();
            loaded_ = kSaveLoaded;  // the file's own flag byte means nothing in this run
            passed = !SAVE_IsIllegal();
            if (!passed) {
                SAVE_init(true);
                SAVE_Save(true);
            }
            break;
        case SaveFileRead::Outcome::Missing:
            // Creates the file from the values in memory. Force is needed because a fresh record
            // is not marked loaded until after the switch.
            SAVE_Save(true);
            break;
        case SaveFileRead::Outcome::Failed:
            // Whatever part of the file came in is not progress; the file itself stays as it is.
            *this = CMySave();
            // Set after the assignment, which puts loaded_ back to 0. Returning here also skips
            // the line below that would mark the record as loaded.
            loaded_ = kSaveUnreadable;
            return false;
    }
    loaded_ = kSaveLoaded;
    return passed;
}

// Zeroes the filler bytes, which a read fills with whatever the file held and the next save would
// write back. CMySaveV2 calls this for the record it embeds.
void CMySave::SAVE_ClearPadding() {
    for (auto& chapter : chapters_) {
        for (auto& level : chapter.levels) level.padding[0] = level.padding[1] = 0;
    }
    mirror_.SAVE_IF_ClearPadding();
    std::memset(padding_, 0, sizeof(padding_));
}

// A mismatch in the coins alone costs the levels, props and cannons too, and the call then returns
// 0. The reset stays in memory until the next save.
std::int32_t CMySave::SAVE_GetMoney() {
    if (coins_ != mirror_.SAVE_IF_GetMoney()) SAVE_init(true);
    return coins_;
}

// Both copies have to change together, or the next SAVE_GetMoney would find a difference and reset
// the record.
void CMySave::SAVE_SetMoney(const std::int32_t& coins) {
    coins_ = coins;
    mirror_.SAVE_IF_SetMoney(coins);
}

std::int32_t CMySave::SAVE_GetManipulation() {
    if (props_ != mirror_.SAVE_IF_GetManipulation()) SAVE_init(true);
    return props_;
}

void CMySave::SAVE_SetManipulation(const std::int32_t& props) {
    props_ = props;
    mirror_.SAVE_IF_SetManipulation(props);
}

// On a mismatch the new prop is added to the reset record: 1 by default plus 1 gives 2. The return
// value is 1 in every case, even when the count is already at its largest.
std::int32_t CMySave::SAVE_PlusManipulation() {
    if (props_ == mirror_.SAVE_IF_GetManipulation()) {
        // A stored count may be anything; it stops at the largest instead of wrapping round.
        if (props_ < std::numeric_limits<std::int32_t>::max()) SAVE_SetManipulation(props_ + 1);
    } else {
        SAVE_init(true);
        SAVE_SetManipulation(kDefaultProps + 1);
    }
    return 1;
}

// Guards the array accesses: for an index out of range the callers answer false or 0, or do
// nothing, without a reset.
bool CMySave::isV1Level(const int& chapter, const int& level) {
    return chapter >= 0 && chapter < kSaveV1ChapterCount && SaveIsLevelIndex(level);
}

// Accepts the registered CMySaveV2 only if this very record is the one embedded in it, so a
// separate CMySave, such as the temporary in SAVE_Read, cannot reach another record's levels.
CMySaveV2* CMySave::chapter3Owner() const {
    CMySaveV2* owner = CMySaveV2::staticP_SaveV2;
    return owner && owner->GetSaveV1() == this ? owner : nullptr;
}

bool CMySave::SAVE_isOnLevel(const int& chapter, const int& level) {
    if (chapter == kSaveV2Chapter) {
        CMySaveV2* owner = chapter3Owner();
        return owner && owner->SAVE_isOnLevel_4(level);
    }
    if (!isV1Level(chapter, level)) return false;
    if ((chapters_[chapter].levels[level].open != 0) != mirror_.SAVE_IF_isOnLevel(chapter, level)) {
        SAVE_init(true);
    }
    // Read again after a possible reset, which leaves only level 0 of chapter 0 open.
    return chapters_[chapter].levels[level].open != 0;
}

void CMySave::SAVE_SetOnOrOffLevel(const int& chapter, const int& level, std::uint8_t open) {
    if (chapter == kSaveV2Chapter) {
        if (CMySaveV2* owner = chapter3Owner()) owner->SAVE_SetOnOrOffLevel_4(level, open);
        return;
    }
    if (!isV1Level(chapter, level)) return;
    chapters_[chapter].levels[level].open = open;
    mirror_.SAVE_IF_SetOnOrOffLevel(chapter, level, open);
}

std::int32_t CMySave::SAVE_GetStarLevel(const int& chapter, const int& level) {
    if (chapter == kSaveV2Chapter) {
        CMySaveV2* owner = chapter3Owner();
        return owner ? owner->SAVE_GetStarLevel_4(level) : 0;
    }
    if (!isV1Level(chapter, level)) return 0;
    if (chapters_[chapter].levels[level].stars != mirror_.SAVE_IF_GetStarLevel(chapter, level)) SAVE_init(true);
    return chapters_[chapter].levels[level].stars;
}

void CMySave::SAVE_SetStarLevel(const int& chapter, const int& level, std::uint8_t stars) {
    if (chapter == kSaveV2Chapter) {
        if (CMySaveV2* owner = chapter3Owner()) owner->SAVE_SetStarLevel_4(level, stars);
        return;
    }
    if (!isV1Level(chapter, level)) return;
    chapters_[chapter].levels[level].stars = stars;
    mirror_.SAVE_IF_SetStarLevel(chapter, level, stars);
}

std::int32_t CMySave::SAVE_GetScoresLevel(const int& chapter, const int& level) {
    if (chapter == kSaveV2Chapter) {
        CMySaveV2* owner = chapter3Owner();
        return owner ? owner->SAVE_GetScoresLevel_4(level) : 0;
    }
    if (!isV1Level(chapter, level)) return 0;
    if (chapters_[chapter].levels[level].score != mirror_.SAVE_IF_GetScoresLevel(chapter, level)) SAVE_init(true);
    return chapters_[chapter].levels[level].score;
}

void CMySave::SAVE_SetScoresLevel(const int& chapter, const int& level, std::int32_t score) {
    if (chapter == kSaveV2Chapter) {
        if (CMySaveV2* owner = chapter3Owner()) owner->SAVE_SetScoresLevel_4(level, score);
        return;
    }
    if (!isV1Level(chapter, level)) return;
    chapters_[chapter].levels[level].score = score;
    mirror_.SAVE_IF_SetScoresLevel(chapter, level, score);
}

// Compares the two totals, then adds the stars up again, since a reset in between leaves 0. Level
// 0 is passed to isV1Level just to have the chapter checked.
std::int32_t CMySave::SAVE_GetStarChapters(const int& chapter) {
    if (chapter == kSaveV2Chapter) {
        CMySaveV2* owner = chapter3Owner();
        return owner ? owner->SAVE_GetStarChapters_4() : 0;
    }
    if (!isV1Level(chapter, 0)) return 0;
    auto plainSum = [this, &chapter] {
        std::int32_t sum = 0;
        for (const auto& level : chapters_[chapter].levels) sum += level.stars;
        return sum;
    };
    if (plainSum() != mirror_.SAVE_IF_GetStarChapters(chapter)) SAVE_init(true);
    return plainSum();
}

// Looks at the plain copy alone, so it can stay const and cannot set off a reset.
bool CMySave::SAVE_RawIsOnLevel(int chapter, int level) const {
    if (chapter == kSaveV2Chapter) {
        const CMySaveV2* owner = chapter3Owner();
        return owner && owner->SAVE_RawIsOnLevel_4(level);
    }
    return isV1Level(chapter, level) && chapters_[chapter].levels[level].open != 0;
}

std::int32_t CMySave::SAVE_RawStarLevel(int chapter, int level) const {
    if (chapter == kSaveV2Chapter) {
        const CMySaveV2* owner = chapter3Owner();
        return owner ? owner->SAVE_RawStarLevel_4(level) : 0;
    }
    return isV1Level(chapter, level) ? chapters_[chapter].levels[level].stars : 0;
}

// A chapter out of range adds up to 0, because SAVE_RawStarLevel gives 0 for each of its levels.
std::int32_t CMySave::SAVE_RawStarChapters(int chapter) const {
    std::int32_t sum = 0;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) sum += SAVE_RawStarLevel(chapter, level);
    return sum;
}

// A chapter's last level opens the first level of the next: the last of chapter 0 opens chapter 1,
// level 0. Returns 1 when no chapter follows, otherwise 0. A step into kSaveV2Chapter reaches the
// CMySaveV2 owner through the setter.
std::int32_t CMySave::SAVE_OpenLevelNext(const int& chapter, const int& level) {
    if (level >= kSaveLastLevel) {
        if (chapter >= kSaveV2Chapter) return 1;
        SAVE_SetOnOrOffLevel(chapter + 1, 0, 1);
    } else {
        SAVE_SetOnOrOffLevel(chapter, level + 1, 1);
    }
    return 0;
}

bool CMySave::SAVE_GetIsCannon(const int& cannon) {
    if (!SaveIsCannonIndex(cannon)) return false;
    if (cannons_.owned[cannon] != mirror_.SAVE_IF_GetIsCannon(cannon)) SAVE_init(true);
    return cannons_.owned[cannon] != 0;
}

void CMySave::SAVE_SetIsCannon(const int& cannon, bool owned) {
    if (!SaveIsCannonIndex(cannon)) return;
    // Stored as exactly 0 or 1, and the mirror is given that same byte, so the getter's comparison
    // holds.
    cannons_.owned[cannon] = owned ? 1 : 0;
    mirror_.SAVE_IF_SetIsCannon(cannon, cannons_.owned[cannon]);
}

std::int32_t CMySave::SAVE_GetCannonTag() {
    if (cannonTag_ != mirror_.SAVE_IF_GetCannonTag()) SAVE_init(true);
    return cannonTag_;
}

// Ownership is asked through the checking getter, so a mismatch resets the record first and the
// cannon is then judged against the default ones. An index out of range counts as not owned.
void CMySave::SAVE_SetCannonTag(const int& cannon) {
    if (!SAVE_GetIsCannon(cannon)) return;
    cannonTag_ = cannon;
    mirror_.SAVE_IF_SetCannonTag(cannon);
}
