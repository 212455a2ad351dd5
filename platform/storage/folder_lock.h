// FolderLock: one running game per data folder. The lock is an advisory lock on plummet.lock in the folder,
// held for as long as the object lives; the system drops it when the process ends, however it ends, so a
// crash never leaves a stale lock behind.
#pragma once

#include <optional>
#include <string>

namespace platform {

class FolderLock {
public:
    static constexpr const char* kFileName = "plummet.lock";

    // The lock on dataDir, or nothing when another process holds it or the lock file cannot be made; error
    // then says which.
    static std::optional<FolderLock> Acquire(const std::string& dataDir, std::string& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
