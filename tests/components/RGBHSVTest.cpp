#include "components/RGBHSV.h"

#include "components/Numbers.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

struct Rgb { int r, g, b; };

Rgb roundedRgb(float H, float S, float V)
{
    float r, g, b;
    HSVToRGB(H, S, V, r, g, b);
    return {static_cast<int>(Round(static_cast<double>(r))), static_cast<int>(Round(static_cast<double>(g))),
            static_cast<int>(Round(static_cast<double>(b)))};
}

} // namespace

TEST(RGBHSV, PrimaryAndSecondaryColoursGiveTheirHue)
{
    struct Case { float r, g, b, h, s, v; };
    for (const Case c : {Case{255, 0, 0, 0.0f, 1, 255}, Case{0, 0, 255, 2.0f / 3.0f, 1, 255},
                         Case{255, 0, 255, 5.0f / 6.0f, 1, 255}, Case{0, 255, 0, 1.0f / 3.0f, 1, 255},
                         Case{255, 255, 0, 1.0f / 6.0f, 1, 255}, Case{0, 128, 128, 0.5f, 1, 128},
                         Case{200, 100, 100, 0.0f, 0.5f, 200}}) {
        float h, s, v;
        RGBToHSV(c.r, c.g, c.b, h, s, v);
        EXPECT_FLOAT_EQ(h, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_FLOAT_EQ(s, c.s);
        EXPECT_EQ(v, c.v);
        float r, g, b;
        HSVToRGB(h, s, v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-3);
        EXPECT_NEAR(g, c.g, 1e-3);
        EXPECT_NEAR(b, c.b, 1e-3);
    }
}

TEST(RGBHSV, GreyHasNoHueAndComesBackGrey)
{
    for (const float a : {0.0f, 1.0f, 127.0f, 255.0f}) {
        float h, s, v;
        RGBToHSV(a, a, a, h, s, v);
        EXPECT_EQ(h, -1.0f);
        EXPECT_EQ(s, 0.0f);
        EXPECT_EQ(v, a);
        float r, g, b;
        HSVToRGB(h, s, v, r, g, b);
        EXPECT_EQ(r, a);
        EXPECT_EQ(g, a);
        EXPECT_EQ(b, a);
    }
}

TEST(RGBHSV, TintsOfTheSixHues)
{
    struct Case { float h; Rgb expected; };
    for (const Case c : {Case{0.0f, {240, 96, 96}}, Case{1.0f / 6.0f, {240, 240, 96}},
                         Case{1.0f / 3.0f, {96, 240, 96}}, Case{0.5f, {96, 240, 240}},
                         Case{2.0f / 3.0f, {96, 96, 240}}, Case{5.0f / 6.0f, {240, 96, 240}}}) {
        const Rgb got = roundedRgb(c.h, 0.6f, 240.0f);
        EXPECT_EQ(got.r, c.expected.r) << "H " << c.h;
        EXPECT_EQ(got.g, c.expected.g) << "H " << c.h;
        EXPECT_EQ(got.b, c.expected.b) << "H " << c.h;
    }
}

TEST(RGBHSV, HueOfOneOrMoreWrapsAround)
{
    struct Case { float h; Rgb expected; };
    // Without the wrap, H = 1 would fall into the last sector and come out magenta.
    for (const Case c : {Case{1.0f, {240, 96, 96}}, Case{1.5f, {96, 240, 240}}, Case{2.0f, {240, 96, 96}}}) {
        const Rgb got = roundedRgb(c.h, 0.6f, 240.0f);
        EXPECT_EQ(got.r, c.expected.r) << "H " << c.h;
        EXPECT_EQ(got.g, c.expected.g) << "H " << c.h;
        EXPECT_EQ(got.b, c.expected.b) << "H " << c.h;
    }
}

TEST(RGBHSV, EveryColourOnAGridSurvivesTheRoundTrip)
{
    for (int r = 0; r <= 255; r += 5)
        for (int g = 0; g <= 255; g += 5)
            for (int b = 0; b <= 255; b += 5) {
                float h, s, v;
                RGBToHSV(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), h, s, v);
                ASSERT_TRUE(h == -1.0f || (h >= 0.0f && h <= 1.0f)) << r << "," << g << "," << b;
                const Rgb back = roundedRgb(h, s, v);
                ASSERT_EQ(back.r, r) << r << "," << g << "," << b;
                ASSERT_EQ(back.g, g) << r << "," << g << "," << b;
                ASSERT_EQ(back.b, b) << r << "," << g << "," << b;
            }
}
