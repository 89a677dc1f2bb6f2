#include "components/BitmapUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <vector>

using namespace lumadesk;

namespace {

// ---- Straightforward implementations of the defining arithmetic, one pixel at a time. The
// library's fast forms must agree with these byte for byte.

Bitmap24 referenceBilinear(const Bitmap24& src, int width, int height)
{
    const int sw = src.width(), sh = src.height();
    const long double xr = static_cast<long double>(sw) / width;
    const long double yr = static_cast<long double>(sh) / height;
    Bitmap24 out(width, height);
    for (int y = 0; y < height; ++y) {
        const long double sy = (y + 0.5L) * yr - 0.5L;
        const int iy = static_cast<int>(std::floor(sy));
        const long double fy = sy - iy;
        const int upper = iy < 0 ? 0 : iy;
        const int lower = iy + 1 > sh - 1 ? sh - 1 : iy + 1;
        for (int x = 0; x < width; ++x) {
            const long double sx = (x + 0.5L) * xr - 0.5L;
            const int ix = static_cast<int>(std::floor(sx));
            const long double fx = sx - ix;
            const int left = ix < 0 ? 0 : ix;
            const int right = ix + 1 > sw - 1 ? sw - 1 : ix + 1;
            for (int ch = 0; ch < 3; ++ch) {
                const int p00 = src.pixel(left, upper)[ch], p01 = src.pixel(right, upper)[ch];
                const int p10 = src.pixel(left, lower)[ch], p11 = src.pixel(right, lower)[ch];
                const long double v = fx * (p01 - p00) + fx * fy * (p11 + p00 - p01 - p10)
                    + fy * (p10 - p00) + p00;
                out.pixel(x, y)[ch] = static_cast<std::uint8_t>(std::nearbyintl(v));
            }
        }
    }
    return out;
}

double overlapWeight(int s, double lo, double hi)
{
    if (s > lo && s + 1 < hi)
        return 1;
    if (s <= lo && s + 1 < hi)
        return s + 1 - lo;
    if (s > lo && s + 1 >= hi)
        return hi - s;
    return hi - lo;
}

Bitmap24 referenceAreaAverage(const Bitmap24& src, int width, int height)
{
    const int sw = src.width(), sh = src.height();
    const double norm = static_cast<double>(sw * sh) / width / height;
    const double xr = static_cast<double>(sw) / width;
    const double yr = static_cast<double>(sh) / height;
    Bitmap24 out(width, height);
    for (int y = 0; y < height; ++y) {
        const double y0 = y * yr, y1 = (y + 1) * yr - 0.000001;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * xr, x1 = (x + 1) * xr - 0.000001;
            double sum[3] = {0, 0, 0};
            for (int sy = static_cast<int>(std::floor(y0)); sy <= static_cast<int>(std::floor(y1)); ++sy) {
                const double wy = overlapWeight(sy, y0, y1);
                for (int sx = static_cast<int>(std::floor(x0)); sx <= static_cast<int>(std::floor(x1)); ++sx) {
                    const double wx = overlapWeight(sx, x0, x1);
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += wx * wy * src.pixel(sx, sy)[ch];
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                out.pixel(x, y)[ch] = static_cast<std::uint8_t>(std::nearbyint(sum[ch] / norm));
        }
    }
    return out;
}

// Pictures of random bytes; `levels` below 256 gives small differences and hence many values
// that land on or near a half.
Bitmap24 randomPicture(int width, int height, unsigned seed, int levels = 256)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, levels - 1);
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                b.pixel(x, y)[ch] = static_cast<std::uint8_t>(byte(rng));
    return b;
}

Bitmap24 rowOfGreys(std::initializer_list<int> values)
{
    Bitmap24 b(static_cast<int>(values.size()), 1);
    int x = 0;
    for (const int v : values) {
        const auto g = static_cast<std::uint8_t>(v);
        b.pixel(x++, 0)[0] = g, b.pixel(x - 1, 0)[1] = g, b.pixel(x - 1, 0)[2] = g;
    }
    return b;
}

