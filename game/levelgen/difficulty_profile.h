// Difficulty profiles: seven multipliers that shape a tier to the player. The tuning service picks one of the
// three built-in profiles at every start of the gameplay scene by answering the question "HowHard" with the
// name of an alternative; the same maps go to the service as the alternatives' attributes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/levelgen/level_tier_data_set.h"

inline constexpr std::string_view kLevelStepsScaler = "level_steps_scaler";
inline constexpr std::string_view kLevelStepSizeScaler = "level_step_size_scaler";
inline constexpr std::string_view kSpikeChanceScaler = "spike_chance_scaler";
inline constexpr std::string_view kCannonChanceScaler = "cannon_chance_scaler";
inline constexpr std::string_view kBombChanceScaler = "bomb_chance_scaler";
inline constexpr std::string_view kPowerupChanceScaler = "powerup_chance_scaler";
inline constexpr std::string_view kNoBrickChance = "no_brick_chance";

// A map from scaler key to multiplier, in insertion order.
using DifficultyProfile = std::vector<std::pair<std::string, float>>;

// The multiplier under key; every built-in profile holds all seven keys, so a missing one is a programming
// error.
float Scaler(const DifficultyProfile& profile, std::string_view key);

DifficultyProfile EasyProfile();
DifficultyProfile MediumProfile();
DifficultyProfile HardProfile();

// Multiplies the tier in place, single precision throughout: the step size, the step count (to the nearest
// integer, halves to even, saturating), the spike weight, the three cannon weights, the no-brick weight, the
// bomb weight and the fire power-up weight. The other weights stay as they are.
void ScaleTier(LevelTierDataSet& tier, const DifficultyProfile& profile);

enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

// The names of the alternatives of "HowHard", in the order they are offered.
inline constexpr std::string_view kDifficultyQuestion = "HowHard";
inline constexpr std::string_view kEasyName = "easy";
inline constexpr std::string_view kMediumName = "medium";
inline constexpr std::string_view kHardName = "hard";

struct DifficultyAnswer {
    Difficulty difficulty;
    bool reportUse;  // tell the service its answer was applied
};

// Reads the service's answer: "medium" and "hard" choose their profile, anything else (no value, a name in
// another case, an unknown name) plays easy; use is reported only for one of the three exact names.
DifficultyAnswer ReadDifficultyAnswer(const std::optional<std::string>& value);
