#include "game/levelgen/breather_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/random.h"
#include "scripted_draw.h"

namespace {

constexpr float kW = 5.0f;

PieceSizes Sizes() {
    PieceSizes s;
    s.coinSprite = {0.5f, 0.5f};  // w = 0.25, s = 0.5
    s.finishLineSprite = {4.0f, 1.0f};
    return s;
}

}  // namespace

TEST(BreatherPlanner, BandsByBreatherNumber) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t n;
        int count;
        float spacing;
    };
    const Case cases[] = {
        {1, 40, 1.5f},  {20, 40, 1.5f},  {21, 50, 2.0f},   {39, 50, 2.0f}, {40, 50, 2.0f}, {41, 60, 3.0f},
        {99, 60, 3.0f}, {100, 80, 5.0f}, {kMax, 80, 5.0f}, {0, 80, 5.0f},  {-1, 80, 5.0f}, {kMin, 80, 5.0f},
    };
    for (const Case& c : cases) {
        const BreatherBand band = BreatherBandFor(c.n);
        EXPECT_EQ(band.count, c.count) << c.n;
        EXPECT_EQ(band.spacing, c.spacing) << c.n;
    }
}

TEST(BreatherPlanner, TrailStepsHalfAStarSidewaysAndOneSpacingDown) {
    const PieceSizes sizes = Sizes();
    for (std::int32_t n : {1, 21, 41, 100}) {
        const BreatherBand band = BreatherBandFor(n);
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            platform::Random::Seed(seed);
            const LevelPlan plan = PlanBreatheLevel(n, kW, sizes);
            ASSERT_FALSE(plan.pieces.empty());
            EXPECT_LT(static_cast<int>(plan.pieces.size()), band.count);  // each turn uses up a pass
            for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
                const Placement& star = plan.pieces[i];
                EXPECT_EQ(star.piece, Piece::Coin);
                EXPECT_FALSE(star.parent);
                // Stars may overshoot the target range by less than one sideways step.
                EXPECT_GE(star.position.x, 0.25f - kW - 0.25f - 1e-4f);
                EXPECT_LE(star.position.x, kW - 0.5f + 0.25f + 1e-4f);
                const float aboveY = i == 0 ? 0.0f : plan.pieces[i - 1].position.y;
                EXPECT_FLOAT_EQ(star.position.y, aboveY - band.spacing);
                if (i > 0) {
                    EXPECT_FLOAT_EQ(std::abs(star.position.x - plan.pieces[i - 1].position.x), 0.25f);
                }
            }
            EXPECT_FLOAT_EQ(plan.finishLine.position.y, plan.pieces.back().position.y - band.spacing - 0.5f);
            EXPECT_EQ(plan.finishLine.scale, kW / 2.0f);
        }
    }
}

TEST(BreatherPlanner, TurnsWhenTheTargetIsReachedAndDrawsTheNextTargetAhead) {
    // xMin = -4.75, xMax = 4.5. Target -0.125 (t = 0.5), x = -4.75 (t = 0): heading right, 19 stars bring x
    // to 0, past the target. Every later target is drawn at the far end of its range (t = 1).
    ScriptedDraw draw({0.5f, 0.0f, 1.0f});
    const LevelPlan plan = PlanBreatheLevel(1, kW, Sizes(), draw.Source());
    ASSERT_GE(draw.Calls().size(), 4u);
    EXPECT_EQ(draw.Calls()[0], std::make_pair(-4.75f, 4.5f));
    EXPECT_EQ(draw.Calls()[1], std::make_pair(-4.75f, 4.5f));
    EXPECT_EQ(plan.pieces[0].position.x, -4.5f);
    EXPECT_EQ(plan.pieces[18].position.x, 0.0f);
    // The turn at x = 0 heads left, toward a target drawn in [xMin, x]: t = 1 puts it at x itself...
    EXPECT_EQ(draw.Calls()[2], std::make_pair(-4.75f, 0.0f));
    // ... so the next pass finds it reached and turns right, toward a target in [x, xMax].
    EXPECT_EQ(draw.Calls()[3], std::make_pair(0.0f, 4.5f));
    EXPECT_EQ(plan.pieces[19].position.x, 0.25f);
    EXPECT_EQ(plan.pieces.size(), 39u - 2u);
}

TEST(BreatherPlanner, XEqualToTargetTurnsAtOnce) {
    // Target and x both in the middle; each new target is then drawn exactly where x is (t = 1 of [xMin, x]
    // heading left, t = 0 of [x, xMax] heading right), so every pass turns.
    std::vector<float> script = {0.5f, 0.5f};
    for (int pass = 1; pass < 40; ++pass) script.push_back(pass % 2 == 1 ? 1.0f : 0.0f);
    ScriptedDraw draw(script);
    const LevelPlan plan = PlanBreatheLevel(1, kW, Sizes(), draw.Source());
    ASSERT_EQ(draw.Calls().size(), 2u + 39u);
    EXPECT_EQ(draw.Calls()[2], std::make_pair(-4.75f, -0.125f));  // dir became -1 on the first pass
    EXPECT_TRUE(plan.pieces.empty());
    // No star: the finish line hangs one spacing below the top.
    EXPECT_EQ(plan.finishLine.position.y, -1.5f - 0.5f);
}
