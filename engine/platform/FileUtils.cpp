/*
 * Resolves asset names to paths and reads or writes whole files through POSIX calls. Reads and
 * writes ask InjectedFileFault before each open, read and write, and an injected error takes the
 * same errno path as a real one, including the retry on EINTR. Failures come back as an empty
 * optional or false, with the reason stored in the caller's error string if one was given.
 */
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/FileFaults.h"

namespace engine {

namespace {
// Returns false so that callers can record the reason and clear their ok flag in one statement.
bool failWith(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool failWithErrno(std::string* error) { return failWith(error, std::strerror(errno)); }

std::string withSeparator(std::string dir) {
    // An empty directory stays empty, since adding a slash would turn relative names into paths
    // from the root.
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

std::optional<std::vector<std::uint8_t>> FileUtils::getFileData(const std::string& path, std::string* error,
                                                                std::size_t limit) const {
    int fd = -1;
    do {
        fd = InjectedFileFault(FileCall::Open, path) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failWithErrno(error);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bool ok = true;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ok = failWithErrno(error);
    } else if (S_ISDIR(info.st_mode)) {
        ok = failWith(error, std::strerror(EISDIR));
    } else {
        // One read into a buffer sized from the file, then whatever it may have gained since, up to
        // one byte past the limit to see that it is too large.
        // (A device or a pipe has no size, and may never end: the limit stops it.)
        const off_t claimed = S_ISREG(info.st_mode) ? std::max<off_t>(info.st_size, 0) : 0;
        // The spare byte lets end of file show without growing: a 10-byte file gets 11 bytes, the
        // first read can fill 10 and the next returns 0.
        bytes.resize(std::min<std::size_t>(std::size_t(claimed), limit) + 1);
        std::size_t got = 0;
        while (ok && got <= limit) {
            // Doubles up to one past the limit: a pipe with limit 10 goes through 1, 2, 4, 8 and
            // 11 bytes.
            if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit + 1));
            const ssize_t n =
                InjectedFileFault(FileCall::Read, path) ? -1 : ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n == 0) break;
            if (n < 0) {
                if (errno != EINTR) ok = failWithErrno(error);
                // After EINTR ok is still true and the read is repeated; any other error ends the
                // loop through its condition.
                continue;
            }
            got += std::size_t(n);
        }
        if (ok && got > limit) ok = failWith(error, "larger than " + std::to_string(limit) + " bytes");
        bytes.resize(got);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

bool FileUtils::writeFileData(const std::string& path, const void* data, std::size_t size,
                              std::string* error) const {
    int fd = -1;
    do {
        fd = InjectedFileFault(FileCall::Open, path)
                 ? -1
                 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return failWithErrno(error);
    const auto* bytes = static_cast<const unsigned char*>(data);
    bool ok = true;
    while (ok && size > 0) {
        const ssize_t n = InjectedFileFault(FileCall::Write, path) ? -1 : ::write(fd, bytes, size);
        if (n < 0) {
            if (errno != EINTR) ok = failWithErrno(error);
            continue;
        }
        // A write may accept fewer bytes than asked, so the loop carries on from the first
        // unwritten one.
        bytes += n;
        size -= std::size_t(n);
    }
    struct stat info {};
    // Asked while the descriptor is still open; it keeps the unlink below from removing a device
    // or pipe.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Closing can be the first to report a failed write, but an earlier error keeps its own
    // message.
    if (::close(fd) != 0 && ok) ok = failWithErrno(error);
    // Leaves no partial file behind. The previous contents are not restored, as opening with
    // O_TRUNC already discarded them.
    if (!ok && regular) ::unlink(path.c_str());
    return ok;
}

}  // namespace engine
