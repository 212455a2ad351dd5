/*
 * Exercises a fixed-size block pool through its public calls alone. One test takes 300 blocks to
 * look at addresses across chunks, the other frees a block and watches where it turns up again.
 */
#include "platform/core/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

using platform::BlockPool;

TEST(BlockPoolTest, BlocksAreDistinctAlignedAndHandedOutInAddressOrder) {
    struct alignas(16) Thing {
        char bytes[40];
    };
    BlockPool pool(sizeof(Thing));
    std::vector<std::byte*> blocks;
    for (int i = 0; i < 300; ++i)
        blocks.push_back(static_cast<std::byte*>(pool.Allocate()));  // several chunks
    EXPECT_EQ(std::set<std::byte*>(blocks.begin(), blocks.end()).size(), blocks.size());
    int adjacent = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % alignof(Thing), 0u) << i;
        if (i > 0 && blocks[i] == blocks[i - 1] + sizeof(Thing)) ++adjacent;
    }
    // The 300 blocks form 299 neighbouring pairs, so 295 leaves room for four breaks, that is five
    // chunks.
    EXPECT_GE(adjacent, 295) << "only a new chunk breaks the run";
    for (std::byte* b : blocks) pool.Free(b);
}

TEST(BlockPoolTest, FreedBlocksAreReusedBeforeNewOnes) {
    // A block smaller than a pointer must still be reusable once freed.
    BlockPool pool(3);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    pool.Free(a);
    EXPECT_EQ(pool.Allocate(), a);
    pool.Free(nullptr);
    void* c = pool.Allocate();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

}  // namespace
