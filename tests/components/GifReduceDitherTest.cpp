#include "components/gifreduce/ColorQuantizer.h"
#include "components/gifreduce/DitherEngine.h"
#include "components/gifreduce/ReduceColors.h"
#include "components/picture/PictureError.h"

#include <gtest/gtest.h>

#include <random>

using namespace lumadesk;

namespace {

constexpr GifDither kAllModes[] = {GifDither::Nearest, GifDither::FloydSteinberg, GifDither::Stucki,
                                   GifDither::Sierra, GifDither::JaJuNi, GifDither::SteveArche,
                                   GifDither::Burkes};

// A bitmap from rows of grey values.
Bitmap24 greyBitmap(const std::vector<std::vector<int>>& rows)
{
    Bitmap24 b(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const auto v = static_cast<std::uint8_t>(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            std::uint8_t* p = b.pixel(x, y);
            p[0] = p[1] = p[2] = v;
        }
    return b;
}

Bitmap24 uniform(int width, int height, int grey)
{
    return greyBitmap(std::vector<std::vector<int>>(static_cast<std::size_t>(height),
                                                    std::vector<int>(static_cast<std::size_t>(width), grey)));
}

std::vector<std::vector<int>> indexRows(const IndexedBitmap& b)
{
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < b.height; ++y) {
        rows.emplace_back();
        for (int x = 0; x < b.width; ++x)
            rows.back().push_back(b.index(x, y));
    }
    return rows;
}

// Noise with every channel in low..low + span - 1.
Bitmap24 randomBitmap(int width, int height, unsigned seed, int low = 0, int span = 256)
{
    std::mt19937 random(seed);
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3 * width; ++x)
            b.row(y)[x] = static_cast<std::uint8_t>(low + static_cast<int>(random() % static_cast<unsigned>(span)));
    return b;
}

// The diffusion of every mode as the plain rule states it, over an error buffer of the whole
// picture: a pixel gathers the weighted errors of the pixels visited before it, its corrected
// value is source + (gathered + divisor div 2) div divisor limited to 0..255, and its error goes
// to the pixels of the kernel that lie inside the picture (offsets turn with the direction).
struct Tap {
    int row, offset, weight;
};
struct Kernel {
    int divisor;
    std::vector<Tap> taps;
};

const Kernel& kernelOf(GifDither mode)
{
    static const Kernel none{1, {}};
    static const Kernel floyd{16, {{0, 1, 7}, {1, -1, 3}, {1, 0, 5}, {1, 1, 1}}};
    static const Kernel stucki{42, {{0, 1, 8}, {0, 2, 4}, {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4},
                                    {1, 2, 2}, {2, -2, 1}, {2, -1, 2}, {2, 0, 4}, {2, 1, 2}, {2, 2, 1}}};
    static const Kernel sierra{32, {{0, 1, 5}, {0, 2, 3}, {1, -2, 2}, {1, -1, 4}, {1, 0, 5}, {1, 1, 4},
                                    {1, 2, 2}, {2, -1, 2}, {2, 0, 3}, {2, 1, 2}}};
    static const Kernel jajuni{48, {{0, 1, 7}, {0, 2, 5}, {1, -2, 3}, {1, -1, 5}, {1, 0, 7}, {1, 1, 5},
                                    {1, 2, 3}, {2, -2, 1}, {2, -1, 3}, {2, 0, 5}, {2, 1, 3}, {2, 2, 1}}};
    static const Kernel arce{200, {{0, 2, 32}, {1, -3, 12}, {1, -1, 26}, {1, 1, 30}, {1, 3, 16}, {2, -2, 12},
                                   {2, 0, 26}, {2, 2, 12}, {3, -3, 5}, {3, -1, 12}, {3, 1, 12}, {3, 3, 5}}};
    static const Kernel burkes{32, {{0, 1, 8}, {0, 2, 4}, {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4}, {1, 2, 2}}};
    switch (mode) {
    case GifDither::Nearest: return none;
    case GifDither::FloydSteinberg: return floyd;
    case GifDither::Stucki: return stucki;
    case GifDither::Sierra: return sierra;
    case GifDither::JaJuNi: return jajuni;
    case GifDither::SteveArche: return arce;
    case GifDither::Burkes: return burkes;
    }
    return none;
}

