// The tiers the tests build, each named for what it holds, and their level files. A default record weights
// only "no brick", so each builder starts from one and sets just what its pieces need.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/levelgen/level_tier_data_set.h"

namespace testing_support {

// No pieces at all: `steps` steps one unit apart, for the tier numbers first..last.
inline LevelTierDataSet RangeTier(std::int32_t first, std::int32_t last, std::int32_t steps) {
    LevelTierDataSet tier;
    tier.levelRangeFirst = first;
    tier.levelRangeLast = last;
    tier.levelSteps = steps;
    return tier;
}

// Every weight 1: any kind of piece may be drawn on any step.
inline LevelTierDataSet EveryPieceTier(std::int32_t steps, float stepSize) {
    LevelTierDataSet tier;
    tier.levelSteps = steps;
    tier.levelStepSize = stepSize;
    tier.brickNo = tier.brickStandard = tier.brickBreakable = tier.brickHorizontallyScrolling =
        tier.brickGhost = tier.brickBomb = tier.brickHinge = 1;
    tier.enemySpike = tier.enemySpikeNo = 1;
    tier.enemySideNo = tier.enemySideCannonStraight = tier.enemySideCannon45 = tier.enemySideCannonBoth = 1;
    tier.powerupNo = tier.powerupFire = 1;
    return tier;
}

// Standard bricks on about four steps in five and nothing that kills: every run can reach the finish line.
inline LevelTierDataSet HarmlessTier(std::int32_t steps, float stepSize) {
    LevelTierDataSet tier;
    tier.levelSteps = steps;
    tier.levelStepSize = stepSize;
    tier.brickNo = 1;
    tier.brickStandard = 4;
    tier.enemySideNo = 1;
    tier.powerupNo = 1;
    return tier;
}

// The harmless bricks, some breakable, topped now and then with spikes or fire power-ups, and no cannons:
// nothing moves, and nothing ends a run for a ball that never touches a brick.
inline LevelTierDataSet StillPiecesTier(std::int32_t steps, float stepSize) {
    LevelTierDataSet tier = HarmlessTier(steps, stepSize);
    tier.brickBreakable = 1;
    tier.enemySpike = 3;
    tier.enemySpikeNo = 7;
    tier.powerupNo = 9;
    tier.powerupFire = 1;
    return tier;
}

// Every member a value of its own and none its default, so a round trip that drops or swaps a member shows:
// 50 steps of 3 for the tier numbers 5 and 6 (levels5_6.json), and weights a designer control shows as they
// are (inside 0..10, as the steps are inside 0..400).
inline LevelTierDataSet DistinctTier() {
    LevelTierDataSet tier;
    tier.levelSteps = 50;
    tier.levelStepSize = 3;
    tier.levelRangeFirst = 5;
    tier.levelRangeLast = 6;
    tier.brickNo = 0.55f;
    tier.brickStandard = 4.5f;
    tier.brickBreakable = 1.5f;
    tier.brickHorizontallyScrolling = 1;
    tier.brickGhost = 2;
    tier.brickBomb = 2.5f;
    tier.brickHinge = 3.5f;
    tier.enemySpike = 1.2f;
    tier.enemySpikeNo = 8.8f;
    tier.enemySideNo = 0.94f;
    tier.enemySideCannonStraight = 0.06f;
    tier.enemySideCannon45 = 0.7f;
    tier.enemySideCannonBoth = 0.8f;
    tier.powerupNo = 9.5f;
    tier.powerupFire = 0.1f;
    return tier;
}

// Writes the tier's level file text to file.
inline void WriteTierFile(const std::filesystem::path& file, const LevelTierDataSet& tier) {
    std::ofstream(file) << ToLevelFileText(tier);
}

// Writes the tier into folder under the name a save gives it.
inline void WriteTierFileIn(const std::filesystem::path& folder, const LevelTierDataSet& tier) {
    WriteTierFile(folder / LevelFileName(tier), tier);
}

}  // namespace testing_support
