/*
 * Pins down the edge cases of the number helpers: ties in rounding, results beyond 32 bits, and
 * the ends of random ranges. The random generator is shared static state, so each random test
 * seeds it first and depends on no other test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace {

TEST(MathTest, RoundsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2, while 2.5001 is no tie and
    // gives 3. For -0.5 a negative zero passes too, as it compares equal to 0.
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4999f, 2}, {2.5001f, 3}})
        EXPECT_EQ(platform::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(MathTest, IntegerHelpersSaturateInsteadOfOverflowing) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(platform::SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(platform::SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(platform::SaturatingMul(kMax, 2), kMax);
    EXPECT_EQ(platform::SaturatingMul(kMax, -2), kMin);
    EXPECT_EQ(platform::SaturatingMul(3, 4), 12);
    // Three billion lies above the 32-bit maximum of 2147483647, where a plain cast from float
    // would be undefined.
    EXPECT_EQ(platform::RoundToInt(3e9f), kMax);
    EXPECT_EQ(platform::RoundToInt(-3e9f), kMin);
    EXPECT_EQ(platform::RoundToInt(2.5f), 2);
}

TEST(RandomTest, IntegerDrawsExcludeTheTopAndFloatDrawsStayInside) {
    platform::Random::Seed(7);
    bool sawBottom = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = platform::Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        sawBottom = sawBottom || n == 0;
        const float f = platform::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawBottom);
    // An empty range gives its lower bound back.
    EXPECT_EQ(platform::Random::Range(5, 5), 5);
    // The only value allowed here is the smallest int, so the arithmetic must hold at the very
    // edge of the type.
    EXPECT_EQ(platform::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    platform::Random::Seed(42);
    const float a = platform::Random::Value();
    const int b = platform::Random::Range(0, 1000);
    platform::Random::Seed(42);
    // Draws repeat only in the same order, float first and then integer, as each one advances the
    // generator.
    EXPECT_EQ(platform::Random::Value(), a);
    EXPECT_EQ(platform::Random::Range(0, 1000), b);
}

}  // namespace
