/*
 * Pins the factors of the three difficulty profiles, the way ScaleTier applies them to a tier
 * record in place, and the reading of an answer text as a difficulty. A profile is an ordered list
 * of key and factor pairs, and one key may scale several fields. The step count is an integer, so
 * its product has to be rounded, and the tests fix that rounding exactly because it decides how
 * long a level is.
 */
#include "game/levelgen/difficulty_profile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/tiers.h"

namespace {

using testing_support::EveryPieceTier;

// The record is a local one and the other fields keep their defaults, so in-place scaling cannot
// carry over from one case to the next.
std::int32_t ScaledSteps(std::int32_t steps, const DifficultyProfile& profile) {
    LevelTierDataSet t;
    t.levelSteps = steps;
    ScaleTier(t, profile);
    return t.levelSteps;
}

}  // namespace

TEST(DifficultyProfile, ProfilesHoldTheSevenKeysInOrder) {
    const std::vector<std::string> keys = {
        "level_steps_scaler", "level_step_size_scaler", "spike_chance_scaler", "cannon_chance_scaler",
        "bomb_chance_scaler", "powerup_chance_scaler",  "no_brick_chance"};
    const std::vector<float> easy = {0.55f, 1.0f, 0.6f, 0.6f, 0.6f, 0.9f, 1.0f};
    const std::vector<float> medium = {0.65f, 1.1f, 0.65f, 0.65f, 0.65f, 0.8f, 1.0f};
    const std::vector<float> hard = {0.85f, 1.4f, 1.1f, 1.1f, 1.1f, 0.5f, 1.05f};
    const std::pair<DifficultyProfile, std::vector<float>> profiles[] = {
        {EasyProfile(), easy}, {MediumProfile(), medium}, {HardProfile(), hard}};
    for (const auto& [profile, values] : profiles) {
        // Sizes must match before the loop indexes both lists. Names and factors are then compared
        // by position, so a swapped pair fails even if its values are right.
        ASSERT_EQ(profile.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(profile[i].first, keys[i]);
            EXPECT_EQ(profile[i].second, values[i]) << keys[i];
        }
    }
}

TEST(DifficultyProfile, StepCountRoundsTheSinglePrecisionProductHalvesToEven) {
    struct Case {
        const char* name;
        DifficultyProfile profile;
        std::int32_t steps;
        std::int32_t expected;
    };
    // 10 * 0.85f is 8.5000002 in double but exactly 8.5 in single precision, which goes to the even 8;
    // 30 * 0.65f is 19.4999993 in double, 19.5 in single, so 20.
    const Case cases[] = {
        {"hard", HardProfile(), 20, 17},
        {"hard", HardProfile(), 10, 8},
        {"easy", EasyProfile(), 10, 6},
        {"easy", EasyProfile(), 30, 16},
        {"medium", MediumProfile(), 10, 6},
        {"medium", MediumProfile(), 30, 20},
        {"easy", EasyProfile(), 40, 22},
        {"easy", EasyProfile(), 1, 1},
        {"easy", EasyProfile(), 0, 0},
        {"medium", MediumProfile(), -10, -6},
        {"hard", HardProfile(), std::numeric_limits<std::int32_t>::max(), 1825361152},
    };
    // More ties: 10 x 0.55 = 5.5 goes up to 6, 30 x 0.55 = 16.5 goes down to 16, and -10 x 0.65 =
    // -6.5 goes to -6. The largest count becomes 2147483648 as a float, and its product with 0.85f
    // still fits the integer.
    for (const Case& c : cases)
        EXPECT_EQ(ScaledSteps(c.steps, c.profile), c.expected) << c.name << " x " << c.steps;
}

TEST(DifficultyProfile, ScalesTheNamedFieldsAndLeavesTheOthers) {
    LevelTierDataSet t = EveryPieceTier(20, 2);
    ScaleTier(t, HardProfile());

    // Built with the scaled step count, 20 x 0.85 = 17, and then changed only in the fields that a
    // key reaches. The weights start at 1, so the factor itself is what remains in them. Comparing
    // whole records also catches a factor applied to a field that has no key.
    LevelTierDataSet expected = EveryPieceTier(17, 2.0f * 1.4f);
    expected.enemySpike = 1.1f;
    // The single cannon key scales all three kinds of side cannon.
    expected.enemySideCannonStraight = expected.enemySideCannon45 = expected.enemySideCannonBoth = 1.1f;
    expected.brickNo = 1.05f;
    expected.brickBomb = 1.1f;
    expected.powerupFire = 0.5f;
    EXPECT_EQ(t, expected);
    EXPECT_FLOAT_EQ(t.levelStepSize, 2.8f);
}

// Easy has a factor of 1 for step size and missing bricks, so those come back exactly as they
// were. Medium turns a step of 2 into 2.2 while cutting 100 steps to 65.
TEST(DifficultyProfile, EasyKeepsStepSizeAndBricksAndMediumStretchesSteps) {
    LevelTierDataSet easy = EveryPieceTier(100, 3);
    ScaleTier(easy, EasyProfile());
    EXPECT_EQ(easy.levelStepSize, 3.0f);
    EXPECT_EQ(easy.brickNo, 1.0f);
    EXPECT_EQ(easy.levelSteps, 55);
    EXPECT_EQ(easy.powerupFire, 0.9f);

    LevelTierDataSet medium = EveryPieceTier(100, 2);
    ScaleTier(medium, MediumProfile());
    EXPECT_EQ(medium.levelStepSize, 2.2f);
    EXPECT_EQ(medium.levelSteps, 65);
    EXPECT_EQ(medium.enemySideCannon45, 0.65f);
}

// Matching is exact, with no trimming and no folding of case. Any other text, or none, also plays
// easy, so reportUse is what tells a real "easy" from the fallback.
TEST(DifficultyAnswer, PicksTheProfileAndReportsUseOnlyForExactNames) {
    struct Case {
        std::optional<std::string> value;
        Difficulty difficulty;
        bool reportUse;
    };
    const Case cases[] = {
        {"easy", Difficulty::Easy, true},        {"medium", Difficulty::Medium, true},
        {"hard", Difficulty::Hard, true},        {"Hard", Difficulty::Easy, false},
        {"HARD", Difficulty::Easy, false},       {"", Difficulty::Easy, false},
        {"hard ", Difficulty::Easy, false},      {"extreme", Difficulty::Easy, false},
        {std::nullopt, Difficulty::Easy, false},
    };
    for (const Case& c : cases) {
        const DifficultyAnswer answer = ReadDifficultyAnswer(c.value);
        EXPECT_EQ(answer.difficulty, c.difficulty) << c.value.value_or("<none>");
        EXPECT_EQ(answer.reportUse, c.reportUse) << c.value.value_or("<none>");
    }
}
