#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace engine {

namespace {
std::string withSeparator(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}
}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setAssetsPath(std::string dir) { assets_ = withSeparator(std::move(dir)); }

std::string FileUtils::fullPathForFilename(const std::string& relative) const {
    if (!relative.empty() && relative.front() == '/') return relative;
    return assets_ + relative;
}

void FileUtils::setWritablePath(std::string dir) { writable_ = withSeparator(std::move(dir)); }

bool FileUtils::isFileExist(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getFileData(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read into a buffer sized from the file (pictures are megabytes), then whatever the file
    // may have gained since, so the result is right even if it changes size meanwhile.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::vector<std::uint8_t> bytes(ec ? 0 : std::size_t(size));
    const auto got = in.rdbuf()->sgetn(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(std::max<std::streamsize>(got, 0)));
    char more[64 * 1024];
    for (std::streamsize n; (n = in.rdbuf()->sgetn(more, sizeof more)) > 0;) bytes.insert(bytes.end(), more, more + n);
    return bytes;
}

}  // namespace engine
