/*
 * Takes and holds the lock that keeps a data folder to one process. Acquire checks the browser's
 * tabs first, then opens the lock file and locks its descriptor, which the returned object owns.
 * Closing that descriptor releases the lock, so moves hand it over and leave -1 behind.
 */
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/web_page.h"

namespace platform {

std::optional<FolderLock> FolderLock::Acquire(const std::string& dataDir, std::string& error) {
    // Tabs of one browser share the saves but not a file system: the page's own lock says who holds them.
    if (web::OtherTabHoldsSaves()) {
        error = "Plummet is open in another tab";
        return std::nullopt;
    }
    const std::string path = dataDir + "/" + kFileName;
    // O_CLOEXEC keeps the descriptor out of programs this process starts; an inherited copy would
    // hold the lock after the game ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + path + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for its holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? "another Plummet is running on the data folder " + dataDir
                                     : "cannot lock " + path + " (" + std::strerror(errno) + ")";
        ::close(fd);
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held until now is released before the other one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
