#include "components/PageWarmer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace lumadesk {
namespace {

std::uint8_t PatternAt(std::size_t i)
{
    return static_cast<std::uint8_t>(i * 131 + 7);
}

// The warmer runs over a fresh buffer while its owner fills it front to back (the decoder's
// pattern): whatever it touched, every byte the owner wrote, before the warmer started or while
// it ran, is still there afterwards.
TEST(PageWarmer, LeavesContentsAsTheOwnerWroteThem)
{
    const std::size_t bytes = PageWarmer::kMinBytes * 2 + 12345;
    std::unique_ptr<std::uint8_t, decltype(&std::free)> buffer(static_cast<std::uint8_t*>(std::malloc(bytes)), &std::free);
    ASSERT_TRUE(buffer);
    std::uint8_t* data = buffer.get();
    const std::size_t before = bytes / 3;
    for (std::size_t i = 0; i < before; ++i)
        data[i] = PatternAt(i);

    PageWarmer warmer;
    warmer.Start(data, bytes);
    for (std::size_t i = before; i < bytes; ++i)
        data[i] = PatternAt(i);
    warmer.Stop();

    for (std::size_t i = 0; i < bytes; ++i)
        ASSERT_EQ(data[i], PatternAt(i)) << "byte " << i;
}

} // namespace
} // namespace lumadesk
