// Whole-file text reading and writing, and the atomic replace that the preferences store relies on.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileText {
    std::optional<std::string> text;  // the whole file, when it could be read
    bool missing = false;             // true when nothing is at the path
    // "<path> does not exist", "... is a link to nothing", "... is a folder", "... is not a regular file",
    // "... is larger than 1 MB", "... cannot be read (<reason>)"
    std::string error;
};

// The most a file of each kind the game reads may hold: far above any real one, far below what parsing it
// would take of the memory. A larger file is refused with a message that names the cap.
inline constexpr std::size_t kMaxSaveBytes = std::size_t{1} << 20;         // prefs.json: a few dozen keys
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;     // --settings, remote settings
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;      // --script: an hour's recording
inline constexpr std::size_t kMaxResourceBytes = std::size_t{1} << 20;     // a level file, the credits
inline constexpr std::size_t kMaxPadMappingsBytes = std::size_t{4} << 20;  // SDL's whole database: < 1 MB

// Reads the whole of a regular file of at most maxBytes, telling a missing file from one that is there but
// cannot be read. Never blocks: a FIFO, a device (a link to /dev/zero) or a folder is refused at once.
FileText ReadFile(const std::string& path, std::size_t maxBytes);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes);
// Where path leads once every symbolic link on its last part is followed (path itself when it is no link).
std::string FollowLinks(const std::string& path);
// Writes the file through a hidden temporary of its own beside it (".name.tmp-" and a unique ending, so that
// two writers never share one), flushed to disk and renamed over the old one, so a crash at any moment leaves
// the old or the new content. A link is written through: its target gets the content and the link stays.
// Returns false (and logs) on failure.
bool WriteFileAtomically(const std::string& path, const std::string& content);
// The same without the log, for a writer that reports failures itself: what went wrong, or "" when the file
// was written.
[[nodiscard]] std::string TryWriteFileAtomically(const std::string& path, const std::string& content);
// Removes the temporaries that WriteFileAtomically leaves beside path when a process dies mid-write. Only for
// a writer that knows no other process writes path now (it holds the folder's lock).
void RemoveStaleTemporaries(const std::string& path);
// This process's own hidden temporary beside path (".name.tmp-" and the process id), for a writer that
// renames it over path itself; RemoveStaleTemporaries(path) clears one a dead process left.
std::string TemporaryOfThisProcess(const std::string& path);
// Writes a file whose loss costs only its making again (a cache), the parts one after another: through this
// process's own temporary renamed over path, so a reader meets the old file or the new one, never half of
// one, but with no disk sync. A temporary a dead run left beside path is cleared first, so only a writer that
// holds the folder's lock may call it. Why the file could not be written ("" when it was); nothing is left
// behind then.
[[nodiscard]] std::string WriteCacheFile(const std::string& path,
                                         std::initializer_list<std::string_view> parts);
// Writes the file at path itself, with no temporary (path may be a device or a link the user named), every
// byte checked through to the close. Returns false (and logs) on failure; a regular file cut short by it is
// removed, for half a file is no use to anyone.
bool WriteFileInPlace(const std::string& path, const std::string& content);
// Writes a new file, never one that exists; false when path is taken (taken is then true) or on failure.
bool WriteNewFile(const std::string& path, const std::string& content, bool& taken);
// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace platform
