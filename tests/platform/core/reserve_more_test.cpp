#include "platform/core/reserve_more.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ReserveMore, GivesTheRoomAskedForBeyondTheSize) {
    std::vector<int> v(5);
    platform::ReserveMore(v, 100);
    EXPECT_GE(v.capacity(), 105u);
    EXPECT_EQ(v.size(), 5u);
}

// Asking for one more at a time must not reallocate every time, or filling a list this way is quadratic.
TEST(ReserveMore, ManySmallReservationsReallocateRarely) {
    std::vector<int> v;
    int reallocations = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto* before = v.data();
        platform::ReserveMore(v, 1);
        if (v.data() != before) ++reallocations;
        v.push_back(i);
    }
    EXPECT_LE(reallocations, 11);
}

}  // namespace
