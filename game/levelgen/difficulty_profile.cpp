/*
 * Holds the three built-in profiles and applies one to a tier record. ReadDifficultyAnswer turns
 * the service's text into a choice, the caller maps that choice to a profile, and ScaleTier looks
 * each multiplier up by its key.
 */
#include "game/levelgen/difficulty_profile.h"

#include <cassert>

#include "platform/core/math.h"

namespace {

DifficultyProfile MakeProfile(float steps, float stepSize, float spike, float cannon, float bomb,
                              float powerup, float noBrick) {
    return {
        {std::string(kLevelStepsScaler), steps},  {std::string(kLevelStepSizeScaler), stepSize},
        {std::string(kSpikeChanceScaler), spike}, {std::string(kCannonChanceScaler), cannon},
        {std::string(kBombChanceScaler), bomb},   {std::string(kPowerupChanceScaler), powerup},
        {std::string(kNoBrickChance), noBrick},
    };
}

}  // namespace

float Scaler(const DifficultyProfile& profile, std::string_view key) {
    for (const auto& [name, value] : profile)
        if (name == key) return value;
    // Debug builds stop here; with asserts off, a missing key multiplies by 1 and leaves the value
    // as it was.
    assert(false && "difficulty profile without a scaler key");
    return 1.0f;
}

DifficultyProfile EasyProfile() {
    return MakeProfile(0.55f, 1.0f, 0.6f, 0.6f, 0.6f, 0.9f, 1.0f);
}
DifficultyProfile MediumProfile() {
    return MakeProfile(0.65f, 1.1f, 0.65f, 0.65f, 0.65f, 0.8f, 1.0f);
}
DifficultyProfile HardProfile() {
    return MakeProfile(0.85f, 1.4f, 1.1f, 1.1f, 1.1f, 0.5f, 1.05f);
}

// Calls compound: a spike weight of 10 becomes 11 on hard, and a second call would make it 12.1.
// The caller must therefore restore the file's values first, as BuildLevel does.
void ScaleTier(LevelTierDataSet& tier, const DifficultyProfile& profile) {
    tier.levelStepSize *= Scaler(profile, kLevelStepSizeScaler);
    const float steps = static_cast<float>(tier.levelSteps) * Scaler(profile, kLevelStepsScaler);
    // Thirty steps on easy give 16.5, and the tie goes to the even 16.
    tier.levelSteps = platform::RoundToInt(steps);
    tier.enemySpike *= Scaler(profile, kSpikeChanceScaler);
    const float cannon = Scaler(profile, kCannonChanceScaler);
    tier.enemySideCannon45 *= cannon;
    tier.enemySideCannonStraight *= cannon;
    tier.enemySideCannonBoth *= cannon;
    tier.brickNo *= Scaler(profile, kNoBrickChance);
    tier.brickBomb *= Scaler(profile, kBombChanceScaler);
    tier.powerupFire *= Scaler(profile, kPowerupChanceScaler);
}

DifficultyAnswer ReadDifficultyAnswer(const std::optional<std::string>& value) {
    if (value == kMediumName) return {Difficulty::Medium, true};
    if (value == kHardName) return {Difficulty::Hard, true};
    // An empty optional equals none of the names, so a missing answer ends here as easy with
    // reportUse false; an exact "easy" gets the same profile with true.
    return {Difficulty::Easy, value == kEasyName};
}
