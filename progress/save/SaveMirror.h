#pragma once

#include "progress/save/SaveRecords.h"

#include <cstdint>

// The encoded copy of the version-1 record: every field is the plain value XOR the mirror mask.
// Only SaveRecord uses it, and always changes the plain value and this copy in the same call.
// Chapter and level are 0..2 and 0..19; SaveRecord bounds them before it gets here.
class SaveMirror {
public:
    SaveMirror();

    // Makes the copy match the record's defaults (see SaveRecord::Reset). The short form only
    // encodes in place what the constructor left, which comes to the same state.
    void Reset(bool full);

    void SetLevelOpen(const int& chapter, const int& level, std::uint8_t open);
    void SetLevelStars(const int& chapter, const int& level, std::uint8_t stars);
    void SetBestScore(const int& chapter, const int& level, std::int32_t score);
    void SetProps(std::int32_t props);
    void SetCoins(std::int32_t coins);
    void SetReserved(std::int32_t reserved);
    void SetCannonOwned(const int& cannon, std::int32_t owned);
    void SetCannon(std::int32_t cannon);

    bool IsLevelOpen(const int& chapter, const int& level) const;
    std::uint8_t GetLevelOpen(const int& chapter, const int& level) const;
    std::uint8_t GetLevelStars(const int& chapter, const int& level) const;
    std::int32_t GetBestScore(const int& chapter, const int& level) const;
    std::int32_t GetChapterStars(const int& chapter) const;
    std::int32_t GetProps() const;
    std::int32_t GetCoins() const;
    std::int32_t GetReserved() const;
    std::int32_t GetCannonOwned(const int& cannon) const;
    std::int32_t GetCannon() const;

    // Padding inside the level records is never read; it is kept at zero so files are reproducible.
    void ClearPadding();

private:
    ChapterProgress chapters_[kSaveV1ChapterCount];  // offset 0
    std::int32_t props_;                        // 480
    std::int32_t coins_;                        // 484
    std::int32_t reserved_;                     // 488
    std::int32_t cannonTag_;                    // 492
    CannonOwnership cannons_;                         // 496
};
