#include "components/Bitmap24.h"

#include <gtest/gtest.h>

using lumadesk::Bitmap24;

TEST(Bitmap24, RowsArePaddedToFourBytes)
{
    struct Case { int width; std::size_t stride; };
    for (const Case c : {Case{0, 0}, Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}}) {
        Bitmap24 b(c.width, 2);
        EXPECT_EQ(b.stride(), c.stride) << "width " << c.width;
        EXPECT_EQ(b.size(), 2 * c.stride);
    }
}

TEST(Bitmap24, CopyIsDeepAndEqualityIgnoresPadding)
{
    Bitmap24 a(3, 2);
    a.fill(1, 2, 3);
    Bitmap24 b = a;
    EXPECT_EQ(a, b);
    b.pixel(2, 1)[0] = 9;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.pixel(2, 1)[0], 1);
    b = a;
    b.row(0)[9] = 77; // padding byte of a 3-pixel row
    EXPECT_EQ(a, b);
}

TEST(Bitmap24, NegativeSizeIsRefused)
{
    EXPECT_THROW(Bitmap24(-1, 1), std::invalid_argument);
}