std::vector<int> greysOf(const Bitmap24& b)
{
    std::vector<int> v;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            v.push_back(b.pixel(x, y)[1]);
    return v;
}

struct SizeCase { int sw, sh, tw, th; };

// Shrinking, enlarging, integer and non-integer ratios, one-pixel sources and targets, and sizes
// large enough to be split across threads.
const SizeCase kSizes[] = {
    {1, 1, 7, 5},     {1, 9, 4, 4},     {9, 1, 3, 7},     {2, 2, 1, 1},     {5, 3, 1, 1},
    {4, 2, 7, 5},     {4, 2, 2, 3},     {2, 2, 1, 3},     {4, 1, 9, 3},     {3, 1, 10, 4},
    {2, 1, 3, 1},     {2, 2, 3, 3},     {3, 3, 2, 2},     {4, 4, 8, 8},     {4, 4, 12, 12},
    {7, 5, 13, 11},   {13, 11, 7, 5},   {10, 10, 15, 15}, {15, 15, 10, 10}, {17, 3, 100, 9},
    {64, 48, 192, 144}, {100, 75, 33, 25}, {99, 101, 100, 100}, {300, 200, 1000, 700},
    {1000, 700, 333, 251}, {640, 480, 1920, 1440},
};

} // namespace

TEST(StretchBitmapBilinear, EnlargingTwoPixelsRepeatsTheEdges)
{
    EXPECT_EQ(greysOf(StretchBitmapBilinear(rowOfGreys({0, 255}), 4, 1)), (std::vector<int>{0, 64, 191, 255}));
}

TEST(StretchBitmapBilinear, ValueNextToAHalfIsRoundedFromTheLongDoubleArithmetic)
{
    // Column 1 lies a hair above 28.5 in long double; in double the same expression rounds to 28.
    const std::vector<int> expected{34, 29, 14, 10, 86, 161, 139, 104, 91};
    EXPECT_EQ(greysOf(StretchBitmapBilinear(rowOfGreys({34, 1, 170, 91}), 9, 1)), expected);
    EXPECT_EQ(greysOf(referenceBilinear(rowOfGreys({34, 1, 170, 91}), 9, 1)), expected);
}

TEST(StretchBitmaps, SameSizeGivesAnIdenticalPicture)
{
    const Bitmap24 src = randomPicture(37, 23, 1);
    EXPECT_EQ(StretchBitmapBilinear(src, 37, 23), src);
    EXPECT_EQ(StretchBitmapAreaAverage(src, 37, 23), src);
    // The shortcut for the same size must give what the full arithmetic gives.
    EXPECT_EQ(referenceBilinear(src, 37, 23), src);
    EXPECT_EQ(referenceAreaAverage(src, 37, 23), src);
}

TEST(StretchBitmaps, OnePixelSourceGivesAUniformPicture)
{
    Bitmap24 src(1, 1);
    src.fill(10, 200, 33);
    Bitmap24 expected(9, 4);
    expected.fill(10, 200, 33);
    EXPECT_EQ(StretchBitmapBilinear(src, 9, 4), expected);
    EXPECT_EQ(StretchBitmapAreaAverage(src, 9, 4), expected);
}

TEST(StretchBitmapAreaAverage, TwoByTwoToOneGivesTheRoundedMean)
{
    struct Case { std::initializer_list<int> pixels; int expected; };
    // A mean of exactly .5 comes out below it: the 1e-6 trims make the sum a little short.
    for (const Case& c : {Case{{10, 20, 30, 41}, 25}, Case{{0, 0, 0, 3}, 1}, Case{{255, 255, 255, 254}, 255},
                          Case{{0, 0, 0, 2}, 0}, Case{{100, 100, 100, 102}, 100}}) {
        std::vector<int> px(c.pixels);
        Bitmap24 src(2, 2);
        for (int i = 0; i < 4; ++i)
            src.pixel(i % 2, i / 2)[0] = src.pixel(i % 2, i / 2)[1] = src.pixel(i % 2, i / 2)[2] =
                static_cast<std::uint8_t>(px[i]);
        EXPECT_EQ(greysOf(StretchBitmapAreaAverage(src, 1, 1)), std::vector<int>{c.expected}) << px[3];
    }
}

