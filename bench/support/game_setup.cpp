/*
 * Puts the process into the state a game benchmark measures from and picks the level it plays.
 * PrepareHeadlessGame comes before the rest. StartFresh empties Levels::tiers, the table behind
 * both tier lookups, so a tier's numbers have to be taken before that reset.
 */
#include "support/game_setup.h"

#include <algorithm>
#include <cstdlib>

#include "content/register_content.h"
#include "game/levelgen/levels.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace bench {

void PrepareHeadlessGame() {
    // SDL reads these when its subsystems start, so they are set first; the 1 replaces a value
    // already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SetLogToStderr(false);
    platform::Resources::SetAssetsRoot(PLUMMET_SOURCE_DIR "/Assets");
    platform::Screen::Configure(540, 960);
    content::RegisterContent();
}

void StartFresh(std::uint64_t seed) {
    platform::Preferences::Instance().Reset();
    platform::Services::Reset();
    platform::Input::Instance().Reset();
    Levels::tiers.reset();
    platform::Random::Seed(seed);
}

const std::vector<LevelTierDataSet>& ShippedTiers() {
    Levels::GenerateLevelTiers();
    return *Levels::tiers;
}

const LevelTierDataSet& LongestShippedTier() {
    const std::vector<LevelTierDataSet>& tiers = ShippedTiers();
    return *std::max_element(tiers.begin(), tiers.end(),
                             [](const auto& a, const auto& b) { return a.levelSteps < b.levelSteps; });
}

std::int32_t FirstLevelOf(const LevelTierDataSet& tier) {
    // Range 1 stands for levels 1 and 2, so a tier whose range starts at 21 begins at level 41.
    return 2 * tier.levelRangeFirst - 1;
}

}  // namespace bench
