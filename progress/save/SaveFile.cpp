/*
 * Reads and replaces whole save files through POSIX calls. A write goes to a temporary file, which
 * is renamed over the target only after its bytes are flushed, so a failure before that leaves the
 * old file in place. Reads tell a missing file from one that cannot be read, which lets callers
 * start fresh in the first case and keep the file in the second.
 */
#include "progress/save/SaveFile.h"

#include "engine/platform/FileFaults.h"
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

using engine::FileCall;
using engine::InjectedFileFault;

// open() for reading; a signal arriving meanwhile is no reason to give up.
int openForReading(const std::string& path) {
    for (;;) {
        // errno is looked at after an injected fault too, so the fault has to set it as a real
        // failure would.
        const int fd = InjectedFileFault(FileCall::Open, path) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

SaveFileRead failedWith(int error) { return {SaveFileRead::Outcome::Failed, 0, error}; }

// write() may take fewer bytes than asked, or be interrupted by a signal.
bool writeAll(int fd, const std::string& path, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = InjectedFileFault(FileCall::Write, path) ? -1 : ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // If 1000 of 1032 bytes were taken, the next round asks for the remaining 32.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// For example, "/data/a" gives "/data", "/a" gives "/" and a bare "a" gives ".".
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself survive a power loss.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Nothing is put between the two parts, so the writable path has to end in a slash.
std::string SaveFilePath(const char* fileName) {
    return engine::FileUtils::instance().getWritablePath() + fileName;
}

// A file shorter than capacity still counts as read, and the rest of out keeps its old bytes; of a
// longer one only the first capacity bytes come in. A failure part-way can leave out partly
// filled.
SaveFileRead SaveFileReadPrefix(const std::string& path, void* out, std::size_t capacity) {
    const int fd = openForReading(path);
    if (fd < 0) return errno == ENOENT ? SaveFileRead{} : failedWith(errno);
    auto* bytes = static_cast<unsigned char*>(out);
    std::size_t got = 0;
    // read() may stop short of what was asked without being at the end: only 0 is the end.
    while (got < capacity) {
        const ssize_t n = InjectedFileFault(FileCall::Read, path) ? -1 : ::read(fd, bytes + got, capacity - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before close(), which may change errno.
            const int error = errno;
            ::close(fd);
            return failedWith(error);
        }
        got += std::size_t(n);
    }
    ::close(fd);
    return {SaveFileRead::Outcome::Read, got, 0};
}

SaveFileRead SaveFileProbe(const std::string& path) {
    const int fd = openForReading(path);
    if (fd < 0) return errno == ENOENT ? SaveFileRead{} : failedWith(errno);
    ::close(fd);
    return {SaveFileRead::Outcome::Read, 0, 0};
}

bool SaveFileWriteWhole(const std::string& path, const void* bytes, std::size_t size) {
    const std::string temporary = path + ".tmp";
    if (InjectedFileFault(FileCall::Open, temporary)) return false;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // Flushed before the rename; otherwise the new name could reach the disk ahead of its content.
    const bool written = writeAll(fd, temporary, static_cast<const unsigned char*>(bytes), size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

void SaveFileRemove(const std::string& path) { std::remove(path.c_str()); }
