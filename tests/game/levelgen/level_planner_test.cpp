/*
 * Runs PlanLevel on hand-made tiers and checks the returned plan: which pieces stand on which
 * step, where they sit, and where the finish line lies. Some tests seed the shared
 * platform::Random and assert rules or counts that hold whatever it draws. Others pass a
 * ScriptedDraw, whose fractions are used up one per draw, so a script has to follow the planner's
 * draw order exactly. Step numbers are recovered from y through StepOf, and the table from Sizes
 * supplies the expected margins and resting heights.
 */
#include "game/levelgen/level_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/levelgen/difficulty_profile.h"
#include "platform/core/random.h"
#include "scripted_draw.h"
#include "support/tiers.h"

namespace {

using testing_support::EveryPieceTier;

// Half the view width: the edges lie at x = -5 and x = 5, which is where cannons are expected.
constexpr float kW = 5.0f;

PieceSizes Sizes() {
    PieceSizes s;
    for (Piece brick : {Piece::Brick, Piece::BrickBreakable, Piece::BrickHorizontalScrolling,
                        Piece::BrickGhost, Piece::BrickBomb, Piece::BrickHinge})
        s.collider[static_cast<std::size_t>(brick)] = {2.0f, 0.5f};
    // Has to follow the loop, which first gives the hinge the common 2 x 0.5. Its own width shows
    // that the margin depends on the piece: 5 - 1.5 = 3.5 here, against 5 - 1 = 4 for the other
    // bricks.
    s.collider[static_cast<std::size_t>(Piece::BrickHinge)] = {3.0f, 0.25f};
    s.collider[static_cast<std::size_t>(Piece::Spike)] = {0.5f, 0.4f};
    s.collider[static_cast<std::size_t>(Piece::PowerupFire)] = {0.5f, 0.6f};
    s.finishLineSprite = {4.0f, 1.0f};
    return s;
}

// Holds only while the brick enumerators come first in Piece and BrickHinge is the last of them.
bool IsBrick(Piece p) {
    return static_cast<int>(p) <= static_cast<int>(Piece::BrickHinge);
}
bool IsCannon(Piece p) {
    return p == Piece::CannonStraight || p == Piece::Cannon45 || p == Piece::CannonBoth;
}
bool IsTopper(Piece p) {
    return p == Piece::Spike || p == Piece::PowerupFire;
}

// Inverts y = -(step * stepSize). Rounding to the nearest integer absorbs float error in the
// division, where truncation could turn 16.9999 into step 16.
int StepOf(float y, float stepSize) {
    return static_cast<int>(std::lround(-y / stepSize));
}

}  // namespace

TEST(LevelPlanner, LayoutRulesHoldForAnyDraws) {
    const PieceSizes sizes = Sizes();
    std::map<Piece, int> toppers;
    int cannonsBesideBricks = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        platform::Random::Seed(seed);
        const LevelTierDataSet tier = EveryPieceTier(40, 2);
        const LevelPlan plan = PlanLevel(tier, kW, sizes);
        // Filled in a pass of its own, because the checks below need the final count for a step
        // whatever order the pieces are listed in.
        std::map<int, int> bricksOnStep;
        for (const Placement& p : plan.pieces)
            if (IsBrick(p.piece)) ++bricksOnStep[StepOf(p.position.y, tier.levelStepSize)];
        for (const Placement& p : plan.pieces) {
            const int step = StepOf(p.position.y, tier.levelStepSize);
            if (IsBrick(p.piece)) {
                ASSERT_GE(step, 2);
                ASSERT_LE(step, 40);
                EXPECT_EQ(p.position.y, -(static_cast<float>(step) * tier.levelStepSize));
                const float m = kW - 0.5f * sizes.collider[static_cast<std::size_t>(p.piece)].x;
                EXPECT_LE(std::abs(p.position.x), m);
                EXPECT_FALSE(p.parent);
                EXPECT_EQ(bricksOnStep[step], 1);
            } else if (IsTopper(p.piece)) {
                ++toppers[p.piece];
                // A fatal assertion, since the next line dereferences parent and uses it as an
                // index into plan.pieces.
                ASSERT_TRUE(p.parent);
                const Placement& brick = plan.pieces[*p.parent];
                ASSERT_TRUE(IsBrick(brick.piece));
                EXPECT_GE(StepOf(brick.position.y, tier.levelStepSize), 7);
                EXPECT_EQ(p.position.x, brick.position.x);
                // Half of each height, so the topper's underside meets the brick's top. A spike on
                // a plain brick rests 0.2 + 0.25 = 0.45 above the brick's centre, and on a hinge
                // 0.2 + 0.125 = 0.325.
                const float rest = 0.5f * sizes.collider[static_cast<std::size_t>(p.piece)].y +
                                   0.5f * sizes.collider[static_cast<std::size_t>(brick.piece)].y;
                EXPECT_FLOAT_EQ(p.position.y, brick.position.y + rest);
            } else {
                ASSERT_TRUE(IsCannon(p.piece));
                ASSERT_TRUE(p.edge);
                EXPECT_GE(step, 2);
                // Before step 7 a brick and a cannon exclude each other; from step 7 on they may
                // share a step. Looking up a step without bricks in the map yields 0.
                if (step < 7) {
                    EXPECT_EQ(bricksOnStep[step], 0) << "cannon beside an early brick, step " << step;
                } else {
                    cannonsBesideBricks += bricksOnStep[step];
                }
                EXPECT_EQ(p.position.x, *p.edge == Edge::Left ? -kW : kW);
            }
        }
    }
    // The rules above are not met by leaving things out.
    EXPECT_GT(toppers[Piece::Spike], 0);
    EXPECT_GT(toppers[Piece::PowerupFire], 0);
    EXPECT_GT(cannonsBesideBricks, 0);
}

