// Reading the integers of the saved game state: every reader goes through here. A key that holds a string
// where a number belongs (a save edited by hand or written by something else) counts as absent, with a
// warning that names the save file and the key, so the reader's default is written back in its place instead
// of reading as 0.
#pragma once

#include <cstdint>
#include <optional>

// The integer saved under key. When the key is absent or holds a string, fallback is saved in its place (no
// flush) and returned.
std::int32_t ReadSavedInt(const char* key, std::int32_t fallback);
// The same without writing anything: nothing when the key is absent or holds a string.
std::optional<std::int32_t> PeekSavedInt(const char* key);
