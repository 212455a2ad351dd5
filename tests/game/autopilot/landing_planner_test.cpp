#include "game/autopilot/landing_planner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kReaction = 2.0f / 60.0f;

Obstacle Box(float x0, float x1, float y, ObstacleKind kind = ObstacleKind::Brick,
             platform::Vec2 velocity = {}) {
    return {{{x0, y - 0.19f}, {x1, y + 0.19f}}, velocity, 0, kind};
}

// A ball at x 0, 2 units above the first row, falling at 10 units per second, free across [-2.5, 2.5].
LevelSnapshot Falling(std::vector<Obstacle> obstacles, float x = 0) {
    LevelSnapshot s;
    s.ball = {x, 0};
    s.ballVelocity = {0, -10};
    s.ballHalfSize = 0.225f;
    s.obstacles = std::move(obstacles);
    return s;
}

bool Within(float x, float lo, float hi) {
    return x >= lo && x <= hi;
}

struct Case {
    std::string name;
    LevelSnapshot snapshot;
    float lo, hi;  // where the ball's centre should be steered
    bool clear;    // a way past with nothing touched
};

TEST(LandingPlanner, SteersPastWhatLiesAhead) {
    const float r = 0.225f;
    const std::vector<Case> cases = {
        {"nothing ahead: the ball stays", Falling({}, 0.7f), 0.69f, 0.71f, true},
        {"a brick under the ball: off its nearer end", Falling({Box(-1.5f, 0.75f, -2)}, 0.5f), 0.75f + r,
         2.5f, true},
        {"a spiked brick filling the right: the gap on the left",
         Falling({Box(-0.5f, 2.5f, -2), Box(-0.2f, 0.2f, -1.6f, ObstacleKind::Hazard)}), -2.5f, -0.5f - r,
         true},
        {"a gap only under a hazard: a landing on the brick beside it, away from the hazard",
         Falling({Box(-2.5f, 1.0f, -2), Box(1.0f, 2.5f, -2, ObstacleKind::Hazard)}, 2.0f), -2.5f, 1.0f - r,
         false},
        {"a bomb or a plain brick to land on: the plain brick",
         Falling({Box(-2.5f, 0, -2, ObstacleKind::Bomb), Box(0, 2.5f, -2)}, -1.0f), 0.0f + r, 2.5f, false},
        // By the time the ball is level with it the brick has slid 2.5 units right, over x 1.5 to 3.7.
        {"a brick sliding under the ball: to where the brick has left",
         Falling({Box(-1.0f, 0.5f, -2, ObstacleKind::Brick, {20, 0})}, 1.5f), -2.5f, 1.5f - r, true},
        {"a row out of sight below the horizon does not move the ball",
         Falling({Box(-2.5f, 2.5f, -60, ObstacleKind::Hazard)}, 0.3f), 0.29f, 0.31f, true},
    };
    for (const Case& c : cases) {
        const LandingChoice choice = PlanLanding(c.snapshot, kReaction);
        EXPECT_TRUE(Within(choice.x, c.lo, c.hi)) << c.name << ": x " << choice.x;
        EXPECT_EQ(choice.risk == 0, c.clear) << c.name << ": risk " << choice.risk;
        EXPECT_TRUE(Within(choice.x, c.snapshot.minX, c.snapshot.maxX)) << c.name;
    }
}

TEST(LandingPlanner, TheFirstRowWinsOverALaterOne) {
    // Left is clear of the first row but blocked by a hazard row below; right is blocked by the first row.
    // The ball can be steered again between the two rows, so it goes left now.
    LevelSnapshot s = Falling({Box(0, 2.5f, -2), Box(-2.5f, 0, -8, ObstacleKind::Hazard)}, 0.5f);
    const LandingChoice choice = PlanLanding(s, kReaction);
    EXPECT_LT(choice.x, -0.225f);
}

TEST(LandingPlanner, StaysInsideTheViewWhenNothingIsFree) {
    LevelSnapshot s = Falling({Box(-3, 3, -2, ObstacleKind::Hazard)});
    s.minX = -1;
    s.maxX = 1.5f;
    const LandingChoice choice = PlanLanding(s, kReaction);
    EXPECT_TRUE(Within(choice.x, -1, 1.5f)) << choice.x;
    EXPECT_GT(choice.risk, 0);
}

TEST(LandingPlanner, ABallRestingOnItsPadStepsOff) {
    // At rest on a brick top: the brick is level with it now, so only an x beyond its ends is clear.
    LevelSnapshot s;
    s.ball = {0, 0.91f};
    s.ballVelocity = {0, 0};
    s.obstacles = {Box(-0.75f, 0.75f, 0.5f)};
    const LandingChoice choice = PlanLanding(s, kReaction);
    EXPECT_GT(std::abs(choice.x), 0.75f + s.ballHalfSize);
    EXPECT_EQ(choice.risk, 0);
}

}  // namespace