// The x draw spans the view less half the hinge's width on each side, so fraction 0 gives -3.5 and
// fraction 1 gives 3.5. A single usable step and a single brick weight leave exactly one piece.
TEST(LevelPlanner, BricksTouchTheEdgesAtTheExtremesOfTheDraw) {
    LevelTierDataSet tier;
    tier.levelSteps = 2;
    tier.brickNo = 0;
    tier.brickHinge = 1;
    for (const auto& [t, x] : {std::pair{0.0f, -3.5f}, std::pair{1.0f, 3.5f}}) {
        // Brick pick (r = 1 picks the only brick), then its x.
        ScriptedDraw draw({1.0f, t});
        const LevelPlan plan = PlanLevel(tier, kW, Sizes(), draw.Source());
        ASSERT_EQ(plan.pieces.size(), 1u);
        EXPECT_EQ(plan.pieces[0].piece, Piece::BrickHinge);
        EXPECT_EQ(plan.pieces[0].position.x, x);
        // Call 0 is the brick pick, so call 1 is the x draw. Checking its bounds shows that the
        // margin goes into the range itself rather than being clamped on afterwards.
        EXPECT_EQ(draw.Calls()[1], std::make_pair(-3.5f, 3.5f));
    }
}

// With the "no" weights for bricks and spikes at 0, neither can be skipped, so the counts are
// fixed for this seed and follow from the step ranges alone. A spike on every eligible brick also
// leaves no room for a power-up.
TEST(LevelPlanner, SpikeEveryBrickFromStepSevenWhenNoSpikeWeighsNothing) {
    LevelTierDataSet tier = EveryPieceTier(20, 2);
    tier.brickNo = 0;
    tier.enemySpikeNo = 0;
    tier.enemySideNo = 1;
    tier.enemySideCannonStraight = tier.enemySideCannon45 = tier.enemySideCannonBoth = 0;
    platform::Random::Seed(3);
    const LevelPlan plan = PlanLevel(tier, kW, Sizes());
    int bricks = 0, spikes = 0;
    for (const Placement& p : plan.pieces) {
        bricks += IsBrick(p.piece) ? 1 : 0;
        spikes += p.piece == Piece::Spike ? 1 : 0;
        EXPECT_NE(p.piece, Piece::PowerupFire);
        EXPECT_FALSE(IsCannon(p.piece));
    }
    EXPECT_EQ(bricks, 19);  // steps 2..20
    EXPECT_EQ(spikes, 14);  // steps 7..20
}

TEST(LevelPlanner, PowerupOnlyWhenTheSpikeTestFails) {
    LevelTierDataSet tier;
    tier.levelSteps = 7;
    tier.brickNo = 0;
    tier.brickStandard = 1;
    tier.enemySpike = 1;
    tier.enemySpikeNo = 1;
    tier.powerupFire = 1;
    tier.powerupNo = 1;
    struct Case {
        float spikeDraw, powerupDraw;
        std::optional<Piece> topper;
    };
    // Each test has weights 1 and 1, so its draw is r = 2 * fraction and it holds up to and
    // including r = 1. For the power-up, 0.25 gives 0.5 and holds, while 0.75 gives 1.5 and fails.
    const Case cases[] = {
        {0.5f, 0.0f, Piece::Spike},          // r = 1 of 2: spike
        {0.75f, 0.25f, Piece::PowerupFire},  // spike fails, power-up holds
        {0.75f, 0.75f, std::nullopt},
    };
    for (const Case& c : cases) {
        // Steps 2..6: brick pick and x. Step 7: brick pick, x, spike, power-up, then the two sides.
        std::vector<float> script;
        // Steps before 7 take just two draws each: their bricks get no topper, and a brick there
        // rules out cannons, so no side is drawn. One extra draw in an early step would shift each
        // later fraction onto the wrong decision.
        for (int step = 2; step <= 7; ++step) script.insert(script.end(), {1.0f, 0.5f});
        script.insert(script.end(), {c.spikeDraw, c.powerupDraw, 0.5f, 0.5f});
        ScriptedDraw draw(script);
        const LevelPlan plan = PlanLevel(tier, kW, Sizes(), draw.Source());
        std::optional<Piece> topper;
        for (const Placement& p : plan.pieces)
            if (IsTopper(p.piece)) topper = p.piece;
        EXPECT_EQ(topper, c.topper) << c.spikeDraw << " " << c.powerupDraw;
    }
}

