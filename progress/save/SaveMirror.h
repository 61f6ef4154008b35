#pragma once

#include "progress/save/SaveRecords.h"

#include <cstdint>

// The encoded copy of the version-1 record: every field is the plain value XOR the mirror mask.
// Only CMySave uses it, and always changes the plain value and this copy in the same call.
// Chapter and level are 0..2 and 0..19; CMySave bounds them before it gets here.
class CMySave_IF {
public:
    CMySave_IF();

    // Makes the copy match the record's defaults (see CMySave::SAVE_init). The short form only
    // encodes in place what the constructor left, which comes to the same state.
    void SAVE_IF_init(bool full);

    void SAVE_IF_SetOnOrOffLevel(const int& chapter, const int& level, std::uint8_t open);
    void SAVE_IF_SetStarLevel(const int& chapter, const int& level, std::uint8_t stars);
    void SAVE_IF_SetScoresLevel(const int& chapter, const int& level, std::int32_t score);
    void SAVE_IF_SetManipulation(std::int32_t props);
    void SAVE_IF_SetMoney(std::int32_t coins);
    void SAVE_IF_SetReserved(std::int32_t reserved);
    void SAVE_IF_SetIsCannon(const int& cannon, std::int32_t owned);
    void SAVE_IF_SetCannonTag(std::int32_t cannon);

    bool SAVE_IF_isOnLevel(const int& chapter, const int& level) const;
    std::uint8_t SAVE_IF_GetOpenLevel(const int& chapter, const int& level) const;
    std::uint8_t SAVE_IF_GetStarLevel(const int& chapter, const int& level) const;
    std::int32_t SAVE_IF_GetScoresLevel(const int& chapter, const int& level) const;
    std::int32_t SAVE_IF_GetStarChapters(const int& chapter) const;
    std::int32_t SAVE_IF_GetManipulation() const;
    std::int32_t SAVE_IF_GetMoney() const;
    std::int32_t SAVE_IF_GetReserved() const;
    std::int32_t SAVE_IF_GetIsCannon(const int& cannon) const;
    std::int32_t SAVE_IF_GetCannonTag() const;

    // Padding inside the level records is never read; it is kept at zero so files are reproducible.
    void SAVE_IF_ClearPadding();

private:
    STChapters chapters_[kSaveV1ChapterCount];  // offset 0
    std::int32_t props_;                        // 480
    std::int32_t coins_;                        // 484
    std::int32_t reserved_;                     // 488
    std::int32_t cannonTag_;                    // 492
    CannonNUM cannons_;                         // 496
};
