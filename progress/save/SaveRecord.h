#pragma once

#include "progress/save/SaveMirror.h"
#include "progress/save/SaveRecords.h"

#include <cstddef>
#include <cstdint>

struct SaveFileRead;

// The player's progress for chapters 0..2, the coins, the prop count and the cannons: a fixed
// 1032-byte block stored byte for byte, every value mirrored in SaveMirror. It is the legacy file
// "Morva.vok" and lives inside the one SaveGame, which answers the game for every chapter; this
// record knows chapters 0..2 only and answers chapter 3 as locked and empty.
//
// Checked getters compare the plain value with its mirror; on a difference the whole record goes
// back to the defaults (not written until the next save) and the answer comes from the reset
// record. Out-of-range chapters, levels and cannons are ignored by setters and answer the locked
// or empty value.
class SaveRecord {
public:
    SaveRecord();

    // Defaults: only chapter 0 level 0 open, coins 0, one prop, cannon 0 selected, cannons 0, 2
    // and 3 owned. The short form is for the constructor. Writes nothing.
    void Reset(bool full);
    // True when a plain value and its mirror differ (coins, open and stars of every level, the
    // selected cannon, ownership, the reserved word; scores and props are checked when read).
    bool IsTampered() const;
    // The stand-alone legacy file "Morva.vok". Nothing is written before the record has been read
    // in this run unless forced; failures are silent.
    void WriteLegacyFile(bool force);
    // True when the file was present and passed the integrity test; a failing file is replaced by
    // the defaults, a missing one is created. A file that is there but cannot be opened or read is
    // left as it is: the record holds the defaults and is never written in this run. `outcome`,
    // when given, tells which of these happened.
    bool ReadLegacyFile(SaveFileRead* outcome = nullptr);

    std::int32_t GetCoins();
    void SetCoins(const std::int32_t& coins);
    std::int32_t GetProps();
    void SetProps(const std::int32_t& props);
    // Buys one prop: count + 1, or after a failed check the reset count plus one (2). Always 1.
    std::int32_t AddProp();

    bool IsLevelOpen(const int& chapter, const int& level);
    void SetLevelOpen(const int& chapter, const int& level, std::uint8_t open);
    std::int32_t GetLevelStars(const int& chapter, const int& level);
    void SetLevelStars(const int& chapter, const int& level, std::uint8_t stars);
    std::int32_t GetBestScore(const int& chapter, const int& level);
    void SetBestScore(const int& chapter, const int& level, std::int32_t score);
    // Sum of the chapter's 20 star counts, 0..60.
    std::int32_t GetChapterStars(const int& chapter);

    bool OwnsCannon(const int& cannon);
    void SetCannonOwned(const int& cannon, bool owned);
    std::int32_t GetCannon();
    // Selects a cannon, only if it is owned; otherwise nothing changes.
    void SelectCannon(const int& cannon);

    // Padding is never read; it is kept at zero so the written bytes are exactly the values.
    void ClearPadding();
    // The file was there but could not be read (see ReadLegacyFile).
    bool IsUnreadable() const { return loaded_ == kSaveUnreadable; }

    // The plain values as they are stored, for tools that report on the save: nothing is compared
    // with the mirror, so looking never resets a record. Out-of-range addresses answer locked and
    // empty. The game itself uses the checked getters.
    std::int32_t RawCoins() const { return coins_; }
    std::int32_t RawProps() const { return props_; }
    std::int32_t RawCannon() const { return cannonTag_; }
    bool RawIsLevelOpen(int chapter, int level) const;
    std::int32_t RawLevelStars(int chapter, int level) const;
    std::int32_t RawBestScore(int chapter, int level) const;

private:
    static bool isV1Level(const int& chapter, const int& level);
    // A plain value checked against its mirror: on a difference the whole record goes back to
    // the defaults first. Answers the value as it then stands.
    template <class Plain, class Mirrored>
    const Plain& Checked(const Plain& plain, const Mirrored& mirrored) {
        if (plain != mirrored) Reset(true);
        return plain;
    }

    std::int32_t format_;                    // offset 0: 100, never checked
    std::int32_t coins_;                     // 4
    std::int32_t props_;                     // 8
    ChapterProgress chapters_[kSaveV1ChapterCount];  // 12
    SaveMirror mirror_;                      // 492
    std::int32_t cannonTag_;                 // 1004
    CannonOwnership cannons_;                      // 1008
    std::int32_t reserved_;                  // 1024: always 0
    std::uint8_t loaded_;                    // 1028
    std::uint8_t padding_[3];                // 1029

    friend struct SaveRecordLayout;
};

inline constexpr std::size_t kSaveV1FileSize = 1032;
