// The level the designer's controls stand for, planned as the game would plan it: the tier scaled by one of
// the difficulty profiles (or left as it is), then laid out by the game's own planner from a seed of its own.
// LevelGeneration draws from the same seed when one is given to it, so a play of the tier shows this layout.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/levelgen/difficulty_profile.h"
#include "game/levelgen/level_plan.h"
#include "game/levelgen/level_tier_data_set.h"

// The profiles the designer offers: the tier as the file holds it, and the game's three.
enum class PreviewProfile { None = 0, Easy = 1, Medium = 2, Hard = 3 };
inline constexpr std::array<std::string_view, 4> kPreviewProfileNames = {"none", "easy", "medium", "hard"};

[[nodiscard]] std::string_view ProfileName(PreviewProfile profile);
[[nodiscard]] std::optional<PreviewProfile> ProfileNamed(std::string_view name);
// The multipliers of a profile; none multiplies every scaler by 1.
[[nodiscard]] DifficultyProfile ProfileScalers(PreviewProfile profile);

// The tier as a play under the profile sees it.
[[nodiscard]] LevelTierDataSet ScaledTier(const LevelTierDataSet& tier, PreviewProfile profile);

// The layout of the scaled tier drawn from the seed, in a view of half width halfWidth.
[[nodiscard]] LevelPlan PlanPreview(const LevelTierDataSet& tier, PreviewProfile profile, std::uint64_t seed,
                                    float halfWidth, const PieceSizes& sizes);
