/*
 * Evaluates gradients at, between and beyond their keys, with colour and alpha keys placed at
 * different times to show that the two are blended separately.
 */
#include "platform/render/gradient.h"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

TEST(GradientTest, BlendsBetweenKeysAndHoldsBeyondTheEnds) {
    const Gradient g({{Color{1, 0, 0}, 0.25f}, {Color{0, 0, 1}, 0.75f}}, {{1, 0}, {0, 1}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.5 the colour is halfway from 0.25 to 0.75, giving half red and half blue; at 0.25 alpha
    // has already fallen to 0.75 while red is still full.
    const Case cases[] = {
        {0, {1, 0, 0, 1}}, {0.25f, {1, 0, 0, 0.75f}}, {0.5f, {0.5f, 0, 0.5f, 0.5f}},
        {1, {0, 0, 1, 0}}, {2, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), (Color{1, 1, 1, 1}));
    // Keys given out of order are sorted.
    EXPECT_EQ(Gradient({{Color{0, 0, 0}, 1}, {Color{1, 1, 1}, 0}}, {}).Evaluate(0).r, 1);
}

}  // namespace
}  // namespace platform::test
