// The thumbnail scaler: worked values by hand, and the fast routine against a plain transcription
// of the fixed-point arithmetic, pixel for pixel, over many size pairs.
#include "components/thumbs/ThumbResize.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace lumadesk;

Bitmap24 Row(std::initializer_list<int> values)
{
    Bitmap24 b(static_cast<int>(values.size()), 1);
    int x = 0;
    for (int v : values) {
        auto* p = b.pixel(x++, 0);
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(v);
    }
    return b;
}

std::vector<int> Blues(const Bitmap24& b)
{
    std::vector<int> v;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            v.push_back(b.pixel(x, y)[0]);
    return v;
}

// ---- the reference: one output sample at a time, straight from the formulas ----

using Samples = std::vector<int>;

Samples CubicRef(const Samples& s, int m)
{
    const int n = static_cast<int>(s.size());
    Samples out;
    for (int i = 0; i < m; ++i) {
        double pos = static_cast<double>(n - 1) * i / (m - 1);
        int k = static_cast<int>(std::trunc(pos)) - 1;
        double t = pos - std::trunc(pos) + 1;
        const double S = 1048576;
        std::int64_t w[4] = {
            static_cast<std::int64_t>(std::trunc(-(t - 1) * (t - 2) * (t - 3) / 6 * S + 0.5)),
            static_cast<std::int64_t>(std::trunc(t * (t - 2) * (t - 3) / 2 * S + 0.5)),
            static_cast<std::int64_t>(std::trunc(-t * (t - 1) * (t - 3) / 2 * S + 0.5)),
            static_cast<std::int64_t>(std::trunc(t * (t - 1) * (t - 2) / 6 * S + 0.5)),
        };
        std::int64_t value = 524288;
        for (int j = 0; j < 4; ++j) {
            int idx = k + j;
            if (idx < 0)
                idx = 0;
            if (idx > n - 1)
                idx = n - 1;
            value += s[idx] * w[j];
        }
        out.push_back(value < 0 ? 0 : value > 267386880 ? 255 : static_cast<int>(value >> 20));
    }
    return out;
}

Samples AreaRef(const Samples& s, int m)
{
    const int n = static_cast<int>(s.size());
    const auto recip = static_cast<std::uint64_t>(std::trunc(1 / (static_cast<double>(n) / m) * 4194304 + 0.5));
    Samples out;
    int S = 0;
    std::uint64_t F = 0;
    for (int i = 0; i < m; ++i) {
        double p = static_cast<double>(n) * (i + 1) / m;
        int e = static_cast<int>(std::trunc(p));
        auto g = static_cast<std::uint64_t>(std::trunc((p - std::trunc(p)) * 262144 + 0.5));
        std::uint64_t a = 131072;
        if (262144 - F != 0)
            a += s[S] * (262144 - F);
        for (int j = S + 1; j <= e - 1; ++j)
            a += s[j] * 262144ull;
        if (g != 0)
            a += s[e] * g;
        out.push_back(static_cast<int>(((a * recip) >> 40) & 0xFF));
        S = e;
        F = g;
    }
    return out;
}

Samples Resample(const Samples& s, int m)
{
    if (m == static_cast<int>(s.size()))
        return s;
    return m > static_cast<int>(s.size()) ? CubicRef(s, m) : AreaRef(s, m);
}

Bitmap24 ReferenceResize(const Bitmap24& src, int w, int h)
{
    // Rows, then columns, each channel on its own.
    Bitmap24 rows(w, src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int c = 0; c < 3; ++c) {
            Samples s;
            for (int x = 0; x < src.width(); ++x)
                s.push_back(src.pixel(x, y)[c]);
            const Samples r = Resample(s, w);
            for (int x = 0; x < w; ++x)
                rows.pixel(x, y)[c] = static_cast<std::uint8_t>(r[x]);
        }
    Bitmap24 out(w, h);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
            Samples s;
            for (int y = 0; y < rows.height(); ++y)
                s.push_back(rows.pixel(x, y)[c]);
            const Samples r = Resample(s, h);
            for (int y = 0; y < h; ++y)
                out.pixel(x, y)[c] = static_cast<std::uint8_t>(r[y]);
        }
    return out;
}

// ---- worked values ----

TEST(ThumbResize, OneRowEnlargedToThreeRowsRepeatsIt)
{
    Bitmap24 b = Row({200, 10});
    ASSERT_TRUE(ResizeBitmap(b, 2, 3));
    EXPECT_EQ(Blues(b), (std::vector<int>{200, 10, 200, 10, 200, 10}));
}

