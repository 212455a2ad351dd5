/*
 * Judges by saved values alone and writes none: level 2 with 10 stars is due, level 2 with 9 is
 * not, and an absent count never qualifies.
 */
#include "game/frontend/shop_tutorial.h"

#include "game/flow/saved_keys.h"
#include "platform/storage/preferences.h"

namespace shop_tutorial {

bool Due() {
    const auto& prefs = platform::Preferences::Instance();
    const auto atLeast = [&](const char* key, int threshold) {
        return prefs.HasKey(key) && prefs.GetInt(key) >= threshold;
    };
    return !prefs.HasKey(saved_keys::kTutorialPerformed) && atLeast(saved_keys::kCurrentLevel, kFromLevel) &&
           atLeast(saved_keys::kNumStars, kStars);
}

}  // namespace shop_tutorial