std::vector<std::uint8_t> referenceDither(const Bitmap24& source, TColorLookup& lookup, const Kernel& kernel)
{
    const int w = source.width(), h = source.height();
    std::vector<int> error(static_cast<std::size_t>(w) * h * 3, 0);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int direction = y % 2 == 0 ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = direction > 0 ? i : w - 1 - i;
            const std::uint8_t* p = source.pixel(x, y);
            const int src[3] = {p[2], p[1], p[0]};
            int corrected[3];
            for (int c = 0; c < 3; ++c) {
                const int gathered = error[(static_cast<std::size_t>(y) * w + x) * 3 + c];
                const int v = src[c] + (gathered + kernel.divisor / 2) / kernel.divisor;
                corrected[c] = v < 0 ? 0 : (v > 255 ? 255 : v);
            }
            std::uint8_t pal[3];
            out[static_cast<std::size_t>(y) * w + x] =
                lookup.Lookup(static_cast<std::uint8_t>(corrected[0]), static_cast<std::uint8_t>(corrected[1]),
                              static_cast<std::uint8_t>(corrected[2]), pal[0], pal[1], pal[2]);
            for (const Tap& t : kernel.taps) {
                const int tx = x + t.offset * direction, ty = y + t.row;
                if (tx < 0 || tx >= w || ty >= h)
                    continue;
                for (int c = 0; c < 3; ++c)
                    error[(static_cast<std::size_t>(ty) * w + tx) * 3 + c] += t.weight * (corrected[c] - pal[c]);
            }
        }
    }
    return out;
}

} // namespace

TEST(GifReduceDither, MonochromeWithoutDitherSplitsAt128)
{
    for (const auto& [grey, index] : {std::pair{127, 0}, std::pair{128, 1}}) {
        const IndexedBitmap out = ReduceColors(uniform(5, 3, grey), GifReduction::Monochrome, GifDither::Nearest);
        ASSERT_EQ(out.indexes.size(), 15u);
        for (std::uint8_t i : out.indexes)
            EXPECT_EQ(i, index) << "grey " << grey;
        EXPECT_EQ(out.palette, (GifColorMap{{0, 0, 0}, {255, 255, 255}}));
    }
}

