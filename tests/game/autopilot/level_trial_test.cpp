/*
 * Plays a generated level to its end with PlayLevel and checks both the result and what the run
 * leaves behind. The tests share one tier of still pieces and vary the profile and the seed.
 * Preferences, settings and the level table are process-wide, so one test fills them with its own
 * values first and compares them after the trial, and the teardown clears the settings and the
 * table.
 */
#include "game/autopilot/level_trial.h"

#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "game/levelgen/levels.h"
#include "platform/core/settings.h"
#include "platform/storage/preferences.h"
#include "support/tiers.h"

namespace {

class LevelTrialTest : public testing_support::GameSceneTest {
protected:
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
        const LevelTrial trial = PlayLevel(tier, profile, 7);
        EXPECT_TRUE(trial.finished) << profile;
        EXPECT_EQ(trial.deaths, 0) << profile;
        // 30 steps of 3 units or more fall past in a couple of seconds at the speed cap.
        EXPECT_GT(trial.seconds, 1) << profile;
        // Over 90 units of fall, the two bounds allow average speeds between 3 and 90 units per
        // second, so only a stalled or skipped run falls outside.
        EXPECT_LT(trial.seconds, 30) << profile;
    }
}

TEST_F(LevelTrialTest, TheSameSeedPlaysTheSameRun) {
    const LevelTrial a = PlayLevel(tier, "hard", 11);
    const LevelTrial b = PlayLevel(tier, "hard", 11);
    EXPECT_EQ(a.finished, b.finished);
    EXPECT_EQ(a.deaths, b.deaths);
    EXPECT_DOUBLE_EQ(a.seconds, b.seconds);
}

TEST_F(LevelTrialTest, PutsBackWhatItBorrowed) {
    // Each store gets a value the trial would have reason to replace: the level, the skin, the
    // policy and the tier table.
    auto& prefs = platform::Preferences::Instance();
    prefs.SetInt("currentLevel", 17);
    prefs.SetString("skin", "red");
    ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "offline"));
    // A copy with its own level range, 1 to 40, so the table found afterwards can be told from one
    // the trial put in.
    LevelTierDataSet shipped = tier;
    shipped.levelRangeFirst = 1;
    shipped.levelRangeLast = 40;
    Levels::UseTable({shipped});

    (void)PlayLevel(tier, "medium", 3);

    EXPECT_EQ(prefs.GetInt("currentLevel"), 17);
    EXPECT_EQ(prefs.GetString("skin"), "red");
    EXPECT_FALSE(prefs.HasKey("highScore")) << "the trial's own keys stay in the trial";
    EXPECT_EQ(platform::Settings::Instance().GetString("tuning.policy"), "offline");
    ASSERT_TRUE(Levels::tiers);
    ASSERT_EQ(Levels::tiers->size(), 1u);
    EXPECT_EQ((*Levels::tiers)[0].levelRangeLast, 40);
    EXPECT_EQ((*Levels::tiers)[0].levelSteps, tier.levelSteps) << "the trial scaled its own copy";
}

TEST_F(LevelTrialTest, AnUnknownProfileFinishesNothing) {
    // No policy is set here beforehand, so the last check shows that the refused name did not
    // stick.
    const LevelTrial trial = PlayLevel(tier, "brutal", 1);
    EXPECT_FALSE(trial.finished);
    EXPECT_EQ(platform::Settings::Instance().GetString("tuning.policy"), "random");
}

}  // namespace
