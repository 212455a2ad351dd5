// Whole-file text reading and writing, and the atomic replace that the preferences store relies on.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct FileText {
    std::optional<std::string> text;  // the whole file, when it could be read
    bool missing = false;             // true when nothing is at the path
    std::string error;  // "<path> does not exist", "<path> is a folder", "<path> cannot be read (<reason>)"
};

// Reads the whole file, telling a missing file from one that is there but cannot be read.
FileText ReadFile(const std::string& path);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);
// Writes the file through a hidden temporary of its own beside it (".name.tmp-" and a unique ending, so that
// two writers never share one), flushed to disk and renamed over the old one, so a crash at any moment leaves
// the old or the new content. Returns false (and logs) on failure.
bool WriteFileAtomically(const std::string& path, const std::string& content);
// Removes the temporaries that WriteFileAtomically leaves beside path when a process dies mid-write. Only for
// a writer that knows no other process writes path now (it holds the folder's lock).
void RemoveStaleTemporaries(const std::string& path);
// Writes the file at path itself, with no temporary (path may be a device or a link the user named), every
// byte checked through to the close. Returns false (and logs) on failure; a regular file cut short by it is
// removed, for half a file is no use to anyone.
bool WriteFileInPlace(const std::string& path, const std::string& content);
// Writes a new file, never one that exists; false when path is taken (taken is then true) or on failure.
bool WriteNewFile(const std::string& path, const std::string& content, bool& taken);
// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace platform
