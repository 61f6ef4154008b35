#include "progress/save/SaveFile.h"

#include "engine/platform/FileFaults.h"
#include "engine/platform/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>

namespace {

using engine::FileCall;
using engine::InjectedFileFault;

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = kSaveFileTemporarySuffixLength - kTemporaryMark.size();
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// The fixed temporary names older versions wrote through.
constexpr const char* kOldTemporaries[] = {"MorvaV2.vok.tmp", "Morva.vok.tmp", "MorvaSettings.txt.tmp"};
// Names are drawn again when one is taken; this many taken in a row is no accident.
constexpr int kMostNameDraws = 64;

SaveFileRead failedWith(int error) { return {SaveFileRead::Outcome::Failed, 0, error}; }

SaveFileRead notAFile(SaveFileRead::Entry entry) { return {SaveFileRead::Outcome::Failed, 0, 0, entry}; }

SaveFileRead::Entry entryOf(mode_t mode) {
    if (S_ISREG(mode)) return SaveFileRead::Entry::RegularFile;
    if (S_ISLNK(mode)) return SaveFileRead::Entry::Link;
    if (S_ISDIR(mode)) return SaveFileRead::Entry::Directory;
    return SaveFileRead::Entry::Special;
}

// Opens a regular file for reading, or says what stands there instead. Never follows a link and
// never waits: a FIFO opened without O_NONBLOCK would wait for a writer for ever. A signal
// arriving meanwhile is no reason to give up.
struct Opened {
    int fd = -1;
    SaveFileRead outcome;
};
Opened openForReading(const std::string& path) {
    for (;;) {
        const int fd = InjectedFileFault(FileCall::Open, path)
                           ? -1
                           : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            if (errno == ENOENT) return {-1, SaveFileRead{}};
            const int error = errno;
            struct stat entry {};
            // O_NOFOLLOW answers ELOOP for a link; say it plainly.
            if (error == ELOOP && ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode))
                return {-1, notAFile(SaveFileRead::Entry::Link)};
            return {-1, failedWith(error)};
        }
        struct stat entry {};
        if (::fstat(fd, &entry) != 0) {
            const int error = errno;
            ::close(fd);
            return {-1, failedWith(error)};
        }
        if (!S_ISREG(entry.st_mode)) {
            ::close(fd);
            return {-1, notAFile(entryOf(entry.st_mode))};
        }
        return {fd, {SaveFileRead::Outcome::Read, 0, 0}};
    }
}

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

// Makes the rename itself survive a power loss. A file system that cannot flush a directory
// (EINVAL) has nothing to flush.
int syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

std::string temporaryNameFor(const std::string& path) {
    static std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name = path + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kLetters[pick(entropy)];
    return name;
}

// A fresh file that nobody else can have opened: O_EXCL fails on any entry already at the name,
// a link included, so nothing is ever written through one.
int createTemporary(const std::string& path, std::string* temporary) {
    for (int draw = 0; draw < kMostNameDraws; ++draw) {
        *temporary = temporaryNameFor(path);
        if (InjectedFileFault(FileCall::Open, *temporary)) return -1;
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || (errno != EEXIST && errno != EINTR)) return fd;
    }
    errno = EEXIST;
    return -1;
}

SaveFileWrite failure(const std::string& path, const std::string& step, int error) {
    return {false, "cannot write " + path + ": " + step + ": " + std::strerror(error)};
}

bool isTemporaryName(std::string_view name) {
    for (const char* old : kOldTemporaries)
        if (name == old) return true;
    if (name.size() <= kSaveFileTemporarySuffixLength) return false;
    const std::string_view suffix = name.substr(name.size() - kSaveFileTemporarySuffixLength);
    if (suffix.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
    return suffix.substr(kTemporaryMark.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

}  // namespace

std::string SaveFileRead::Reason() const {
    switch (entry) {
        case Entry::Link: return "is a symbolic link, which the game does not follow";
        case Entry::Directory: return "is a directory";
        case Entry::Special: return "is not a regular file (a FIFO, a socket or a device)";
        case Entry::RegularFile: break;
    }
    return std::strerror(error);
}

// Nothing is put between the two parts, so the writable path has to end in a slash.
std::string SaveFilePath(const char* fileName) {
    return engine::FileUtils::instance().getWritablePath() + fileName;
}

SaveFileRead SaveFileReadPrefix(const std::string& path, void* out, std::size_t capacity) {
    const Opened opened = openForReading(path);
    if (opened.fd < 0) return opened.outcome;
    auto* bytes = static_cast<unsigned char*>(out);
    std::size_t got = 0;
    // read() may stop short of what was asked without being at the end: only 0 is the end.
    while (got < capacity) {
        const ssize_t n = InjectedFileFault(FileCall::Read, path) ? -1 : ::read(opened.fd, bytes + got, capacity - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(opened.fd);
            return failedWith(error);
        }
        got += std::size_t(n);
    }
    ::close(opened.fd);
    return {SaveFileRead::Outcome::Read, got, 0};
}

SaveFileRead SaveFileProbe(const std::string& path) {
    const Opened opened = openForReading(path);
    if (opened.fd >= 0) ::close(opened.fd);
    return opened.outcome;
}

SaveFileWrite SaveFileWriteWhole(const std::string& path, const void* bytes, std::size_t size) {
    std::string temporary;
    const int fd = createTemporary(path, &temporary);
    if (fd < 0) return failure(path, "cannot create a temporary file in " + directoryOf(path), errno);
    auto fail = [&](const std::string& step, int error) {
        ::unlink(temporary.c_str());
        return failure(path, step, error);
    };
    if (!writeAll(fd, temporary, static_cast<const unsigned char*>(bytes), size)) {
        const int error = errno;
        ::close(fd);
        return fail("cannot write its temporary file", error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("cannot flush its temporary file", error);
    }
    if (::close(fd) != 0) return fail("cannot close its temporary file", errno);
    // rename() replaces whatever entry is at the name (a link itself, never its target), except a
    // directory, which it refuses.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename its temporary file over it", errno);
    if (const int error = syncDirectory(directoryOf(path))) return failure(path, "cannot flush its folder", error);
    return {true, {}};
}

void SaveFileRemoveStaleTemporaries(const std::string& dir) {
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return;
    const int dirFd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat found {};
        // Only what a write could have left: a regular file, looked at without following links.
        if (::fstatat(dirFd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(found.st_mode))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

void SaveFileRemove(const std::string& path) { std::remove(path.c_str()); }
