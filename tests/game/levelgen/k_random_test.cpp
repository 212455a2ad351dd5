/*
 * Pins which result a given random draw leads to. The draw is passed in as a function, so a test
 * can fix its value with Always or also record the requested range with ScriptedDraw; one test
 * uses the seeded shared generator to check frequencies. GetRandomType draws over 0 to 1 and
 * compares with running shares of the weights, while GetChance draws over the sum of its two
 * weights. Neither draws when that sum is zero or less.
 */
#include "game/levelgen/k_random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/random.h"
#include "scripted_draw.h"

using KOVA::KRandom;
using KOVA::Weighted;

namespace {

// A source that always returns r, whatever the range.
KOVA::UniformDraw Always(float r) {
    // The range is ignored, so r has to be chosen to suit the method: 0 to 1 for GetRandomType, 0
    // to w1 + w2 for GetChance.
    return [r](float, float) { return r; };
}

// Each item is its own index, so the returned number tells which weight won.
int Pick(const std::vector<float>& weights, float r) {
    std::vector<Weighted<int>> set;
    for (std::size_t i = 0; i < weights.size(); ++i) set.push_back({static_cast<int>(i), weights[i]});
    return KRandom::GetRandomType<int>(set, Always(r));
}

// The nearest float above 0.5, hence the first draw that must fall to the next pair when two
// weights are equal.
const float kAboveHalf = std::nextafter(0.5f, 1.0f);

}  // namespace

TEST(KRandomGetRandomType, PicksByUpperInclusiveBounds) {
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    const Case cases[] = {
        {{1, 1}, 0.5f, 0},                                 // the upper bound belongs to the pair
        {{1, 1}, kAboveHalf, 1},                           // just past it is the next pair
        {{1, 1}, 1.0f, 1},          {{1, 1}, 0.0f, 0},     // r = 0 is in no bound: first pair
        {{0, 1}, 0.0f, 0},                                 // ... even when the first pair weighs nothing
        {{0, 1}, 1e-7f, 1},         {{1, 0, 1}, 0.5f, 0},  // a zero weight has an empty bound
        {{1, 0, 1}, kAboveHalf, 2}, {{3, 0, 0}, 1.0f, 0},  // trailing zero weights never win the top end
        {{0, 0, 2}, 1.0f, 2},       {{1, 2, 1}, 0.25f, 0}, {{1, 2, 1}, 0.75f, 1}, {{1, 2, 1}, 0.76f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r = " << c.r << ", weights[0] = " << c.weights[0]);
        EXPECT_EQ(Pick(c.weights, c.r), c.expected);
    }
}

TEST(KRandomGetRandomType, ReturnsTheFirstItemWithoutDrawingWhenTheWeightsSumToZeroOrLess) {
    for (const std::vector<float>& weights : std::vector<std::vector<float>>{{0, 0, 0}, {1, -2}, {-1}}) {
        ScriptedDraw draw({0.5f});
        std::vector<Weighted<int>> set;
        for (std::size_t i = 0; i < weights.size(); ++i)
            set.push_back({static_cast<int>(i) + 10, weights[i]});
        // Items are numbered from 10, so this is the first item and not a default-made 0. An
        // unused source also means that such a set does not shift the random sequence for later
        // draws.
        EXPECT_EQ(KRandom::GetRandomType<int>(set, draw.Source()), 10);
        EXPECT_TRUE(draw.Calls().empty());
    }
}

TEST(KRandomGetRandomType, DrawsOnceOverZeroToOne) {
    ScriptedDraw draw({0.9f});
    const Weighted<char> set[] = {{'a', 1}, {'b', 1}};
    EXPECT_EQ(KRandom::GetRandomType<char>(set, draw.Source()), 'b');
    ASSERT_EQ(draw.Calls().size(), 1u);
    EXPECT_EQ(draw.Calls()[0], std::make_pair(0.0f, 1.0f));
}

TEST(KRandomGetRandomType, FollowsTheWeightsWithTheSharedGenerator) {
    platform::Random::Seed(7);
    const Weighted<int> set[] = {{0, 1}, {1, 0}, {2, 3}};
    int counts[3] = {};
    // Weights 1, 0 and 3 give the last item three quarters of the draws. Over 40000 draws the
    // standard deviation of that share is about 0.002, well inside the 0.01 allowed, and the fixed
    // seed makes the run repeatable.
    for (int i = 0; i < 40000; ++i) ++counts[KRandom::GetRandomType<int>(set)];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 40000.0, 0.75, 0.01);
}

// The answer is yes when r <= w1: with weights 3 and 1 a draw of 3.5 is past the 3 and gives no.
TEST(KRandomGetChance, IsTrueUpToAndIncludingTheFirstWeight) {
    struct Case {
        float w1, w2, r;
        bool expected;
    };
    const Case cases[] = {
        {1, 1, 1.0f, true},  // r == weight1
        {1, 1, std::nextafter(1.0f, 2.0f), false},
        {1, 1, 0.0f, true},
        {1, 0, 1.0f, true},  // no "no" weight: always yes
        {0, 1, 0.0f, true},  // no "yes" weight: yes only on a draw of exactly 0
        {0, 1, 1e-7f, false},
        {3, 1, 3.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w1 << " vs " << c.w2 << ", r = " << c.r);
        EXPECT_EQ(KRandom::GetChance(c.w1, c.w2, Always(c.r)), c.expected);
    }
}

TEST(KRandomGetChance, DrawsOverTheTotalAndNotAtAllWhenItIsZeroOrLess) {
    ScriptedDraw draw({1.0f});
    // The scripted 1 stands for the top of the range, so the draw is 5, which lies above the first
    // weight of 2.
    EXPECT_FALSE(KRandom::GetChance(2, 3, draw.Source()));
    ASSERT_EQ(draw.Calls().size(), 1u);
    EXPECT_EQ(draw.Calls()[0], std::make_pair(0.0f, 5.0f));

    // A drawn 0 would count as yes against a first weight of 0, so the answer no shows that an
    // empty total is settled before the comparison.
    ScriptedDraw none({0.0f});
    EXPECT_FALSE(KRandom::GetChance(0, 0, none.Source()));
    EXPECT_FALSE(KRandom::GetChance(1, -1, none.Source()));
    EXPECT_TRUE(none.Calls().empty());
}
