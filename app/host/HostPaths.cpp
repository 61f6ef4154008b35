/*
 * Settles which directories the host uses and tests them before the game starts. Choosing and
 * checking are separate steps: the choosers return a path even when it may be unusable, or an
 * empty one, and the checks turn that into a message for the player. The filesystem queries take
 * an error code, so a failed query becomes an answer instead of an exception.
 */
#include "app/host/HostPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProbeName = ".morva-write-probe";
constexpr const char* kInstalledAssets = "../share/morva/assets";

}  // namespace

std::string WithTrailingSeparator(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return WithTrailingSeparator(xdg) + "morva/";
    const char* home = std::getenv("HOME");
    if (home && *home) return WithTrailingSeparator(home) + ".local/share/morva/";
    return {};
}

std::optional<std::string> PrepareDataDir(const std::string& dir) {
    if (dir.empty()) {
        return std::string("no data directory: set HOME or XDG_DATA_HOME, or pass --data-dir");
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create the data directory " + dir + ": " + ec.message();
    if (!fs::is_directory(dir, ec)) return "the data directory " + dir + " is not a directory";

    const fs::path probe = fs::path(dir) / kProbeName;
    bool written = false;
    {
        // The inner scope closes the probe file before it is removed. The flush matters: a full
        // disk may show only when the buffered bytes are written out.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        written = out && (out << "ok") && out.flush();
    }
    fs::remove(probe, ec);
    if (!written) return "the data directory " + dir + " cannot be written to";
    return std::nullopt;
}

std::string ChooseAssetsDir(const std::string& asked, const std::string& executablePath) {
    if (!asked.empty()) return asked;
    std::error_code ec;
#ifdef MORVA_ASSETS_DIR
    if (fs::is_directory(MORVA_ASSETS_DIR, ec)) return MORVA_ASSETS_DIR;
#endif
    // For /usr/bin/morva this gives /usr/bin/../share/morva/assets, normalized to
    // /usr/share/morva/assets.
    fs::path installed = fs::path(executablePath).parent_path() / kInstalledAssets;
    if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
#ifdef MORVA_ASSETS_DIR
    // Neither directory exists: the build's path is returned so that CheckAssetsDir can name it.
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
