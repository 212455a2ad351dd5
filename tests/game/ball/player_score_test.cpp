#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ball_fixture.h"

namespace {

using ball_testing::BallScene;
using ball_testing::BallSetup;
using Texts = std::vector<std::string>;
namespace s = ball_states;

constexpr float kFalling = -5;  // units per second: falling, far from the invincibility threshold
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

class PlayerScoreTest : public BallScene {
protected:
    void StartOnLevel(std::int32_t level, BallSetup setup = {}) {
        platform::Preferences::Instance().SetInt("currentLevel", level);
        Start(setup);
        Enter(s::kNormalFalling);
    }
    // The middle of step k, for the step height of the setup.
    [[nodiscard]] static float StepY(float k, float stepSize = 1) { return -(k + 0.5f) * stepSize; }
    // One fixed step with the ball in step k, falling or at rest.
    void At(float k, bool falling = true, float stepSize = 1) {
        Place({0, StepY(k, stepSize)}, {0, falling ? kFalling : 0});
        Frame();
    }
    void StoppedOn(std::int32_t step) {
        player().lastStopStep = step;
        player().lastScoredStep = step;
    }
    // The popups made since the count given.
    [[nodiscard]] Texts PopupsSince(std::size_t count) const {
        const Texts all = PopupTexts();
        return Texts(all.begin() + static_cast<std::ptrdiff_t>(count), all.end());
    }
};

TEST_F(PlayerScoreTest, EachNewStepScoresLevelTimesRunTimesNewSteps) {
    StartOnLevel(3);
    StoppedOn(5);
    for (int k = 6; k <= 9; ++k) At(k);
    EXPECT_EQ(main().Score(), 3 + 6 + 9 + 12);
    const Texts popups = PopupTexts();
    ASSERT_EQ(popups.size(), 5u);
    EXPECT_EQ(Texts(popups.begin(), popups.begin() + 4), (Texts{"+3", "+6", "+9", "+12"}));
    const Texts goodRow{"Good", "Nice", "Well Done!", "Good Job"};
    EXPECT_NE(std::find(goodRow.begin(), goodRow.end(), popups[4]), goodRow.end()) << popups[4];
    EXPECT_EQ(player().lastScoredStep, 9);
}

TEST_F(PlayerScoreTest, TwoStepsPassedInOneFixedStepCountTwiceAndMaySkipThePraise) {
    StartOnLevel(3);
    StoppedOn(5);
    At(6);
    At(7);
    At(9);  // run 4, two new steps
    Texts popups = PopupTexts();
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_EQ(Texts(popups.begin(), popups.begin() + 3), (Texts{"+3", "+6", "+24"}));
    EXPECT_EQ(main().Score(), 3 + 6 + 24);

    StoppedOn(20);
    At(21);
    At(22);
    At(23);
    At(25);  // from run 3 to run 5: the four-step praise never comes
    popups = PopupsSince(4);
    EXPECT_EQ(popups, (Texts{"+3", "+6", "+9", "+30"}));
}

TEST_F(PlayerScoreTest, LandingStartsTheRunAgainAndScoredStepsEarnNothingTwice) {
    StartOnLevel(2);
    StoppedOn(5);
    At(6);
    At(7);
    At(7, false);  // landed on step 7
    At(8);
    EXPECT_EQ(PopupTexts(), (Texts{"+2", "+4", "+2"}));
    // Back up (a bounce or a revival higher up): the steps down to 8 are scored already.
    At(4, false);
    for (int k = 5; k <= 8; ++k) At(k);
    EXPECT_EQ(main().Score(), 8);
    At(9);
    EXPECT_EQ(PopupTexts().back(), "+10");  // run 5 from the stop on step 4, one new step
}

TEST_F(PlayerScoreTest, StepHeightComesFromTheTierRecord) {
    StartOnLevel(1, {.levelStepSize = 2.5f});
    At(0, false, 2.5f);
    At(1, true, 2.5f);
    At(3, true, 2.5f);
    EXPECT_EQ(PopupTexts(), (Texts{"+1", "+6"}));
}

TEST_F(PlayerScoreTest, PraiseDependsOnTheExactRun) {
    struct Case {
        std::int64_t run;
        Texts texts;  // empty: no praise popup
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {3, {}, false, false},
        {4, {"Good", "Nice", "Well Done!", "Good Job"}, false, false},
        {5, {}, false, false},
        {8, {"Great!", "Wow!", "Awesome!", "Excellent!"}, false, false},
        {15, {"AMAZING!", "UNBELIEVABLE!", "INCREDIBLE!", "OUTSTANDING!"}, true, false},
        {16, {}, false, false},
        {24, {"AAGGGHHHH!", "!!!!!!!", "OUT THE STRATSOSPHERE"}, true, true},
    };
    StartOnLevel(1, {.levelSteps = 100});
    std::int32_t base = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        base += 40;
        player().lastStopStep = base;
        player().lastScoredStep = base + static_cast<std::int32_t>(c.run) - 1;
        const std::size_t before = Popups().size();
        At(static_cast<float>(base + c.run));
        const Texts made = PopupsSince(before);
        ASSERT_EQ(made.size(), c.texts.empty() ? 1u : 2u);
        EXPECT_EQ(made[0], "+" + std::to_string(c.run));
        if (c.texts.empty()) continue;
        EXPECT_NE(std::find(c.texts.begin(), c.texts.end(), made[1]), c.texts.end()) << made[1];
        const platform::Label& praise = *Popups().back();
        EXPECT_EQ(praise.bold, c.bold);
        EXPECT_EQ(praise.italic, c.italic);
    }
}

TEST_F(PlayerScoreTest, WholeLevelWithoutStoppingIsPerfect) {
    StartOnLevel(1, {.levelSteps = 4});
    for (int k = 1; k <= 4; ++k) At(k);
    const std::vector<platform::Label*> popups = Popups();
    ASSERT_EQ(popups.size(), 6u);  // four scores, the four-step praise and "PERFECT"
    const platform::Label& perfect = *popups.back();
    EXPECT_EQ(perfect.text, "PERFECT");
    EXPECT_TRUE(perfect.bold);
    EXPECT_TRUE(perfect.italic);
    EXPECT_EQ(perfect.color, (platform::Color{1, 0, 0, 1}));
    EXPECT_NE(popups[4]->text, "PERFECT");
}

TEST_F(PlayerScoreTest, PointsAndScoreStopAtTheLargestIntInsteadOfWrapping) {
    StartOnLevel(kMaxInt);
    StoppedOn(1);
    At(2);
    EXPECT_EQ(PopupTexts().back(), "+2147483647");
    EXPECT_EQ(main().Score(), kMaxInt);
    At(3);
    EXPECT_EQ(main().Score(), kMaxInt);
    // A ball far below anything a level holds: the step index saturates too.
    Place({0, -3e9f}, {0, kFalling});
    Frame();
    EXPECT_EQ(player().lastScoredStep, kMaxInt);
    EXPECT_EQ(main().Score(), kMaxInt);
}

}  // namespace
