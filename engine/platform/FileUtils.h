#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the game's files are: read-only assets (pictures, sounds) and the writable directory
// that holds the save files. The host sets both before the game starts.
class FileUtils {
public:
    static FileUtils& instance();

    void setAssetsPath(std::string dir);
    const std::string& assetsPath() const { return assets_; }
    // Assets directory + relative path; a path that is already absolute is returned unchanged.
    std::string fullPathForFilename(const std::string& relative) const;

    void setWritablePath(std::string dir);
    // Always ends in a separator.
    const std::string& getWritablePath() const { return writable_; }

    bool isFileExist(const std::string& path) const;
    std::optional<std::vector<std::uint8_t>> getFileData(const std::string& path) const;

private:
    std::string assets_;
    std::string writable_;
};

}  // namespace engine