TEST(ThumbResize, WorkedValues)
{
    struct Case {
        std::initializer_list<int> in;
        int width;
        std::vector<int> out;
    } cases[] = {
        // Cubic: ends kept, the inner samples from the Lagrange weights with clamped indexes.
        {{0, 255}, 4, {0, 82, 173, 255}},
        {{100}, 3, {100, 100, 100}},
        // Area average: (2^17 + 255 · 2^18) · 2^21 taken from bit 40 is 127.75, so 127.
        {{0, 255}, 1, {127}},
        {{10, 20, 30, 40}, 2, {15, 35}},
    };
    for (const Case& c : cases) {
        Bitmap24 b = Row(c.in);
        ASSERT_TRUE(ResizeBitmap(b, c.width, 1));
        EXPECT_EQ(Blues(b), c.out) << "from " << c.in.size() << " to " << c.width;
    }
    // The fixed point loses a little on the way: 136 white samples average to 254.
    Bitmap24 white(136, 1);
    white.fill(255, 255, 255);
    ASSERT_TRUE(ResizeBitmap(white, 1, 1));
    EXPECT_EQ(Blues(white), std::vector<int>{254});
}

TEST(ThumbResize, MatchesTheReferenceBitForBitOverSizePairs)
{
    struct Pair {
        int w0, h0, w1, h1;
    } pairs[] = {
        {1, 1, 3, 2},   {2, 2, 4, 4},    {5, 3, 17, 11},  {17, 11, 5, 3},   {90, 67, 90, 67},
        {640, 480, 90, 67}, {91, 90, 90, 90}, {3, 2, 2, 3}, {1000, 7, 7, 1000}, {7, 1000, 1000, 7},
        {136, 1, 1, 1}, {180, 180, 90, 90}, {250, 187, 90, 67}, {33, 47, 89, 13}, {750, 500, 90, 60},
    };
    for (const Pair& p : pairs) {
        const Bitmap24 src = fixtures::PatternBitmap(p.w0, p.h0);
        Bitmap24 fast = src;
        ASSERT_TRUE(ResizeBitmap(fast, p.w1, p.h1));
        const Bitmap24 ref = ReferenceResize(src, p.w1, p.h1);
        EXPECT_TRUE(fast == ref) << p.w0 << "x" << p.h0 << " -> " << p.w1 << "x" << p.h1;
    }
}

TEST(ThumbResize, EmptyBitmapOrTargetWithoutAreaIsRefused)
{
    Bitmap24 empty;
    EXPECT_FALSE(ResizeBitmap(empty, 3, 3));
    EXPECT_FALSE(FitBitmap(empty, 90, 90));
    Bitmap24 b = fixtures::PatternBitmap(4, 4);
    EXPECT_FALSE(ResizeBitmap(b, 0, 3));
    EXPECT_EQ(b.width(), 4);
}

TEST(FitSize, KeepsProportionsAndNeverEnlarges)
{
    struct Case {
        int w, h, maxW, maxH;
        TFitSize expected;
    } cases[] = {
        {4000, 3000, 90, 90, {90, 67}}, // 90 / (4/3) = 67.5
        {3000, 4000, 90, 90, {67, 90}},
        {60, 40, 90, 90, {60, 40}},     // fits: stays
        {300, 200, 90, 90, {90, 60}},   // exactly 60, not 59.99...
        {200, 200, 90, 90, {90, 90}},
        {500, 100, 90, 10, {50, 10}},   // the height overflows: the height decides
        {100, 500, 10, 90, {10, 50}},
        {1000, 1, 90, 90, {90, 1}},     // never below one pixel
        {0, 40, 90, 72, {90, 72}},      // no size: the box
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitSize(c.w, c.h, c.maxW, c.maxH), c.expected) << c.w << "x" << c.h;
}

TEST(FitBitmap, ShrinksToTheFittedSizeAndLeavesAFittingBitmapUntouched)
{
    Bitmap24 big = fixtures::PatternBitmap(400, 300);
    ASSERT_TRUE(FitBitmap(big, 90, 90));
    EXPECT_EQ(big.width(), 90);
    EXPECT_EQ(big.height(), 67);
    const Bitmap24 small = fixtures::PatternBitmap(60, 40);
    Bitmap24 copy = small;
    ASSERT_TRUE(FitBitmap(copy, 90, 90));
    EXPECT_TRUE(copy == small);
}

} // namespace
