#include "app/host/AssetCheck.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "art/ArtRegions.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureSet.h"
#include "engine/render/ImageCodec.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> CheckPicture(const fs::path& path) {
    std::string error;
    auto file = engine::FileUtils::instance().getFileData(path.string(), &error);
    if (!file) {
        std::error_code ec;
        if (!fs::exists(path, ec)) return "missing picture " + path.string();
        return "cannot read picture " + path.string() + ": " + error;
    }
    std::vector<std::uint8_t>& bytes = *file;
    // The same restoring the game's image loader applies, on a copy of the bytes.
    UnscrambleImageDataWithKey(bytes.data(), static_cast<int>(bytes.size()), kImageKey);
    // The header alone (its size included): decoding all the pictures here would double the
    // start-up. A picture damaged past its header is named by the texture cache when it is first
    // loaded, and stops the game the same way, with the save written.
    std::string reason;
    if (!engine::readImageHeader(bytes, nullptr, nullptr, &reason))
        return "cannot decode picture " + path.string() + ": " + reason;
    return std::nullopt;
}

// The files named in the folder's ".later" list, one a line: the browser's page brings them
// after the main menu is up (web/package-site), and no scene that needs them opens before.
std::set<std::string> ArrivingLater(const fs::path& dir) {
    std::set<std::string> names;
    std::ifstream list(dir / ".later");
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

}  // namespace

std::optional<std::string> CheckGameAssets(const std::string& assetsDir, int pictureSet) {
    const fs::path dir(assetsDir);
    const std::set<std::string> later = ArrivingLater(dir);
    for (const char* name : art::kAllPictureFiles) {
        const std::string picture = engine::PictureSetFolder(pictureSet) + name;
        if (later.count(picture)) continue;
        if (auto problem = CheckPicture(dir / picture)) return problem;
    }
    std::error_code ec;
    for (const char* sound : art::kAllSounds) {
        if (later.count(sound)) continue;
        if (!fs::is_regular_file(dir / sound, ec)) return "missing sound " + (dir / sound).string();
    }
    return std::nullopt;
}
