/*
 * Decides from the saves alone whether the shop tutorial should be shown. Due joins the done flag,
 * the level and star thresholds and CanBuyRed, and writes nothing.
 */
#include "game/frontend/shop_tutorial.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/saved_int.h"
#include "game/common/saved_keys.h"
#include "game/frontend/skin_names.h"
#include "platform/storage/preferences.h"

namespace shop_tutorial {

bool Due() {
    // An absent value fails whatever the threshold. Level 2 with 10 stars passes; level 2 with 9
    // does not.
    const auto atLeast = [](const char* key, int threshold) {
        const auto saved = PeekSavedInt(key);
        return saved && *saved >= threshold;
    };
    return !platform::Preferences::Instance().HasKey(saved_keys::kTutorialPerformed) &&
           atLeast(saved_keys::kCurrentLevel, kFromLevel) && atLeast(saved_keys::kNumStars, kStars) &&
           CanBuyRed();
}

bool CanBuyRed() {
    const auto& prefs = platform::Preferences::Instance();
    if (prefs.HasKey(saved_keys::kSkin) && prefs.GetString(saved_keys::kSkin) == kSkinName) return false;
    if (!prefs.HasKey(saved_keys::kUnlockedSkins)) return true;
    // Whole names are compared, so a longer name that merely contains "red" does not count as
    // owning it.
    const std::vector<std::string> owned = SplitSkinNames(prefs.GetString(saved_keys::kUnlockedSkins));
    return std::find(owned.begin(), owned.end(), kSkinName) == owned.end();
}

}  // namespace shop_tutorial
