#include "components/gifreduce/ColorQuantizer.h"
#include "components/gifreduce/ReduceColors.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace lumadesk;

namespace lumadesk {
void PrintTo(const TColorQuantizer::Leaf& l, std::ostream* os)
{
    *os << "{" << l.PixelCount << ", " << l.RedSum << ", " << l.GreenSum << ", " << l.BlueSum << "}";
}
} // namespace lumadesk

namespace {

using Leaf = TColorQuantizer::Leaf;

struct Pixel {
    std::uint8_t r, g, b;
};

std::vector<Leaf> leavesAfter(int maxColors, std::initializer_list<Pixel> pixels)
{
    TColorQuantizer q(maxColors);
    for (const Pixel& p : pixels)
        q.AddColor(p.r, p.g, p.b);
    EXPECT_LE(q.LeafCount(), maxColors);
    return q.Leaves();
}

} // namespace

TEST(GifReduceOctree, LeavesGatherCountsAndSumsInTreeOrder)
{
    struct Case {
        const char* name;
        int maxColors;
        std::initializer_list<Pixel> pixels;
        std::vector<Leaf> leaves;
    };
    const Case cases[] = {
        // Children by the top bits (red 4, green 2, blue 1): the dark colour is child 0, the
        // red one child 4.
        {"two colours", 8, {{200, 100, 50}, {10, 20, 30}, {10, 20, 30}, {200, 100, 50}, {10, 20, 30}},
         {{3, 30, 60, 90}, {2, 400, 200, 100}}},
        // White needs a new chain of nodes. With three leaves for two colours the newest node of
        // level 7 (white's own) is folded first, which still leaves three; then the one over
        // black and (0, 0, 1).
        {"fold the newest node first", 2, {{0, 0, 0}, {0, 0, 1}, {255, 255, 255}},
         {{2, 0, 0, 1}, {1, 255, 255, 255}}},
        // (254, 254, 255) makes a fourth leaf beside (254, 254, 254). The level-7 node over these
        // two is newer than the one over black and (0, 0, 1), so it is the one folded.
        {"newest node of the deepest level", 3, {{0, 0, 0}, {0, 0, 1}, {254, 254, 254}, {254, 254, 255}},
         {{1, 0, 0, 0}, {1, 0, 0, 1}, {2, 508, 508, 509}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leavesAfter(c.maxColors, c.pixels), c.leaves);
    }
}

TEST(GifReduceOctree, PaletteIsTheLeafMeansThenBlack)
{
    TColorQuantizer q(8);
    for (const Pixel& p : std::initializer_list<Pixel>{{255, 255, 255}, {0, 0, 255}, {255, 0, 0}, {0, 255, 0}})
        q.AddColor(p.r, p.g, p.b);
    q.AddColor(100, 100, 100);
    q.AddColor(101, 103, 100); // parts from (100, 100, 100) only at the last two bits
    EXPECT_EQ(q.LeafCount(), 6);
    EXPECT_EQ(q.Palette(8), (GifColorMap{{100, 100, 100}, {101, 103, 100}, {0, 0, 255}, {0, 255, 0},
                                         {255, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}}));

    TColorQuantizer coarse(2);
    coarse.AddColor(0, 0, 0);
    coarse.AddColor(0, 0, 1);
    coarse.AddColor(0, 0, 1);
    coarse.AddColor(255, 255, 255);
    // Black and (0, 0, 1) share a leaf: the mean 2 / 3 truncates to 0.
    EXPECT_EQ(coarse.Palette(2), (GifColorMap{{0, 0, 0}, {255, 255, 255}}));
}

TEST(GifReduceOctree, ManyColoursStayWithinTheLimit)
{
    Bitmap24 picture(40, 25); // 1000 colours
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 40; ++x) {
            std::uint8_t* p = picture.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 6);
            p[1] = static_cast<std::uint8_t>(y * 10);
            p[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
        }
    for (int bits : {3, 5, 8}) {
        TColorQuantizer q(1 << bits);
        q.AddBitmap(picture);
        EXPECT_LE(q.LeafCount(), 1 << bits);
        std::uint64_t pixels = 0;
        for (const Leaf& leaf : q.Leaves())
            pixels += leaf.PixelCount;
        EXPECT_EQ(pixels, 1000u);
        EXPECT_EQ(CreateOptimizedPaletteFromDIB(picture, 1 << bits).size(), std::size_t{1} << bits);
    }
    const IndexedBitmap reduced = ReduceColors(picture, GifReduction::Quantize, GifDither::FloydSteinberg, 3);
    std::set<int> used(reduced.indexes.begin(), reduced.indexes.end());
    EXPECT_LE(used.size(), 8u);
    EXPECT_EQ(reduced.palette.size(), 8u);
}

TEST(GifReduceOctree, SumsOfALargeLightPictureDoNotOverflow)
{
    // 17 million white pixels: the red sum is over 2^32.
    TColorQuantizer q(256);
    constexpr std::uint64_t kPixels = 17'000'000;
    for (std::uint64_t i = 0; i < kPixels; ++i)
        q.AddColor(255, 255, 255);
    q.AddColor(0, 0, 0);
    const auto leaves = q.Leaves();
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[1], (Leaf{kPixels, 255 * kPixels, 255 * kPixels, 255 * kPixels}));
    EXPECT_EQ(q.Palette(2), (GifColorMap{{0, 0, 0}, {255, 255, 255}}));
}

TEST(GifReduceOctree, RefusesImpossibleSizes)
{
    EXPECT_THROW(TColorQuantizer(0), std::invalid_argument);
    EXPECT_THROW(TColorQuantizer(8, 0), std::invalid_argument);
    EXPECT_THROW(TColorQuantizer(8, 9), std::invalid_argument);
}