// A group whose weights are all zero behaves like one that weights only its "no" entry, for bricks
// and for sides alike. Cannon45 is the only side weight in the first two tiers, so both edges are
// filled on each of the 11 steps: 2 * 11 = 22.
TEST(LevelPlanner, WithoutBrickWeightsTheLevelHasOnlyCannonsOrNothing) {
    LevelTierDataSet cannonsOnly;  // the defaults weight only "no brick"
    cannonsOnly.levelSteps = 12;
    cannonsOnly.enemySideCannon45 = 1;
    LevelTierDataSet zeroBricks = cannonsOnly;
    zeroBricks.brickNo = 0;
    LevelTierDataSet nothing;
    nothing.levelSteps = 12;
    nothing.enemySideNo = 1;
    LevelTierDataSet zeroSides = nothing;
    zeroSides.enemySideNo = 0;
    platform::Random::Seed(11);
    for (const LevelTierDataSet& tier : {cannonsOnly, zeroBricks})
        EXPECT_EQ(PlanLevel(tier, kW, Sizes()).pieces.size(), 22u);  // both sides of steps 2..12
    for (const LevelTierDataSet& tier : {nothing, zeroSides})
        EXPECT_TRUE(PlanLevel(tier, kW, Sizes()).pieces.empty());
}

// The side weights add up to 2, so the left fraction 0.25 gives r = 0.5, within the first weight
// of 1, and the right fraction 1.0 gives r = 2, the end of the range. A straight cannon on one
// side therefore does not settle the other.
TEST(LevelPlanner, BothSidesDrawIndependently) {
    LevelTierDataSet tier;
    tier.levelSteps = 2;
    tier.enemySideCannonStraight = 1;
    tier.enemySideCannonBoth = 1;
    // Brick pick: r = 0 falls back to none. Left: straight. Right: both.
    ScriptedDraw draw({0.0f, 0.25f, 1.0f});
    const LevelPlan plan = PlanLevel(tier, kW, Sizes(), draw.Source());
    ASSERT_EQ(plan.pieces.size(), 2u);
    EXPECT_EQ(plan.pieces[0].piece, Piece::CannonStraight);
    EXPECT_EQ(plan.pieces[0].edge, Edge::Left);
    EXPECT_EQ(plan.pieces[0].position, (platform::Vec2{-kW, -2.0f}));
    EXPECT_EQ(plan.pieces[1].piece, Piece::CannonBoth);
    EXPECT_EQ(plan.pieces[1].edge, Edge::Right);
    EXPECT_EQ(plan.pieces[1].position, (platform::Vec2{kW, -2.0f}));
}

TEST(LevelPlanner, FinishLineLiesOneStepBelowTheLastStepAndSpansTheView) {
    const PieceSizes sizes = Sizes();  // finish line sprite 4 x 1
    LevelTierDataSet hard = EveryPieceTier(20, 2);
    ScaleTier(hard, HardProfile());
    ASSERT_EQ(hard.levelSteps, 17);
    platform::Random::Seed(5);
    const LevelPlan plan = PlanLevel(hard, kW, sizes);
    // Toppers are left out because they sit above their bricks and say nothing about the last
    // step.
    float lowest = 0;
    for (const Placement& p : plan.pieces)
        if (!IsTopper(p.piece)) lowest = std::min(lowest, p.position.y);
    EXPECT_FLOAT_EQ(-17 * 2.8f, -47.6f);
    EXPECT_GE(lowest, -47.6f - 1e-4f);
    // One step below step 17 is 18 * 2.8 = 50.4, and the sprite's centre lies half its unscaled
    // height of 1 further down.
    EXPECT_FLOAT_EQ(plan.finishLine.position.y, -50.4f - 0.5f);
    EXPECT_EQ(plan.finishLine.position.x, 0.0f);
    // The view is 10 wide and the sprite 4, so the scale is 10 / 4 = 2.5.
    EXPECT_EQ(plan.finishLine.scale, kW / 2.0f);

    // Pieces start at step 2, so these tiers place none. The finish line then sits one step size
    // below zero, even for a step count of 1 or a negative one.
    for (std::int32_t steps : {0, 1, -4}) {
        const LevelTierDataSet none = EveryPieceTier(steps, 3);
        const LevelPlan empty = PlanLevel(none, kW, sizes);
        EXPECT_TRUE(empty.pieces.empty());
        EXPECT_EQ(empty.finishLine.position.y, -3.0f - 0.5f) << steps;
    }
}
