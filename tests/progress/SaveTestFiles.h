/*
 * Gives save tests a fixture with a temporary directory, which becomes the writable path in SetUp
 * and is deleted in TearDown, and helpers that work on files inside it. A derived fixture that
 * overrides SetUp must call this one first, or dir_ stays empty and the helpers resolve names
 * against the current directory.
 */
#pragma once

#include "engine/platform/FileFaults.h"
#include "engine/platform/FileUtils.h"
#include "tests/progress/SaveLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// Every test gets its own empty writable directory.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "morva-save-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real name only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::FileUtils::instance().setWritablePath(dir_.string());
    }
    void TearDown() override {
        // The hook is not tied to the fixture; left set, it would carry its fault into the next
        // test.
        engine::SetFileFaultHook({});
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path file(const char* name) const { return dir_ / name; }
    bool exists(const char* name) const { return std::filesystem::exists(file(name)); }

    SaveBytes readFile(const char* name) const {
        // A file that cannot be opened gives empty bytes, just like an empty file; exists() tells
        // them apart.
        std::ifstream in(file(name), std::ios::binary);
        return SaveBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The names in the directory, sorted: what a run left there, temporary files included.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Makes every `call` on the game's temporary files fail with `error`, until the test ends.
    static void failTemporaries(engine::FileCall call, int error) {
        // The values are captured by copy because the hook runs after this function has returned.
        engine::SetFileFaultHook([call, error](engine::FileCall made, const std::string& path) {
            return made == call && path.find(".tmp-") != std::string::npos ? error : 0;
        });
    }
    void writeFile(const char* name, const SaveBytes& bytes) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir_;
};
