/*
 * Turns fuzz bytes into save files on disk and takes a fresh save object through read, queries and
 * save. The writable path is set to a scratch directory before any file path is asked for.
 * Integrity is tested after the read and again after the queries, the file size after a failed
 * read and after the save. A broken rule aborts the process instead of returning a text.
 */
#include "tests/fuzz/SaveReadInput.h"

#include "engine/platform/FileUtils.h"
#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string& scratchDirectory() {
    static const std::string dir = [] {
        // mkdtemp overwrites the X's in place, so the text must be writable. The static runs this
        // once per process, and later inputs share the directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "morva-save-read-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}

void writeOrRemove(const std::string& path, bool present, const std::uint8_t* bytes, std::size_t size) {
    // Inputs reuse the same two paths, so a file left by the one before must go even when this
    // input has none.
    std::remove(path.c_str());
    if (!present) return;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(bytes, 1, size, file) != size) std::abort();
    std::fclose(file);
}

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "save read check failed: %s\n", what);
    std::abort();
}

void requireWholeSaveFile(const char* what) {
    struct stat info {};
    require(::stat(SaveFilePath(kSaveV2FileName).c_str(), &info) == 0 && info.st_size == kSaveV2FileSize, what);
}

// Asks for every stored value, as the menus, the play scene and the shop would.
void readEverything(SaveGame& v2) {
    SaveGame* save = &v2;
    for (int chapter = 0; chapter < 4; ++chapter) {
        save->GetChapterStars(chapter);
        for (int level = 0; level < 20; ++level) {
            save->IsLevelOpen(chapter, level);
            require(save->GetLevelStars(chapter, level) >= 0, "star count below zero");
            save->GetBestScore(chapter, level);
        }
    }
    for (int cannon = 0; cannon < 4; ++cannon) save->OwnsCannon(cannon);
    save->GetCannon();
    save->GetProps();
    save->GetCoins();
}

}  // namespace

void SaveReadOneInput(const std::uint8_t* data, std::size_t size) {
    engine::FileUtils::instance().setWritablePath(scratchDirectory());
    const std::uint8_t which = size > 0 ? data[0] : 0;
    const std::size_t header = std::min<std::size_t>(size, 3);
    const std::size_t rest = size - header;
    // Bytes 0x50 0x05 ask for 0x0550 = 1360 bytes; with only 100 left after the header, v2Size
    // becomes 100 and the legacy file gets nothing.
    const std::size_t wanted = size >= 3 ? static_cast<std::size_t>(data[1] | (data[2] << 8)) : 0;
    const std::size_t v2Size = std::min(wanted, rest);
    writeOrRemove(SaveFilePath(kSaveV2FileName), which & 1, data + header, v2Size);
    // The version-2 share is skipped even when bit 0 left that file out, so the legacy bytes begin
    // at the same place either way.
    writeOrRemove(SaveFilePath(kSaveV1FileName), which & 2, data + header + v2Size, rest - v2Size);

    SaveGame v2;
    const bool passed = v2.Read();
    require(!v2.IsTampered(), "illegal right after the read");
    // A file that passed stays as it was; anything else has been replaced by a whole file.
    if (!passed) requireWholeSaveFile("no whole file after a failed read");
    readEverything(v2);
    require(!v2.IsTampered(), "illegal after reading every value");
    v2.Write(false);
    requireWholeSaveFile("no whole file after saving");
}
