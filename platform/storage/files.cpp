/*
 * Reads and writes whole files, mostly through POSIX descriptors, and turns failures into
 * sentences that name the path. ReadFile opens the path once and judges the open descriptor, so
 * its checks and its reads concern the same file. The replacing writers, TryWriteFileAtomically
 * and WriteCacheFile, fill a hidden temporary in the target's own folder and rename it over the
 * target. RemoveStaleTemporaries finds leftovers by the name prefix that both kinds of temporary
 * share. WriteFileInPlace and WriteNewFile write to the final path directly, and remove a regular
 * file they could not finish.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

// The hidden temporary beside path that a write goes through: ".name.tmp-" and a unique ending. Hidden, so a
// folder reader that skips dot files (the text resources) never takes a leftover one.
std::string TemporaryPrefix(const std::filesystem::path& path) {
    return "." + path.filename().string() + ".tmp-";
}

// A single write may take fewer bytes than asked, so the loop goes on from where the last one
// stopped. A signal (EINTR) only repeats the call; a result of 0 counts as failure, or the loop
// could spin forever. Empty content succeeds without a write.
bool WriteAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename or creation of a file is durable only once its folder is synced.
void SyncFolderOf(const std::string& path) {
    // A bare file name has an empty parent path, which open would refuse, so "." stands in for it.
    // A failure here goes unreported: the file itself is already in place.
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

}  // namespace

namespace {

std::string SizeText(std::size_t bytes) {
    // A larger unit is used only when it divides the size exactly, so the text is never rounded:
    // 1048576 gives "1 MB", 2048 gives "2 KB" and 1536 stays "1536 bytes".
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

FileText ReadFile(const std::string& path, std::size_t maxBytes) {
    FileText out;
    // Not blocking: a FIFO would wait for a writer at the open. A regular file ignores the flag.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Kept at once, because the lstat below may overwrite errno.
        const int error = errno;
        struct stat link {};
        out.missing = error == ENOENT;
        // open follows links, so a link whose target is gone also gives ENOENT; lstat looks at the
        // link itself and tells the two apart. Both count as missing.
        if (out.missing && ::lstat(path.c_str(), &link) == 0)
            out.error = path + " is a link to nothing";
        else
            out.error = path + (out.missing ? " does not exist"
                                            : " cannot be read (" + std::string(std::strerror(error)) + ")");
        return out;
    }
    struct stat info {};
    // If fstat fails, the size is taken as 0 and the read loop finds the real length by growing
    // the buffer from one byte.
    const bool known = ::fstat(fd, &info) == 0;
    if (known && !S_ISREG(info.st_mode)) {
        ::close(fd);
        out.error = path + (S_ISDIR(info.st_mode) ? " is a folder" : " is not a regular file");
        return out;
    }
    const std::string tooLarge = path + " is larger than " + SizeText(maxBytes);
    if (known && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        out.error = tooLarge;
        return out;
    }
    // Read straight into the text, sized for the file as it stands and grown if it grew since the fstat; one
    // byte past the cap tells a file that grew too large.
    const auto size = known ? static_cast<std::uintmax_t>(info.st_size) : 0;
    // The extra byte lets the end of the file show without growing the buffer. A 5-byte file under
    // a cap of 10 gets 6 bytes: the first read can fill 5, and the next one, asking for 1, returns
    // 0.
    std::string text(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes)) + 1, '\0');
    std::size_t filled = 0;
    while (filled <= maxBytes) {
        // This always makes room, since the size is at least 1 and at most maxBytes here: under a
        // cap of 10, a full buffer of 6 grows to 11. Without room the read would ask for 0 bytes,
        // and its 0 would pass for the end of the file.
        if (filled == text.size()) text.resize(std::min(text.size() * 2, maxBytes + 1));
        const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = path + " cannot be read (" + std::strerror(errno) + ")";
            ::close(fd);
            return out;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(filled);
    // The loop can stop with at most maxBytes + 1 bytes, so one byte too many is enough to refuse
    // the file.
    if (text.size() > maxBytes) {
        out.error = tooLarge;
        return out;
    }
    out.text = std::move(text);
    return out;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes) {
    return ReadFile(path, maxBytes).text;
}

std::string FollowLinks(const std::string& path) {
    namespace fs = std::filesystem;
    // Only the last part of the path is examined at each hop. A circle of links ends at the hop
    // limit, and a link that cannot be read ends the walk; either way the path reached so far is
    // returned.
    fs::path at(path);
    std::error_code ec;
    // The kernel's own limit on links in one path.
    for (int hop = 0; hop < 40 && fs::is_symlink(at, ec); ++hop) {
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) break;
        // A relative target counts from the link's folder, not from the working directory:
        // "saves/a.json" linked to "../b.json" becomes "saves/../b.json".
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.string();
}

std::string TryWriteFileAtomically(const std::string& linkOrPath, const std::string& content) {
    // The link is resolved first because rename would replace the link itself. The temporary must
    // also sit beside the real target, since rename cannot cross file systems.
    const std::string path = FollowLinks(linkOrPath);
    const std::filesystem::path target(path);
    std::string temp = (target.parent_path() / (TemporaryPrefix(target) + "XXXXXX")).string();
    // mkostemp writes the unique ending over the X's inside temp, so from here on temp holds the
    // real name.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return "cannot write a temporary file beside " + path + ": " + std::strerror(errno);
    // mkostemp makes the file private; the save keeps the mode it always had.
    ::fchmod(fd, 0644);
    if (!WriteAll(fd, content)) {
        // The message is built before close and unlink, which may change errno.
        std::string why = "cannot write " + temp + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return why;
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on a file with missing content.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || ::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return why;
    }
    SyncFolderOf(path);
    return "";
}

bool WriteFileAtomically(const std::string& path, const std::string& content) {
    const std::string why = TryWriteFileAtomically(path, content);
    if (!why.empty()) LogWarning("STORAGE: " + why);
    return why.empty();
}

void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    // Links are followed as in TryWriteFileAtomically, because the temporaries lie beside the
    // link's target.
    const fs::path file(FollowLinks(path));
    const std::string prefix = TemporaryPrefix(file);
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    // Only names that begin with the prefix match: for "prefs.json" that is ".prefs.json.tmp-"
    // with any ending, random or a process id. A folder that cannot be opened sets ec, and the
    // loop never starts.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
}

std::string TemporaryOfThisProcess(const std::string& path) {
    // The name is the same on every call for one path in one process, so two writes of that path
    // must not overlap within the process.
    const std::filesystem::path file(path);
    return (file.parent_path() / (TemporaryPrefix(file) + std::to_string(::getpid()))).string();
}

std::string WriteCacheFile(const std::string& path, std::initializer_list<std::string_view> parts) {
    namespace fs = std::filesystem;
    // The second code serves the checks made while composing a message, so that they leave the
    // error in ec intact.
    std::error_code ec, other;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (ec) return fs::exists(folder, other) ? folder.string() + " is no folder" : ec.message();
    RemoveStaleTemporaries(path);
    const std::string temporary = TemporaryOfThisProcess(path);
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return std::strerror(errno);
    bool ok = std::all_of(parts.begin(), parts.end(), [f](std::string_view part) {
        return std::fwrite(part.data(), 1, part.size(), f) == part.size();
    });
    // fclose comes first in the condition so that it runs even after a short write. It also
    // flushes the buffer, so a full disk may show only here.
    ok = std::fclose(f) == 0 && ok;
    std::string why = ok ? "" : std::strerror(errno);
    if (ok) fs::rename(temporary, path, ec);
    // ec was clear after the folder was made, so it is set here only by a failed rename.
    if (ec) why = fs::is_directory(path, other) ? "a folder is in its place" : ec.message();
    if (!why.empty()) fs::remove(temporary, ec);
    return why;
}

bool WriteFileInPlace(const std::string& path, const std::string& content) {
    // O_TRUNC empties an existing file at the open, so a failure after this point cannot bring its
    // old content back.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogWarning("STORAGE: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // A full disk may only say so when the data is flushed; a device has nothing to flush.
    const bool written = WriteAll(fd, content) && (!regular || ::fsync(fd) == 0);
    // Saved before close can change errno; the message below uses it when the writing failed, and
    // close's own errno otherwise.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    LogWarning("STORAGE: cannot write " + path + ": " + std::strerror(written ? errno : writeError));
    if (regular) ::unlink(path.c_str());
    return false;
}

bool WriteNewFile(const std::string& path, const std::string& content, bool& taken) {
    taken = false;
    // O_EXCL makes the check and the creation one step, so two writers cannot both get the name. A
    // link at the path counts as taken, even one that leads nowhere.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        taken = errno == EEXIST;
        if (!taken) LogWarning("STORAGE: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // The sync comes before success is reported, because Preferences::KeepAside lets the original
    // be written over once its copy is made.
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        LogWarning("STORAGE: cannot write " + path + ": " + std::strerror(errno));
        ::unlink(path.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The folder's presence decides, not the error from creating it: a folder that was already
    // there gives true, a plain file in its place gives false.
    return std::filesystem::is_directory(path, ec);
}

}  // namespace platform
