/*
 * Reads saved integers in two layers: PeekSavedInt looks without writing, and ReadSavedInt builds
 * on it to put a default in place.
 */
#include "game/common/saved_int.h"

#include <string>

#include "platform/core/log.h"
#include "platform/storage/preferences.h"

std::optional<std::int32_t> PeekSavedInt(const char* key) {
    const auto& prefs = platform::Preferences::Instance();
    const auto value = prefs.FindInt(key);
    // A plainly absent key stays silent; only one that exists without an integer is worth a
    // warning.
    if (!value && prefs.HasKey(key))
        platform::LogWarning("SAVES: " + prefs.FilePath() + ": \"" + key +
                             "\" holds a string, not an integer; its default is used");
    return value;
}

std::int32_t ReadSavedInt(const char* key, std::int32_t fallback) {
    if (const auto value = PeekSavedInt(key)) return *value;
    platform::Preferences::Instance().SetInt(key, fallback);
    return fallback;
}
