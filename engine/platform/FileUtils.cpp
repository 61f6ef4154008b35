#include "engine/platform/FileUtils.h"

#include <fstream>
#include <iterator>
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
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace engine
