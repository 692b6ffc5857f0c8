#include "engine/platform/heap.hpp"

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>

#include "tests/support/FreshProcess.hpp"

namespace {

// The walk that made the game grow: a large block freed (a room's backdrop given back), then a
// smaller large one made (the next room's scaled copy). Without the setting glibc has raised its
// threshold to the first block's size by then and takes the second from the heap.
TEST(Heap, LargeBlocksStayMappedApartAfterALargerOneIsFreed) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "needs glibc's own allocator";
#else
    // Alone in its process: the free space earlier tests left in the heap would serve the block.
    if (oldhouse_test::RanInFreshProcess()) return;
    engine::MapLargeBlocksApart();
    void* first = std::malloc(16u << 20);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, 16u << 20);
    std::free(first);

    const std::size_t mappedBefore = mallinfo2().hblkhd;
    const std::size_t size = 4u * engine::kLargeBlockBytes;
    void* second = std::malloc(size);
    ASSERT_NE(second, nullptr);
    std::memset(second, 2, size);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + size) << "taken from the heap";
    std::free(second);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "given back when freed";
#endif
}

}  // namespace
