#include "components/gifreduce/ColorLookup.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lumadesk;

namespace {

struct Answer {
    int index;
    GifColor color;
};

Answer ask(TColorLookup& lookup, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    GifColor c;
    const int index = lookup.Lookup(r, g, b, c.r, c.g, c.b);
    return {index, c};
}

struct Case {
    GifColor in;
    int index;
    GifColor out;
};

void expectAnswers(TColorLookup& lookup, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b));
        const Answer a = ask(lookup, c.in.r, c.in.g, c.in.b);
        EXPECT_EQ(a.index, c.index);
        EXPECT_EQ(a.color, c.out);
    }
}

} // namespace

TEST(GifReduceLookup, NetscapeCubeLevels)
{
    TNetscapeColorLookup lookup;
    EXPECT_EQ(lookup.Colors(), 216);
    expectAnswers(lookup, {
        {{47, 47, 47}, 0, {0, 0, 0}},          // (47 + 3) div 51 = 0
        {{48, 0, 0}, 36, {51, 0, 0}},          // (48 + 3) div 51 = 1
        {{0, 48, 0}, 6, {0, 51, 0}},
        {{0, 0, 48}, 1, {0, 0, 51}},
        {{48, 100, 255}, 53, {51, 102, 255}},  // levels 1, 2, 5
        {{255, 255, 255}, 215, {255, 255, 255}},
        {{251, 0, 0}, 36 * 4, {204, 0, 0}},   // 254 div 51 = 4
        {{252, 0, 0}, 36 * 5, {255, 0, 0}},   // 255 div 51 = 5
    });
    const GifColorMap palette = lookup.Palette();
    ASSERT_EQ(palette.size(), 216u);
    EXPECT_EQ(palette[36 * 2 + 6 * 3 + 4], (GifColor{102, 153, 204}));
}

TEST(GifReduceLookup, GreyWeights)
{
    TGrayScaleLookup lookup;
    EXPECT_EQ(lookup.Colors(), 256);
    expectAnswers(lookup, {
        {{255, 255, 255}, 255, {255, 255, 255}},
        {{1, 1, 1}, 1, {1, 1, 1}},
        {{255, 0, 0}, 76, {76, 76, 76}},       // 19635 shr 8
        {{0, 255, 0}, 149, {149, 149, 149}},   // 38250 shr 8
        {{0, 0, 255}, 28, {28, 28, 28}},       // 7395 shr 8
        {{100, 50, 200}, 82, {82, 82, 82}},    // 21000 shr 8
    });
    EXPECT_EQ(lookup.Palette()[200], (GifColor{200, 200, 200}));
}

TEST(GifReduceLookup, MonochromeThreshold)
{
    TMonochromeLookup lookup;
    EXPECT_EQ(lookup.Colors(), 2);
    expectAnswers(lookup, {
        {{127, 127, 127}, 0, {0, 0, 0}},       // 32512 is not above 127 x 256
        {{128, 128, 128}, 1, {255, 255, 255}}, // 32768
        {{255, 0, 0}, 0, {0, 0, 0}},
        {{0, 255, 0}, 1, {255, 255, 255}},
        {{0, 0, 255}, 0, {0, 0, 0}},
    });
}

TEST(GifReduceLookup, FastLookupNearestBySumOfAbsoluteDifferences)
{
    // (60, 0, 0) is nearer to black by the sum of differences (60 against 75); by the
    // straight-line distance (25, 25, 25) would be (43 against 60).
    TFastColorLookup lookup({{200, 0, 0}, {25, 25, 25}, {60, 0, 0}, {0, 200, 0}});
    EXPECT_EQ(lookup.Colors(), 4);
    expectAnswers(lookup, {
        {{0, 0, 0}, 2, {60, 0, 0}},
        {{150, 40, 40}, 0, {200, 0, 0}}, // 130 against 155, 170 and 350
        {{0, 255, 0}, 3, {0, 200, 0}},
    });
}

TEST(GifReduceLookup, FastLookupFirstOfEqualDistancesWins)
{
    TFastColorLookup redFirst({{10, 0, 0}, {0, 10, 0}});
    EXPECT_EQ(ask(redFirst, 0, 0, 0).index, 0);
    TFastColorLookup greenFirst({{0, 10, 0}, {10, 0, 0}});
    const Answer a = ask(greenFirst, 0, 0, 0);
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(a.color, (GifColor{0, 10, 0}));
}

TEST(GifReduceLookup, FastLookupFirstEntryOfACellSeedsIt)
{
    // Both entries lie in the cell of black; the first one answers for the whole cell, even
    // for black itself.
    TFastColorLookup lookup({{3, 3, 3}, {0, 0, 0}});
    const Answer a = ask(lookup, 0, 0, 0);
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(a.color, (GifColor{3, 3, 3}));
}

TEST(GifReduceLookup, FastLookupFirstColourOfACellDecidesIt)
{
    // Red 8..15 (green and blue below 8) is one cell that no entry seeds. Its first colour is
    // searched; every later colour of the cell gets the same answer.
    const GifColorMap palette = {{0, 0, 0}, {20, 0, 0}};
    {
        TFastColorLookup lookup(palette);
        EXPECT_EQ(ask(lookup, 9, 0, 0).index, 0);  // 9 against 11
        EXPECT_EQ(ask(lookup, 15, 0, 0).index, 0); // would be 1 (15 against 5)
        EXPECT_EQ(ask(lookup, 16, 0, 0).index, 1); // the next cell is entry 1's own
    }
    {
        TFastColorLookup lookup(palette);
        EXPECT_EQ(ask(lookup, 15, 0, 0).index, 1);
        EXPECT_EQ(ask(lookup, 9, 0, 0).index, 1);
    }
}

TEST(GifReduceLookup, FastLookupPaletteLimits)
{
    EXPECT_THROW(TFastColorLookup(GifColorMap{}), std::invalid_argument);
    // Entries beyond the first 256 are not served: pure blue, present only there, gets the
    // nearest of the reds.
    GifColorMap big(300, GifColor{0, 0, 255});
    for (std::size_t i = 0; i < 256; ++i)
        big[i] = {static_cast<std::uint8_t>(i), 0, 0};
    TFastColorLookup lookup(big);
    EXPECT_EQ(lookup.Colors(), 256);
    EXPECT_EQ(lookup.Palette().size(), 256u);
    const Answer a = ask(lookup, 0, 0, 255);
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(a.color, (GifColor{0, 0, 0}));
}
