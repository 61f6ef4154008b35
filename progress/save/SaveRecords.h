#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "art/Cannons.h"

// The building blocks of both save files. They are stored byte for byte (little-endian, as the
// device keeps them), so every record is a plain standard-layout block whose padding is an explicit
// field kept at zero.

// Every saved value is kept twice: plainly and XOR-ed with this byte. A value edited behind the
// game's back no longer matches its copy and the progress is thrown away.
inline constexpr std::uint8_t kSaveMirrorMask = 0xA7;

inline constexpr std::uint8_t SaveMirror8(std::uint8_t value) {
    return static_cast<std::uint8_t>(value ^ kSaveMirrorMask);
}
// Wider fields carry the mask in their lowest byte; the upper bytes equal the plain value's.
inline constexpr std::int16_t SaveMirror16(std::int16_t value) {
    return static_cast<std::int16_t>(value ^ kSaveMirrorMask);
}
inline constexpr std::int32_t SaveMirror32(std::int32_t value) { return value ^ kSaveMirrorMask; }

inline constexpr int kSaveChapterCount = 4;        // chapters 0..3; the fourth lives in the v2 object
inline constexpr int kSaveV1ChapterCount = 3;      // chapters 0..2 in the v1 record
inline constexpr int kSaveLevelsPerChapter = 20;
inline constexpr int kSaveLastLevel = kSaveLevelsPerChapter - 1;
inline constexpr int kSaveV2Chapter = 3;           // the chapter served by SaveGame
inline constexpr int kSaveCannonCount = 4;
static_assert(kSaveCannonCount == art::kCannonCount, "the save keeps one ownership flag per cannon");

// The loaded flag of both records. Before the read of this run nothing is written unless forced;
// after it every save writes. A file that is there but could not be read is never written over in
// this run: the game plays on from the defaults (or from the recovered file of an earlier such
// run), and the progress the file may hold stays on disk; this run's progress goes to the
// recovered file, unless that too is there and cannot be read (SetAside: nothing is written).
// Only the first two values ever reach a file.
inline constexpr std::uint8_t kSaveNotLoaded = 0;
inline constexpr std::uint8_t kSaveLoaded = 1;
inline constexpr std::uint8_t kSaveUnreadable = 2;
inline constexpr std::uint8_t kSaveSetAside = 3;

// Coins after adding (or, with a negative change, taking) some: they stop at the largest count
// the save can hold instead of wrapping round, and arithmetic never takes them below zero (a
// balance that is already negative is left where it is rather than lowered further).
inline constexpr std::int32_t SaveCoinsAfter(std::int32_t coins, std::int32_t change) {
    const std::int64_t sum = std::int64_t(coins) + change;
    const std::int64_t floor = std::min<std::int64_t>(coins, 0);
    return std::int32_t(std::clamp<std::int64_t>(sum, floor, std::numeric_limits<std::int32_t>::max()));
}

inline bool SaveIsLevelIndex(int level) { return level >= 0 && level < kSaveLevelsPerChapter; }
inline bool SaveIsCannonIndex(int cannon) { return cannon >= 0 && cannon < kSaveCannonCount; }

// One level's progress.
struct LevelProgress {
    std::uint8_t open = 0;    // 1 = may be played
    std::uint8_t stars = 0;   // best star count 0..3
    std::uint8_t padding[2] = {0, 0};
    std::int32_t score = 0;   // best score
};

// The 20 levels of one chapter.
struct ChapterProgress {
    LevelProgress levels[kSaveLevelsPerChapter];
};

// Ownership flags of the four cannons: 1 = owned. Cannons 0, 2 and 3 come with the game.
struct CannonOwnership {
    std::int32_t owned[kSaveCannonCount] = {1, 0, 1, 1};
};
inline constexpr CannonOwnership kSaveDefaultCannons{};
constexpr bool OwnsTheCannonsOfTheStart(const CannonOwnership& cannons) {
    for (int cannon = 0; cannon < kSaveCannonCount; ++cannon)
        if ((cannons.owned[cannon] != 0) != art::kCannons[cannon].ownedFromStart) return false;
    return true;
}
static_assert(OwnsTheCannonsOfTheStart(kSaveDefaultCannons));

static_assert(sizeof(LevelProgress) == 8 && offsetof(LevelProgress, stars) == 1 &&
              offsetof(LevelProgress, score) == 4);
static_assert(sizeof(ChapterProgress) == 160);
static_assert(sizeof(CannonOwnership) == 16);
static_assert(std::is_standard_layout_v<ChapterProgress> && std::is_trivially_copyable_v<ChapterProgress>);
static_assert(std::is_standard_layout_v<CannonOwnership> && std::is_trivially_copyable_v<CannonOwnership>);
