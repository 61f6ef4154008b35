#pragma once

#include <cstddef>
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

    // Largest file getFileData reads unless told otherwise; the biggest picture is a few MB.
    static constexpr std::size_t kDefaultReadLimit = 64u << 20;
    // The whole file, or nothing when it cannot be opened or read, is a directory, or is larger
    // than `limit` bytes; `error`, when given, then says why. Never throws, and never reads more
    // than `limit` + 1 bytes, whatever the file claims or however long a device or pipe goes on.
    std::optional<std::vector<std::uint8_t>> getFileData(const std::string& path, std::string* error = nullptr,
                                                         std::size_t limit = kDefaultReadLimit) const;

    // Writes exactly these bytes to the file (created or truncated). False, with `error`, when any
    // write or the close failed (a full disk reports itself at either); a regular file left
    // half-written is removed.
    bool writeFileData(const std::string& path, const void* bytes, std::size_t size,
                       std::string* error = nullptr) const;

private:
    std::string assets_;
    std::string writable_;
};

}  // namespace engine
