// Reading the integers of the saved game state. A key that holds a string where a number belongs (a save
// edited by hand or written by something else) counts as absent, with a warning that names the save file and
// the key, so the reader's default is written back in its place instead of reading as 0.
#pragma once

#include <cstdint>
#include <optional>

// The integer saved under key; nothing when the key is absent or holds a string.
std::optional<std::int32_t> ReadSavedInt(const char* key);
