/*
 * Stores and returns the encoded copy that SaveRecord compares its plain values with. Setters
 * encode on the way in and getters decode on the way out through the same SaveMirror8 and
 * SaveMirror32 calls, which works because XOR with the same mask undoes itself. Nothing is
 * compared and no index is checked here; both are left to SaveRecord.
 */
#include "progress/save/SaveMirror.h"

// These are raw zeros, not encoded ones, so the getters match the record only after
// SaveRecord::Reset has run.
SaveMirror::SaveMirror() : chapters_{}, props_(0), coins_(0), reserved_(0), cannonTag_(0), cannons_{} {}

// Leaves props_ and reserved_ alone; SaveRecord::Reset sets those through SetProps and
// SetReserved.
void SaveMirror::Reset(bool full) {
    cannons_ = kSaveDefaultCannons;
    for (auto& chapter : chapters_) {
        for (auto& level : chapter.levels) {
            if (full) {
                level.open = SaveMirror8(0);
                level.stars = SaveMirror8(0);
                level.score = SaveMirror32(0);
            } else {
                // Encodes the constructor's raw zeros in place. This form fits only a newly built
                // object, since a second pass over the same bytes would decode them again.
                level.open = SaveMirror8(level.open);
                level.stars = SaveMirror8(level.stars);
                level.score = SaveMirror32(level.score);
            }
        }
    }
    // The defaults were copied in plain form above, so they are encoded here.
    for (auto& owned : cannons_.owned) owned = SaveMirror32(owned);
    cannonTag_ = SaveMirror32(0);
    // Has to follow the loop, which in the full form has just written this level as locked.
    chapters_[0].levels[0].open = SaveMirror8(1);
    coins_ = SaveMirror32(0);
}

void SaveMirror::SetLevelOpen(const int& chapter, const int& level, std::uint8_t open) {
    chapters_[chapter].levels[level].open = SaveMirror8(open);
}
void SaveMirror::SetLevelStars(const int& chapter, const int& level, std::uint8_t stars) {
    chapters_[chapter].levels[level].stars = SaveMirror8(stars);
}
void SaveMirror::SetBestScore(const int& chapter, const int& level, std::int32_t score) {
    chapters_[chapter].levels[level].score = SaveMirror32(score);
}
void SaveMirror::SetProps(std::int32_t props) { props_ = SaveMirror32(props); }
void SaveMirror::SetCoins(std::int32_t coins) { coins_ = SaveMirror32(coins); }
void SaveMirror::SetReserved(std::int32_t reserved) { reserved_ = SaveMirror32(reserved); }
void SaveMirror::SetCannonOwned(const int& cannon, std::int32_t owned) {
    cannons_.owned[cannon] = SaveMirror32(owned);
}
void SaveMirror::SetCannon(std::int32_t cannon) { cannonTag_ = SaveMirror32(cannon); }

bool SaveMirror::IsLevelOpen(const int& chapter, const int& level) const {
    return GetLevelOpen(chapter, level) != 0;
}
std::uint8_t SaveMirror::GetLevelOpen(const int& chapter, const int& level) const {
    return SaveMirror8(chapters_[chapter].levels[level].open);
}
std::uint8_t SaveMirror::GetLevelStars(const int& chapter, const int& level) const {
    return SaveMirror8(chapters_[chapter].levels[level].stars);
}
std::int32_t SaveMirror::GetBestScore(const int& chapter, const int& level) const {
    return SaveMirror32(chapters_[chapter].levels[level].score);
}
std::int32_t SaveMirror::GetChapterStars(const int& chapter) const {
    std::int32_t sum = 0;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) sum += GetLevelStars(chapter, level);
    return sum;
}
std::int32_t SaveMirror::GetProps() const { return SaveMirror32(props_); }
std::int32_t SaveMirror::GetCoins() const { return SaveMirror32(coins_); }
std::int32_t SaveMirror::GetReserved() const { return SaveMirror32(reserved_); }
std::int32_t SaveMirror::GetCannonOwned(const int& cannon) const {
    return SaveMirror32(cannons_.owned[cannon]);
}
std::int32_t SaveMirror::GetCannon() const { return SaveMirror32(cannonTag_); }

void SaveMirror::ClearPadding() {
    for (auto& chapter : chapters_) {
        for (auto& level : chapter.levels) level.padding[0] = level.padding[1] = 0;
    }
}
