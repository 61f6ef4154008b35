#pragma once

#include "engine/platform/FileUtils.h"
#include "progress/save/SaveRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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

// Every test gets its own empty writable directory.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "morva-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::FileUtils::instance().setWritablePath(dir_.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path file(const char* name) const { return dir_ / name; }
    bool exists(const char* name) const { return std::filesystem::exists(file(name)); }

    SaveBytes readFile(const char* name) const {
        std::ifstream in(file(name), std::ios::binary);
        return SaveBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void writeFile(const char* name, const SaveBytes& bytes) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir_;
};
