/*
 * Finds the folders the game reads from and writes to, and checks them before it starts. The
 * checks return a message for a problem and an empty optional for success. The data folder goes
 * through its tests in order: a path is given, it is short enough, it can be created, and a real
 * write works. The assets folder is only chosen and looked for here; its contents are not opened.
 */
#include "app/host/HostPaths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/host/DataDirLock.h"
#include "progress/save/SaveFile.h"
#include "progress/save/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProbeName = ".morva-write-probe";
constexpr const char* kInstalledAssets = "../share/morva/assets";

// Every name the game makes in the data folder; each is also written through a temporary name.
constexpr const char* kDataFileNames[] = {kSaveV2FileName, kSaveV1FileName, kSaveRecoveredFileName,
                                          kSettingsFileName, kProbeName,     kDataDirLockName};

// The most bytes a file of the game can add to the data folder's path: the longest name plus the
// suffix of its temporary file.
std::size_t LongestDataFileName() {
    std::size_t longest = 0;
    for (const char* name : kDataFileNames) longest = std::max(longest, std::char_traits<char>::length(name));
    return longest + kSaveFileTemporarySuffixLength;
}

}  // namespace

std::string WithTrailingSeparator(std::string dir) {
    // An empty text becomes "/", the root, so an empty folder has to be ruled out before this is
    // called.
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Testing for a leading slash turns away an empty value as well as a relative one.
    if (xdg && *xdg == '/') return WithTrailingSeparator(xdg) + "morva/";
    const char* home = std::getenv("HOME");
    if (home && *home) return WithTrailingSeparator(home) + ".local/share/morva/";
    return {};
}

std::optional<std::string> MakeDataDir(const std::string& dir) {
    if (dir.empty()) {
        return std::string("no data directory: set HOME or XDG_DATA_HOME, or pass --data-dir");
    }
    // Found now, not at the first save: otherwise some files would be saved and others not.
    if (WithTrailingSeparator(dir).size() + LongestDataFileName() >= PATH_MAX) {
        // PATH_MAX counts the closing null byte, so where it is 4096 a path may have 4095 bytes.
        return "the data directory " + dir + " is too deep: the paths of the game's files in it would be longer than " +
               std::to_string(PATH_MAX - 1) + " bytes";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create the data directory " + dir + ": " + ec.message();
    if (!fs::is_directory(dir, ec)) return "the data directory " + dir + " is not a directory";
    return std::nullopt;
}

std::optional<std::string> PrepareDataDir(const std::string& dir) {
    if (auto problem = MakeDataDir(dir)) return problem;
    const std::string probe = WithTrailingSeparator(dir) + kProbeName;
    const SaveFileWrite written = SaveFileWriteWhole(probe, "ok", 2);
    if (!written.written) return "the data directory " + dir + " cannot be written to (" + written.failure + ")";
    SaveFileRemove(probe);
    SaveFileRemoveStaleTemporaries(dir);
    return std::nullopt;
}

std::string ChooseAssetsDir(const std::string& asked, const std::string& executablePath) {
    if (!asked.empty()) return asked;
    std::error_code ec;
#ifdef MORVA_ASSETS_DIR
    // The build's folder counts only while it exists, so a binary moved to another machine falls
    // through to the installed one.
    if (fs::is_directory(MORVA_ASSETS_DIR, ec)) return MORVA_ASSETS_DIR;
#endif
    fs::path installed = fs::path(executablePath).parent_path() / kInstalledAssets;
    // For "/usr/bin/morva" the joined path "/usr/bin/../share/morva/assets" is shortened to
    // "/usr/share/morva/assets".
    if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
#ifdef MORVA_ASSETS_DIR
    // Neither folder exists: the path is returned all the same, so that CheckAssetsDir can name it
    // in its message.
    return MORVA_ASSETS_DIR;
#else
    return installed.lexically_normal().string();
#endif
}

std::optional<std::string> CheckAssetsDir(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return "the assets directory " + dir + " does not exist (build the assets, or pass --assets)";
    }
    return std::nullopt;
}