TEST(StretchBitmapAreaAverage, ValueNextToAHalfKeepsItsDefiningRounding)
{
    // The middle target pixel averages to 0.5 in exact arithmetic; the defining double sums give
    // 0.5000000000000001 and so 1, where summing in another order would give exactly 0.5 and 0.
    Bitmap24 src(2, 2);
    src.fill(0, 0, 0);
    src.pixel(0, 0)[1] = 2;
    EXPECT_EQ(greysOf(StretchBitmapAreaAverage(src, 1, 3)), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(greysOf(referenceAreaAverage(src, 1, 3)), (std::vector<int>{1, 1, 0}));
}

TEST(StretchBitmapAreaAverage, EnlargingGivesBlocksWithOneBlendedPixelAtEachSeam)
{
    // 2 -> 5: pixel 2 straddles the seam between the two source pixels.
    EXPECT_EQ(greysOf(StretchBitmapAreaAverage(rowOfGreys({0, 250}), 5, 1)), (std::vector<int>{0, 0, 125, 250, 250}));
}

TEST(StretchBitmaps, AgreeWithTheDefiningArithmeticOnRandomPictures)
{
    unsigned seed = 10;
    for (const SizeCase c : kSizes) {
        for (const int levels : {256, 4}) {
            const Bitmap24 src = randomPicture(c.sw, c.sh, ++seed, levels);
            const Bitmap24 copy = src;
            ASSERT_EQ(StretchBitmapBilinear(src, c.tw, c.th), referenceBilinear(src, c.tw, c.th))
                << "bilinear " << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th << " levels " << levels;
            ASSERT_EQ(StretchBitmapAreaAverage(src, c.tw, c.th), referenceAreaAverage(src, c.tw, c.th))
                << "area " << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th << " levels " << levels;
            ASSERT_EQ(src, copy) << "the source must not change";
        }
    }
}

TEST(StretchBitmaps, ResultIsTwentyFourBitWithClearedPadding)
{
    const Bitmap24 src = randomPicture(5, 5, 3);
    for (const Bitmap24& b : {StretchBitmapBilinear(src, 7, 3), StretchBitmapAreaAverage(src, 2, 3)}) {
        for (int y = 0; y < b.height(); ++y)
            for (std::size_t i = 3 * static_cast<std::size_t>(b.width()); i < b.stride(); ++i)
                EXPECT_EQ(b.row(y)[i], 0);
    }
}

TEST(StretchBitmaps, EmptySourceIsRefusedAndTargetsAreAtLeastOnePixel)
{
    const Bitmap24 none(0, 5);
    EXPECT_THROW(StretchBitmapBilinear(none, 4, 4), std::invalid_argument);
    EXPECT_THROW(StretchBitmapAreaAverage(Bitmap24(5, 0), 4, 4), std::invalid_argument);
    Bitmap24 src(3, 2);
    src.fill(7, 8, 9);
    Bitmap24 onePixel(1, 1);
    onePixel.fill(7, 8, 9);
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{-3, 1}, std::pair{1, 0}}) {
        EXPECT_EQ(StretchBitmapBilinear(src, w, h), onePixel) << w << "x" << h;
        EXPECT_EQ(StretchBitmapAreaAverage(src, w, h), onePixel) << w << "x" << h;
    }
}

// ---- FilterBitmap

