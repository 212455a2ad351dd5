/*
 * Plays whole levels through PlayLevel, built from hand-made tier records, and judges each run by
 * the LevelOutcome it returns. A run is fixed by its tier, profile, seed and skill, so the tests
 * can demand identical repeats and compare skills over the same set of runs. The preferences, the
 * settings and Levels::tiers are shared by the whole process, so one test fills them beforehand
 * and checks that a trial leaves them as they were.
 */
#include "game/autopilot/level_trial.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/scenes/game_scene_fixture.h"
#include "game/levelgen/levels.h"
#include "platform/core/settings.h"
#include "platform/storage/preferences.h"
#include "support/tiers.h"

namespace {

class LevelTrialTest : public testing_support::GameSceneTest {
protected:
    // The scene goes first, then the shared settings and tier table, so the next test starts
    // without this one's values.
    void TearDown() override {
        GameSceneTest::TearDown();
        platform::Settings::Instance().Reset();
        Levels::tiers.reset();
    }

    // Spiked bricks and no cannons: nothing that can end a run for a ball that never touches a brick.
    LevelTierDataSet tier = testing_support::StillPiecesTier(30, 3);
};

TEST_F(LevelTrialTest, FinishesATierOfSpikedBricksUnderEveryProfile) {
    for (const char* profile : {"easy", "medium", "hard"}) {
        const LevelOutcome trial = PlayLevel(tier, profile, 7);
        EXPECT_TRUE(trial.finished) << profile;
        EXPECT_EQ(trial.deaths, 0) << profile;
        // 30 steps of 3 units or more fall past in a couple of seconds at the speed cap.
        EXPECT_GT(trial.seconds, 1) << profile;
        // Thirty steps of 3 units make 90, so even this limit asks for an average fall of 3 units
        // per second.
        EXPECT_LT(trial.seconds, 30) << profile;
    }
}

TEST_F(LevelTrialTest, TheSameSeedPlaysTheSameRunAtEverySkill) {
    const LevelTierDataSet everything = testing_support::EveryPieceTier(40, 2);
    for (const Skill skill : kSkills) {
        const LevelOutcome a = PlayLevel(everything, "hard", 11, 3, skill);
        const LevelOutcome b = PlayLevel(everything, "hard", 11, 3, skill);
        EXPECT_EQ(a.finished, b.finished) << SkillName(skill);
        EXPECT_EQ(a.deaths, b.deaths) << SkillName(skill);
        EXPECT_EQ(a.deathsBy, b.deathsBy) << SkillName(skill);
        EXPECT_DOUBLE_EQ(a.seconds, b.seconds) << SkillName(skill);
    }
}

// Every kind of piece, on a fixed set of tiers and seeds: the better the skill, the fewer deaths a try and
// the more runs finished.
TEST_F(LevelTrialTest, TheSkillsPlayInTheirOrder) {
    const std::vector<LevelTierDataSet> tiers = {testing_support::EveryPieceTier(40, 2),
                                                 testing_support::EveryPieceTier(60, 1.5f)};
    // Slots are filled by the skill's enum value but compared below by position in kSkills, so the
    // two orders must agree. Each slot gathers 2 tiers times 40 seeds, 80 runs, which makes the
    // raw counts comparable.
    std::array<OutcomeTally, kSkills.size()> tally{};
    for (const Skill skill : kSkills)
        for (const LevelTierDataSet& t : tiers)
            for (std::uint64_t seed = 1; seed <= 40; ++seed)
                tally[static_cast<std::size_t>(skill)].Add(PlayLevel(t, "hard", seed, 1, skill));
    // Each skill is held against the one before it, and a tie fails too.
    for (std::size_t i = 1; i < kSkills.size(); ++i) {
        const std::string names =
            std::string(SkillName(kSkills[i - 1])) + " and " + std::string(SkillName(kSkills[i]));
        EXPECT_GT(tally[i].finished, tally[i - 1].finished) << names;
        EXPECT_LT(tally[i].deaths, tally[i - 1].deaths) << names;
    }
    EXPECT_EQ(tally.back().deaths, 0) << "the perfect bot dodges every piece";
}

TEST_F(LevelTrialTest, PutsBackWhatItBorrowed) {
    auto& prefs = platform::Preferences::Instance();
    prefs.SetInt("currentLevel", 17);
    prefs.SetString("skin", "red");
    // Set gives back something that tests true on failure. "offline" differs from the "random"
    // seen when nothing is set, so a trial that merely reset the settings would be caught.
    ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "offline"));
    LevelTierDataSet shipped = tier;
    shipped.levelRangeFirst = 1;
    shipped.levelRangeLast = 40;
    Levels::UseTable({shipped});

    (void)PlayLevel(tier, "medium", 3);

    EXPECT_EQ(prefs.GetInt("currentLevel"), 17);
    EXPECT_EQ(prefs.GetString("skin"), "red");
    EXPECT_FALSE(prefs.HasKey("highScore")) << "the trial's own keys stay in the trial";
    EXPECT_EQ(platform::Settings::Instance().GetString("tuning.policy"), "offline");
    // Checked before the dereferences below, since the table is optional.
    ASSERT_TRUE(Levels::tiers);
    ASSERT_EQ(Levels::tiers->size(), 1u);
    EXPECT_EQ((*Levels::tiers)[0].levelRangeLast, 40);
    EXPECT_EQ((*Levels::tiers)[0].levelSteps, tier.levelSteps) << "the trial scaled its own copy";
}

TEST_F(LevelTrialTest, AnUnknownProfileFinishesNothing) {
    const LevelOutcome trial = PlayLevel(tier, "brutal", 1);
    EXPECT_FALSE(trial.finished);
    EXPECT_EQ(platform::Settings::Instance().GetString("tuning.policy"), "random");
}

}  // namespace
