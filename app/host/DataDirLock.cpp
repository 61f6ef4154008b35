#include "app/host/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/host/HostPaths.h"

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataDirLock::Outcome DataDirLock::Take(const std::string& dir, std::string* problem) {
    const std::string path = WithTrailingSeparator(dir) + kDataDirLockName;
    // Nothing is ever written to it, and a lock needs only a descriptor that reads: so a lock file
    // made by another user (a run with sudo) does not shut the player out. O_NONBLOCK: a FIFO
    // planted at the name must not stop the start waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        *problem = "cannot lock the data directory with " + path + ": " +
                   (errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno));
        return Outcome::Failed;
    }
    struct stat entry {};
    if (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        ::close(fd);
        *problem = "cannot lock the data directory with " + path + ": it is not a regular file";
        return Outcome::Failed;
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldByAnotherGame;
        *problem = "cannot lock the data directory with " + path + ": " + std::strerror(error);
        return Outcome::Failed;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Outcome::Held;
}
