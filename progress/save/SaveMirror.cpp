#include "progress/save/SaveMirror.h"

CMySave_IF::CMySave_IF() : chapters_{}, props_(0), coins_(0), reserved_(0), cannonTag_(0), cannons_{} {}

void CMySave_IF::SAVE_IF_init(bool full) {
    cannons_ = kSaveDefaultCannons;
    for (auto& chapter : chapters_) {
        for (auto& level : chapter.levels) {
            if (full) {
                level.open = SaveMirror8(0);
                level.stars = SaveMirror8(0);
                level.score = SaveMirror32(0);
            } else {
                level.open = SaveMirror8(level.open);
                level.stars = SaveMirror8(level.stars);
                level.score = SaveMirror32(level.score);
            }
        }
    }
    for (auto& owned : cannons_.owned) owned = SaveMirror32(owned);
    cannonTag_ = SaveMirror32(0);
    chapters_[0].levels[0].open = SaveMirror8(1);
    coins_ = SaveMirror32(0);
}

void CMySave_IF::SAVE_IF_SetOnOrOffLevel(const int& chapter, const int& level, std::uint8_t open) {
    chapters_[chapter].levels[level].open = SaveMirror8(open);
}
void CMySave_IF::SAVE_IF_SetStarLevel(const int& chapter, const int& level, std::uint8_t stars) {
    chapters_[chapter].levels[level].stars = SaveMirror8(stars);
}
void CMySave_IF::SAVE_IF_SetScoresLevel(const int& chapter, const int& level, std::int32_t score) {
    chapters_[chapter].levels[level].score = SaveMirror32(score);
}
void CMySave_IF::SAVE_IF_SetManipulation(std::int32_t props) { props_ = SaveMirror32(props); }
void CMySave_IF::SAVE_IF_SetMoney(std::int32_t coins) { coins_ = SaveMirror32(coins); }
void CMySave_IF::SAVE_IF_SetReserved(std::int32_t reserved) { reserved_ = SaveMirror32(reserved); }
void CMySave_IF::SAVE_IF_SetIsCannon(const int& cannon, std::int32_t owned) {
    cannons_.owned[cannon] = SaveMirror32(owned);
}
void CMySave_IF::SAVE_IF_SetCannonTag(std::int32_t cannon) { cannonTag_ = SaveMirror32(cannon); }

bool CMySave_IF::SAVE_IF_isOnLevel(const int& chapter, const int& level) const {
    return SAVE_IF_GetOpenLevel(chapter, level) != 0;
}
std::uint8_t CMySave_IF::SAVE_IF_GetOpenLevel(const int& chapter, const int& level) const {
    return SaveMirror8(chapters_[chapter].levels[level].open);
}
std::uint8_t CMySave_IF::SAVE_IF_GetStarLevel(const int& chapter, const int& level) const {
    return SaveMirror8(chapters_[chapter].levels[level].stars);
}
std::int32_t CMySave_IF::SAVE_IF_GetScoresLevel(const int& chapter, const int& level) const {
    return SaveMirror32(chapters_[chapter].levels[level].score);
}
std::int32_t CMySave_IF::SAVE_IF_GetStarChapters(const int& chapter) const {
    std::int32_t sum = 0;
    for (int level = 0; level < kSaveLevelsPerChapter; ++level) sum += SAVE_IF_GetStarLevel(chapter, level);
    return sum;
}
std::int32_t CMySave_IF::SAVE_IF_GetManipulation() const { return SaveMirror32(props_); }
std::int32_t CMySave_IF::SAVE_IF_GetMoney() const { return SaveMirror32(coins_); }
std::int32_t CMySave_IF::SAVE_IF_GetReserved() const { return SaveMirror32(reserved_); }
std::int32_t CMySave_IF::SAVE_IF_GetIsCannon(const int& cannon) const {
    return SaveMirror32(cannons_.owned[cannon]);
}
std::int32_t CMySave_IF::SAVE_IF_GetCannonTag() const { return SaveMirror32(cannonTag_); }

void CMySave_IF::SAVE_IF_ClearPadding() {
    for (auto& chapter : chapters_) {
        for (auto& level : chapter.levels) level.padding[0] = level.padding[1] = 0;
    }
}
