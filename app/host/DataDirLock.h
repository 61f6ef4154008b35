#pragma once

#include <string>

// The lock file in the data folder: one game per save folder.
inline constexpr const char* kDataDirLockName = ".morva-lock";

// One game per data folder: an exclusive advisory lock on a file in the folder, held while this
// object lives. The kernel drops it when the process ends, however it ends, so a crash never
// leaves a stale lock behind.
class DataDirLock {
public:
    enum class Outcome { Held, HeldByAnotherGame, Failed };

    DataDirLock() = default;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

    // Takes the lock of `dir`, which exists. Never waits: a lock another game holds answers
    // HeldByAnotherGame at once. Failed, with `problem` saying why, when the lock file cannot be
    // made or is not a regular file (it is never followed through a link).
    Outcome Take(const std::string& dir, std::string* problem);

private:
    int fd_ = -1;
};
