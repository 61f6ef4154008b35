#pragma once

#include "progress/save/SaveRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Byte offsets of the stored files, written down from the file format on purpose rather than taken
// from the classes, so a layout change in the code shows up as a failing test.
namespace save_layout {
constexpr std::size_t kV1Size = 1032;
constexpr std::size_t kV1Coins = 4;
constexpr std::size_t kV1Props = 8;
constexpr std::size_t kV1Levels = 12;
constexpr std::size_t kV1Mirror = 492;
constexpr std::size_t kV1CannonTag = 1004;
constexpr std::size_t kV1Cannons = 1008;

constexpr std::size_t kMirrorProps = 480;
constexpr std::size_t kMirrorCoins = 484;
constexpr std::size_t kMirrorReserved = 488;
constexpr std::size_t kMirrorCannonTag = 492;
constexpr std::size_t kMirrorCannons = 496;

constexpr std::size_t kV2Size = 1360;
constexpr std::size_t kV2Chapter3Mirror = 0;
constexpr std::size_t kV2Chapter3 = 160;
constexpr std::size_t kV2Loaded = 320;
constexpr std::size_t kV2Record = 324;
constexpr std::size_t kV2ReservedMirror = 1356;

// Start of level (chapter, level) inside a block of chapters.
constexpr std::size_t levelAt(int chapter, int level) { return 160 * chapter + 8 * level; }
}  // namespace save_layout

using SaveBytes = std::vector<std::uint8_t>;

inline void PutInt32(SaveBytes& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
}
inline std::int32_t GetInt32(const SaveBytes& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// A stored "MorvaV2.vok" built byte by byte from the file format, independently of the save
// classes: a fresh install's values, every one mirrored, plus what the setters put in. The tamper
// calls change one stored value without its mirror.
class StoredSave {
public:
    StoredSave() : bytes_(save_layout::kV2Size, 0) {
        using namespace save_layout;
        PutInt32(bytes_, kV2Record, 100);
        for (int level = 0; level < kSaveLevelsPerChapter; ++level) {
            for (int chapter = 0; chapter < kSaveChapterCount; ++chapter) {
                const std::size_t mirror = mirrorOf(chapter, level);
                bytes_[mirror] = bytes_[mirror + 1] = kSaveMirrorMask;
                PutInt32(bytes_, mirror + 4, kSaveMirrorMask);
            }
        }
        PutInt32(bytes_, kV2Record + kV1Mirror + kMirrorReserved, kSaveMirrorMask);
        bytes_[kV2ReservedMirror] = kSaveMirrorMask;
        coins(0).props(1).open(0, 0);
        const bool owned[kSaveCannonCount] = {true, false, true, true};
        for (int cannon = 0; cannon < kSaveCannonCount; ++cannon) own(cannon, owned[cannon]);
        cannon(0);
    }

    StoredSave& coins(std::int32_t value) { return mirrored32(save_layout::kV1Coins, save_layout::kMirrorCoins, value); }
    StoredSave& props(std::int32_t value) { return mirrored32(save_layout::kV1Props, save_layout::kMirrorProps, value); }
    StoredSave& cannon(std::int32_t value) {
        return mirrored32(save_layout::kV1CannonTag, save_layout::kMirrorCannonTag, value);
    }
    StoredSave& own(int cannon, bool owned) {
        return mirrored32(save_layout::kV1Cannons + 4 * cannon, save_layout::kMirrorCannons + 4 * cannon, owned);
    }
    StoredSave& open(int chapter, int level) { return level8(chapter, level, 0, 1); }
    StoredSave& stars(int chapter, int level, std::uint8_t stars) { return level8(chapter, level, 1, stars); }
    StoredSave& score(int chapter, int level, std::int32_t score) {
        PutInt32(bytes_, plainOf(chapter, level) + 4, score);
        PutInt32(bytes_, mirrorOf(chapter, level) + 4, score ^ kSaveMirrorMask);
        return *this;
    }

    // One stored byte or little-endian word changed, its mirror left as it was.
    StoredSave& tamper8(std::size_t offset, std::uint8_t value) {
        bytes_.at(offset) = value;
        return *this;
    }
    StoredSave& tamper32(std::size_t offset, std::int32_t value) {
        PutInt32(bytes_, offset, value);
        return *this;
    }

    const SaveBytes& bytes() const { return bytes_; }
    // The embedded record alone: the legacy "Morva.vok" holding the same progress.
    SaveBytes legacyBytes() const {
        const auto record = bytes_.begin() + static_cast<std::ptrdiff_t>(save_layout::kV2Record);
        return SaveBytes(record, record + static_cast<std::ptrdiff_t>(save_layout::kV1Size));
    }

    // Where level (chapter, level) is stored in the version-2 file, plainly and mirrored.
    static std::size_t plainOf(int chapter, int level) {
        using namespace save_layout;
        return chapter == 3 ? kV2Chapter3 + levelAt(0, level) : kV2Record + kV1Levels + levelAt(chapter, level);
    }
    static std::size_t mirrorOf(int chapter, int level) {
        using namespace save_layout;
        return chapter == 3 ? kV2Chapter3Mirror + levelAt(0, level) : kV2Record + kV1Mirror + levelAt(chapter, level);
    }

private:
    StoredSave& mirrored32(std::size_t plain, std::size_t mirror, std::int32_t value) {
        PutInt32(bytes_, save_layout::kV2Record + plain, value);
        PutInt32(bytes_, save_layout::kV2Record + save_layout::kV1Mirror + mirror, value ^ kSaveMirrorMask);
        return *this;
    }
    StoredSave& level8(int chapter, int level, std::size_t field, std::uint8_t value) {
        bytes_.at(plainOf(chapter, level) + field) = value;
        bytes_.at(mirrorOf(chapter, level) + field) = static_cast<std::uint8_t>(value ^ kSaveMirrorMask);
        return *this;
    }

    SaveBytes bytes_;
};
