#include "game/frontend/shop_tutorial.h"

#include "game/common/saved_int.h"
#include "game/common/saved_keys.h"
#include "platform/storage/preferences.h"

namespace shop_tutorial {

bool Due() {
    const auto atLeast = [](const char* key, int threshold) {
        const auto saved = PeekSavedInt(key);
        return saved && *saved >= threshold;
    };
    return !platform::Preferences::Instance().HasKey(saved_keys::kTutorialPerformed) &&
           atLeast(saved_keys::kCurrentLevel, kFromLevel) && atLeast(saved_keys::kNumStars, kStars);
}

}  // namespace shop_tutorial
