#include "game/frontend/skin_grid.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SkinGridTest, OddIndexesGoLeftEvenRightRowByRow) {
    struct Case {
        int index;
        float x, y;
    };
    // A 200-high slot with the default padding of 50: y0 = 98, so row 1 at -152, row 2 at -402.
    for (const Case c : {Case{1, 250, -152}, Case{2, 750, -152}, Case{3, 250, -402}, Case{4, 750, -402},
                         Case{7, 250, -902}}) {
        const platform::Vec2 at = SkinSlotPosition(c.index, 1000, 200, 50);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.index;
    }
    // The last index's row is still found without overflow.
    EXPECT_LT(SkinSlotPosition(std::numeric_limits<std::int32_t>::max(), 1000, 200, 50).y, 0);
}

}  // namespace