namespace {

int copyCentre(int, int, const FilterWindow& w, std::uint8_t* pixel, int)
{
    for (int ch = 0; ch < 3; ++ch)
        pixel[ch] = w[5][15 + ch];
    return 0;
}

int copyLeftNeighbour(int, int, const FilterWindow& w, std::uint8_t* pixel, int)
{
    for (int ch = 0; ch < 3; ++ch)
        pixel[ch] = w[5][3 * 4 + ch];
    return 0;
}

int writePosition(int x, int y, const FilterWindow&, std::uint8_t* pixel, int userData)
{
    pixel[0] = static_cast<std::uint8_t>(x);
    pixel[1] = static_cast<std::uint8_t>(y);
    pixel[2] = static_cast<std::uint8_t>(userData);
    return 1;
}

// Compares the whole 11 x 11 window with the source (black outside) and writes the number of
// mismatching bytes into the blue channel.
const Bitmap24* g_windowSource = nullptr;
int checkWindow(int x, int y, const FilterWindow& w, std::uint8_t* pixel, int)
{
    int mismatches = 0;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
            const int sx = x + dx, sy = y + dy;
            const bool inside = sx >= 0 && sy >= 0 && sx < g_windowSource->width() && sy < g_windowSource->height();
            for (int ch = 0; ch < 3; ++ch) {
                const int expected = inside ? g_windowSource->pixel(sx, sy)[ch] : 0;
                mismatches += w[5 + dy][3 * (5 + dx) + ch] != expected;
            }
        }
    pixel[0] = static_cast<std::uint8_t>(std::min(mismatches, 255));
    pixel[1] = pixel[2] = 0;
    return 0;
}

Bitmap24 blank(int w, int h)
{
    Bitmap24 b(w, h);
    b.fill(0, 0, 0);
    return b;
}

} // namespace

TEST(FilterBitmap, CopyingTheCentreGivesAnIdenticalPicture)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{5, 1}, std::pair{1, 6}, std::pair{31, 17}}) {
        const Bitmap24 src = randomPicture(w, h, 5);
        EXPECT_EQ(FilterBitmap(src, copyCentre, 0), src) << w << "x" << h;
    }
}

TEST(FilterBitmap, NeighboursOutsideThePictureAreBlack)
{
    Bitmap24 src(1, 1);
    src.fill(200, 150, 100);
    EXPECT_EQ(FilterBitmap(src, copyLeftNeighbour, 0), blank(1, 1));
}

TEST(FilterBitmap, WindowShowsElevenRowsOfElevenPixelsPaddedWithBlack)
{
    // Pictures smaller than, equal to and larger than the window in each direction.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{11, 11}, std::pair{14, 23}}) {
        const Bitmap24 src = randomPicture(w, h, 7, 255);
        Bitmap24 nonZero = src;
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < 3 * w; ++i)
                nonZero.row(y)[i] = static_cast<std::uint8_t>(src.row(y)[i] + 1); // black only in the padding
        g_windowSource = &nonZero;
        EXPECT_EQ(FilterBitmap(nonZero, checkWindow, 0), blank(w, h)) << w << "x" << h;
    }
    g_windowSource = nullptr;
}

TEST(FilterBitmap, CallbackGetsEveryPositionAndTheUserData)
{
    const Bitmap24 result = FilterBitmap(randomPicture(6, 4, 9), writePosition, 42);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(result.pixel(x, y)[0], x);
            EXPECT_EQ(result.pixel(x, y)[1], y);
            EXPECT_EQ(result.pixel(x, y)[2], 42);
        }
}

TEST(FilterBitmap, EmptySourceGivesAnEmptyPictureAndNoCallbackIsRefused)
{
    EXPECT_TRUE(FilterBitmap(Bitmap24(0, 3), copyCentre, 0).empty());
    EXPECT_THROW(FilterBitmap(Bitmap24(2, 2), nullptr, 0), std::invalid_argument);
}

TEST(FilterBitmapParallel, GivesTheSameResultAsTheSerialFilter)
{
    g_windowSource = nullptr;
    for (const auto& [w, h] : {std::pair{3, 2}, std::pair{700, 500}}) {
        const Bitmap24 src = randomPicture(w, h, 11);
        EXPECT_EQ(FilterBitmapParallel(src, copyCentre, 0), src);
        EXPECT_EQ(FilterBitmapParallel(src, writePosition, 7), FilterBitmap(src, writePosition, 7));
    }
}

TEST(ForEachRowBand, CoversEveryRowOnceAndPassesErrorsOn)
{
    std::vector<int> seen(5000, 0);
    ForEachRowBand(5000, 1000, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            ++seen[y];
    });
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 5000);
    EXPECT_THROW(ForEachRowBand(5000, 1000, [](int, int end) {
                     if (end == 5000)
                         throw std::runtime_error("band failed");
                 }),
                 std::runtime_error);
}