// Worked by hand from the kernels: black and white for greys, so every channel carries the same
// error and the threshold is grey 128.
TEST(GifReduceDither, MonochromeDiffusionWorkedExamples)
{
    struct Case {
        const char* name;
        GifDither mode;
        Bitmap24 source;
        std::vector<std::vector<int>> expected;
    };
    const Case cases[] = {
        // Row 0 leaves 202 (16ths) under column 0 and -236, -30, -308 under the others.
        {"Floyd-Steinberg 4 x 3 of 128", GifDither::FloydSteinberg, uniform(4, 3, 128),
         {{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}}},
        // The second row starts at the right: its right pixel gathers only -127 (-7) and turns
        // black; its left one gathers 7 x 121 - 635 (+13) and turns white. Left to right it
        // would be the other way round.
        {"Floyd-Steinberg serpentine", GifDither::FloydSteinberg, greyBitmap({{128, 0}, {128, 128}}),
         {{1, 0}, {1, 0}}},
        {"Burkes 3 x 2 of 128", GifDither::Burkes, uniform(3, 2, 128), {{1, 0, 1}, {0, 1, 0}}},
        {"Stucki 4 x 2 of 128", GifDither::Stucki, uniform(4, 2, 128), {{1, 0, 1, 0}, {0, 1, 0, 1}}},
        // Only the pixel two ahead gets error in the current row (32/200), so the first two
        // pixels are both white. The second row starts at the right with +1238 gathered.
        {"Stevenson-Arce 4 x 2 of 128", GifDither::SteveArche, uniform(4, 2, 128),
         {{1, 1, 0, 0}, {1, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IndexedBitmap out = ReduceColors(c.source, GifReduction::Monochrome, c.mode);
        EXPECT_EQ(indexRows(out), c.expected);
    }
}

TEST(GifReduceDither, MonochromeFloydSteinbergOfMidGreyIsHalfWhite)
{
    const IndexedBitmap out = ReduceColors(uniform(64, 64, 128), GifReduction::Monochrome, GifDither::FloydSteinberg);
    int white = 0;
    for (std::uint8_t i : out.indexes)
        white += i;
    EXPECT_NEAR(white, 64 * 64 / 2, 64 * 64 / 50);
}

// Every dither mode over the fixed palettes and the octree palette agrees with the plain rule
// on noisy pictures. The octree palette goes through the caching lookup, whose answers depend on
// the order the colours come in: the second picture's colours crowd into few cells, and its
// first row is one colour, so most cells are first met in the second row, right to left.
TEST(GifReduceDither, EveryModeFollowsTheDiffusionRule)
{
    Bitmap24 crowded = randomBitmap(40, 20, 3, 100, 16);
    for (int x = 0; x < 3 * crowded.width(); ++x)
        crowded.row(0)[x] = 100;
    const GifReduction methods[] = {GifReduction::Netscape, GifReduction::Quantize, GifReduction::GrayScale};
    for (const Bitmap24& source : {randomBitmap(23, 9, 7), crowded})
        for (GifDither mode : kAllModes)
            for (GifReduction method : methods) {
                SCOPED_TRACE(testing::Message() << source.width() << " wide, mode " << int(mode) << ", method "
                                                << int(method));
                const IndexedBitmap out = ReduceColors(source, method, mode, 4);
                std::vector<std::uint8_t> expected;
                if (method == GifReduction::Netscape) {
                    TNetscapeColorLookup lookup;
                    expected = referenceDither(source, lookup, kernelOf(mode));
                } else if (method == GifReduction::GrayScale) {
                    TGrayScaleLookup lookup;
                    expected = referenceDither(source, lookup, kernelOf(mode));
                } else {
                    const GifColorMap palette = CreateOptimizedPaletteFromDIB(source, 16);
                    EXPECT_EQ(out.palette, palette);
                    TFastColorLookup lookup(palette);
                    expected = referenceDither(source, lookup, kernelOf(mode));
                }
                EXPECT_EQ(out.indexes, expected);
            }
}

TEST(GifReduceDither, PalettePicturesMapExactlyInEveryMode)
{
    Bitmap24 cube(6, 6), greys(16, 16), mono(5, 4), few(3, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            std::uint8_t* p = cube.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(51 * x);
            p[1] = static_cast<std::uint8_t>(51 * y);
            p[2] = static_cast<std::uint8_t>(51 * ((x + y) % 6));
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = greys.pixel(x, y);
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(16 * y + x);
        }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            std::uint8_t* p = mono.pixel(x, y);
            p[0] = p[1] = p[2] = (x * y) % 3 == 0 ? 255 : 0;
        }
    // Five colours in five cells of their own stay exact with 8 octree colours.
    const std::uint8_t colours[6][3] = {{0, 0, 0}, {255, 0, 0}, {0, 200, 0}, {40, 40, 160}, {255, 255, 255}, {255, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        std::uint8_t* p = few.pixel(i % 3, i / 3);
        p[0] = colours[i][2];
        p[1] = colours[i][1];
        p[2] = colours[i][0];
    }
    const std::pair<GifReduction, const Bitmap24*> pictures[] = {
        {GifReduction::Netscape, &cube},
        {GifReduction::GrayScale, &greys},
        {GifReduction::Monochrome, &mono},
        {GifReduction::Quantize, &few},
    };
    for (const auto& [method, picture] : pictures)
        for (GifDither mode : kAllModes) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " method " << int(method));
            const IndexedBitmap out = ReduceColors(*picture, method, mode, 3);
            for (int y = 0; y < picture->height(); ++y)
                for (int x = 0; x < picture->width(); ++x) {
                    const std::uint8_t* p = picture->pixel(x, y);
                    ASSERT_EQ(out.color(x, y), (GifColor{p[2], p[1], p[0]})) << x << "," << y;
                }
        }
}

TEST(GifReduceDither, EngineWalksInSerpentineOrder)
{
    TGrayScaleLookup lookup;
    TSierraDitherer<> engine(3, lookup);
    std::uint8_t r, g, b;
    EXPECT_EQ(engine.Direction(), 1);
    EXPECT_EQ(engine.Column(), 0);
    engine.Dither(10, 10, 10, r, g, b);
    EXPECT_EQ(engine.Column(), 1);
    engine.NextLine();
    EXPECT_EQ(engine.Direction(), -1);
    EXPECT_EQ(engine.Column(), 2);
    EXPECT_EQ(engine.Dither(10, 20, 30, r, g, b), (77 * 10 + 150 * 20 + 29 * 30) >> 8);
    EXPECT_EQ(engine.Column(), 1);
    engine.NextLine();
    EXPECT_EQ(engine.Direction(), 1);
    EXPECT_EQ(engine.Column(), 0);

    TDitherEngine nearest(4, lookup);
    nearest.NextLine();
    EXPECT_EQ(nearest.Column(), 3);
    EXPECT_EQ(nearest.Dither(200, 200, 200, r, g, b), 200);
    EXPECT_EQ(nearest.Column(), 2);
}

TEST(GifReduceDither, UnknownMethodOrModeIsRefused)
{
    const Bitmap24 source = uniform(2, 2, 100);
    EXPECT_THROW(ReduceColors(source, static_cast<GifReduction>(3), GifDither::Nearest), EPictureError);
    EXPECT_THROW(ReduceColors(source, static_cast<GifReduction>(8), GifDither::Nearest), EPictureError);
    EXPECT_THROW(ReduceColors(source, GifReduction::Netscape, static_cast<GifDither>(7)), EPictureError);
    EXPECT_THROW(ReduceColors(source, GifReduction::Netscape, static_cast<GifDither>(-1)), EPictureError);
    EXPECT_THROW(ReduceColors(source, GifReduction::Quantize, GifDither::Nearest, 9), EPictureError);
    EXPECT_THROW(ReduceColors(source, GifReduction::Quantize, GifDither::Nearest, 0), EPictureError);
}
