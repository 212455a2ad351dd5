// The start-up every game benchmark shares: SDL's dummy drivers, a quiet log, the source tree's assets, the
// default window size, and the game's art, sounds and scenes. Then the state each round starts from, so
// that what a round does never depends on what ran before it in the process.
#pragma once

#include <cstdint>
#include <vector>

#include "game/levelgen/level_tier_data_set.h"

namespace bench {

void PrepareHeadlessGame();

// The state a freshly started game plays from: nothing saved, fresh services, no finger down, the tier
// table read again from its files at its first lookup, and the shared random stream at the seed. A level
// played earlier in the process would otherwise leave its tier's record scaled by its difficulty.
void StartFresh(std::uint64_t seed);

// The tier table as the level files give it, read afresh (a level played before leaves its record scaled,
// which would change which tier is the largest). The records are the table's own, valid until the next
// fresh start.
const std::vector<LevelTierDataSet>& ShippedTiers();

// The first of the shipped tiers with the most steps, as its file gives it.
const LevelTierDataSet& LongestShippedTier();

// The first ordinary (odd) level of a tier: its range counts tiers, two levels each.
std::int32_t FirstLevelOf(const LevelTierDataSet& tier);

}  // namespace bench
