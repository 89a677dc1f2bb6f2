#include "components/ParallelRows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace lumadesk {
namespace {

// Every row is worked on exactly once, in chunks of the size asked for (the last one shorter),
// whatever the number of helpers, also with more helpers than chunks.
TEST(ForEachRowChunk, CoversEveryRowOnce)
{
    struct Case {
        int rows, chunkRows, helpers;
    };
    for (const Case c : {Case{1, 1, 3}, Case{1000, 64, 3}, Case{1080, 34, 3}, Case{7, 100, 3}, Case{50, 1, 0},
                         Case{200, 16, 8}, Case{33, 0, 2}}) {
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(c.rows));
        std::atomic<bool> badChunk{false};
        const int size = c.chunkRows < 1 ? 1 : c.chunkRows;
        ForEachRowChunk(c.rows, c.chunkRows, c.helpers, [&](int first, int end) {
            if (first % size != 0 || (end - first != size && end != c.rows))
                badChunk = true;
            for (int y = first; y < end; ++y)
                ++seen[static_cast<std::size_t>(y)];
        });
        EXPECT_FALSE(badChunk) << c.rows << " rows in chunks of " << c.chunkRows;
        for (int y = 0; y < c.rows; ++y)
            ASSERT_EQ(seen[static_cast<std::size_t>(y)], 1) << "row " << y << " of " << c.rows;
    }
}

// A chunk's exception reaches the caller once the chunks under way are done; no row is then
// worked on after the call returned.
TEST(ForEachRowChunk, RethrowsAChunksError)
{
    std::atomic<int> running{0};
    std::atomic<int> afterReturn{0};
    std::atomic<bool> returned{false};
    EXPECT_THROW(ForEachRowChunk(400, 4, 3,
                                 [&](int first, int) {
                                     ++running;
                                     if (returned)
                                         ++afterReturn;
                                     --running;
                                     if (first == 200)
                                         throw std::runtime_error("band failed");
                                 }),
                 std::runtime_error);
    returned = true;
    EXPECT_EQ(running, 0);
    EXPECT_EQ(afterReturn, 0);
}

} // namespace
} // namespace lumadesk
