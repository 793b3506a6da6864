#include "engine/BlockPool.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using engine::BlockPool;

// Blocks of one size follow one another, are aligned for any fundamental type, and never
// overlap blocks of other sizes.
TEST(BlockPool, BlocksOfOneSizeLieSideBySide) {
    BlockPool pool;
    std::vector<std::byte*> small, large;
    for (int i = 0; i < 100; ++i) {
        small.push_back(static_cast<std::byte*>(pool.Allocate(72)));
        large.push_back(static_cast<std::byte*>(pool.Allocate(200)));
    }
    for (std::size_t i = 1; i < small.size(); ++i) {
        EXPECT_EQ(small[i] - small[i - 1], 80);
        EXPECT_EQ(large[i] - large[i - 1], 208);
    }
    for (std::byte* b : small) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
        std::memset(b, 0xAB, 72);
    }
    for (std::byte* b : large) std::memset(b, 0xCD, 200);
    for (std::byte* b : small) EXPECT_EQ(b[71], std::byte{0xAB});
    for (std::byte* b : small) pool.Free(b, 72);
    for (std::byte* b : large) pool.Free(b, 200);
}

// A freed block comes back for the next request of its size class, not of another; sizes past
// the largest class, and zero, go to the global heap.
TEST(BlockPool, FreedBlocksAreReusedWithinTheirClass) {
    BlockPool pool;
    void* a = pool.Allocate(40);
    void* b = pool.Allocate(40);
    pool.Free(a, 40);
    EXPECT_NE(pool.Allocate(64), a);
    EXPECT_EQ(pool.Allocate(33), a);  // 33 and 40 share the 48-byte class
    pool.Free(b, 48);
    EXPECT_EQ(pool.Allocate(48), b);

    void* big = pool.Allocate(BlockPool::kLargest + 1);
    std::memset(big, 0, BlockPool::kLargest + 1);
    pool.Free(big, BlockPool::kLargest + 1);
    pool.Free(pool.Allocate(0), 0);
    pool.Free(nullptr, 16);
}

// More blocks than one chunk holds: every block stays distinct.
TEST(BlockPool, GrowsPastOneChunk) {
    BlockPool pool;
    std::set<void*> seen;
    for (int i = 0; i < 5000; ++i) EXPECT_TRUE(seen.insert(pool.Allocate(32)).second);
}

}  // namespace
