// Whole-file text reading and writing, and the atomic replace that the preferences store relies on.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);
// Writes the file through a hidden temporary beside it (".name.tmp"), flushed to disk and renamed over the
// old one, so a crash at any moment leaves the old or the new content. Returns false (and logs) on failure.
bool WriteFileAtomically(const std::string& path, const std::string& content);
// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace platform
