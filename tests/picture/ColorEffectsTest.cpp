// The colour effects: worked values of each effect, and every fast path (integer luminance,
// tables, quarters, row bands) against a plain per-pixel implementation of the formulas.
#include "picture/ColorEffects.h"

#include "components/RGBHSV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace lumadesk {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb at(const Bitmap24& bitmap, int x, int y)
{
    const std::uint8_t* p = bitmap.pixel(x, y);
    return {p[2], p[1], p[0]};
}

void put(Bitmap24& bitmap, int x, int y, Rgb c)
{
    std::uint8_t* p = bitmap.pixel(x, y);
    p[0] = static_cast<std::uint8_t>(c.b);
    p[1] = static_cast<std::uint8_t>(c.g);
    p[2] = static_cast<std::uint8_t>(c.r);
}

Bitmap24 onePixel(Rgb c)
{
    Bitmap24 bitmap(1, 1);
    put(bitmap, 0, 0, c);
    return bitmap;
}

// A grey pixel (v, v, v) has luminance v (the weights sum to 1.000001).
Rgb greyOf(int v)
{
    return {v, v, v};
}

Rgb effectOf(const std::function<Bitmap24(const Bitmap24&)>& effect, Rgb c)
{
    return at(effect(onePixel(c)), 0, 0);
}

// Random colours, odd sizes and enough rows for the work to be split into bands; the first
// row runs through every grey, so every luminance occurs.
Bitmap24 randomPicture(int width = 401, int height = 163)
{
    Bitmap24 bitmap(width, height);
    std::mt19937 random(20240611);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (y == 0) {
                put(bitmap, x, y, greyOf(x % 256));
                continue;
            }
            const auto v = random();
            put(bitmap, x, y, {static_cast<int>(v & 255), static_cast<int>((v >> 8) & 255),
                               static_cast<int>((v >> 16) & 255)});
        }
    return bitmap;
}

// ---- the formulas, pixel by pixel ----

int referenceLuminance(Rgb c)
{
    const int s = c.r * 298912 + c.g * 586611 + c.b * 114478;
    const double y = std::nearbyint(s / 1000000.0);
    return y < 0 ? 0 : (y > 255 ? 255 : static_cast<int>(y));
}

int limitRound(long double v)
{
    v = std::nearbyintl(v);
    return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v));
}

Rgb referenceTint(int y, long double tr, long double tg, long double tb)
{
    return {limitRound(y / 255.0L * tr), limitRound(y / 255.0L * tg), limitRound(y / 255.0L * tb)};
}

struct Tint {
    long double r, g, b;
};

// The tint of saturation 0.6 and value 240 at hue H.
Tint hueTint(float h)
{
    float r, g, b;
    HSVToRGB(h, 0.6f, 240.0f, r, g, b);
    return {r, g, b};
}

Rgb referenceTint(int y, const Tint& t)
{
    return referenceTint(y, t.r, t.g, t.b);
}

int referenceGamma(int y, double gamma)
{
    return limitRound(std::pow(static_cast<double>(y), gamma) * 255.0 / std::pow(255.0, gamma));
}

// The posterisation levels of n: bounds and values.
struct Levels {
    std::vector<int> bound, value;
};

Levels posterizeLevels(int n)
{
    const double q = 256.0 / n;
    const double r = 255.0 / (n - 1);
    Levels levels{std::vector<int>(n + 1), std::vector<int>(n)};
    for (int i = 0; i < n; ++i) {
        // A double times a small integer is exact in the 64-bit mantissa of long double.
        levels.bound[i] = static_cast<int>(std::floor(static_cast<long double>(q) * i));
        levels.value[i] = static_cast<int>(std::floor(static_cast<long double>(r) * i));
    }
    levels.bound[n] = 255;
    levels.value[n - 1] = 255;
    return levels;
}

int referencePosterize(int c, const Levels& levels)
{
    for (std::size_t i = 0; i < levels.value.size(); ++i)
        if (levels.bound[i] <= c && c < levels.bound[i + 1])
            return levels.value[i];
    return c;
}

// What one call of an effect fixes before it visits the pixels.
struct Call {
    int index;
    TEffectValues v;
    int width, height;
    Tint red = hueTint(0.0f), yellow = hueTint(1.0f / 6.0f), green = hueTint(1.0f / 3.0f),
         cyan = hueTint(0.5f), blue = hueTint(2.0f / 3.0f), magenta = hueTint(5.0f / 6.0f);
    Levels levels = posterizeLevels(v.FPosValue);
};

Rgb referencePixel(const Call& call, Rgb c, int x, int y)
{
    const TEffectValues& v = call.v;
    const int luma = referenceLuminance(c);
    const bool top = y <= (call.height - 1) / 2;
    const bool left = x <= (call.width - 1) / 2;
    switch (call.index) {
    case kEffectGrayScale: return greyOf(luma);
    case kEffectSepia:
        return {referenceGamma(luma, 0.8), referenceGamma(luma, 1.0), referenceGamma(luma, 1.2)};
    case kEffectRedFilter: return referenceTint(luma, call.red);
    case kEffectYellowFilter: return referenceTint(luma, call.yellow);
    case kEffectGreenFilter: return referenceTint(luma, call.green);
    case kEffectCyanFilter: return referenceTint(luma, call.cyan);
    case kEffectBlueFilter: return referenceTint(luma, call.blue);
    case kEffectMagentaFilter: return referenceTint(luma, call.magenta);
    case kEffectQuarter1:
        if (top)
            return left ? referenceTint(luma, call.red) : greyOf(luma);
        return referenceTint(luma, left ? call.green : call.blue);
    case kEffectQuarter2:
        if (top && left)
            return {limitRound(luma + 14.30652L), limitRound(luma - 2.86518L), limitRound(luma - 22.09575L)};
        if (top)
            return referenceTint(luma, call.cyan);
        return referenceTint(luma, left ? call.magenta : call.yellow);
    case kEffectCustomColor: {
        const long double fr = (v.FCustomColor & 255) / 255.0L;
        const long double fg = ((v.FCustomColor >> 8) & 255) / 255.0L;
        const long double fb = ((v.FCustomColor >> 16) & 255) / 255.0L;
        return {limitRound(luma * fr), limitRound(luma * fg), limitRound(luma * fb)};
    }
    case kEffectRandomColor: return referenceTint(luma, v.FRandomTintR, v.FRandomTintG, v.FRandomTintB);
    case kEffectNegaPosi: return {255 - c.r, 255 - c.g, 255 - c.b};
    case kEffectSolarize: {
        auto sol = [&](int ch) {
            if (v.FSolValue != 255 && ch >= v.FSolValue)
                ch = 255 - ch;
            return v.FSolNega ? 255 - ch : ch;
        };
        return {sol(c.r), sol(c.g), sol(c.b)};
    }
    case kEffectWhiteBlack: return greyOf(luma >= v.FMono2Value ? 255 : 0);
    case kEffectWhiteBlack4:
        return greyOf(luma < 64 ? 0 : luma < 128 ? 85 : luma < 192 ? 170 : 255);
    case kEffectPosterize:
        return {referencePosterize(c.r, call.levels), referencePosterize(c.g, call.levels),
                referencePosterize(c.b, call.levels)};
    case kEffectSwapRG: return {c.g, c.r, c.b};
    case kEffectSwapGB: return {c.r, c.b, c.g};
    case kEffectSwapBR: return {c.b, c.g, c.r};
    default: return c;
    }
}

Bitmap24 referenceEffect(int index, const TEffectValues& values, const Bitmap24& source)
{
    const Call call{index, values, source.width(), source.height()};
    Bitmap24 result(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            put(result, x, y, referencePixel(call, at(source, x, y), x, y));
    return result;
}

// ---- luminance and grey ----

TEST(ColorEffects, GreyOfTheWorkedColours)
{
    struct Case { Rgb colour; int y; };
    for (const Case c : {Case{{255, 0, 0}, 76}, Case{{0, 255, 0}, 150}, Case{{0, 0, 255}, 29},
                         Case{{255, 255, 255}, 255}, Case{{0, 0, 0}, 0},
                         // exactly on a half: 168.5 goes down, 97.5 up, to the even neighbour
                         Case{{12, 238, 221}, 168}, Case{{14, 146, 67}, 98}}) {
        EXPECT_EQ(Luminance(c.colour.r, c.colour.g, c.colour.b), c.y) << c.colour;
        EXPECT_EQ(effectOf(EffectGrayScale, c.colour), greyOf(c.y)) << c.colour;
    }
}

TEST(ColorEffects, GreyOfEveryColourMatchesTheDivision)
{
    Bitmap24 all(4096, 4096);
    for (int y = 0; y < 4096; ++y)
        for (int x = 0; x < 4096; ++x) {
            const int i = y * 4096 + x;
            put(all, x, y, {i >> 16, (i >> 8) & 255, i & 255});
        }
    const Bitmap24 grey = EffectGrayScale(all);
    int wrong = 0;
    for (int y = 0; y < 4096; ++y)
        for (int x = 0; x < 4096; ++x) {
            const Rgb c = at(all, x, y);
            if (at(grey, x, y) != greyOf(referenceLuminance(c)) && ++wrong <= 5)
                ADD_FAILURE() << c << " gives " << at(grey, x, y);
        }
    EXPECT_EQ(wrong, 0);
}

// ---- effects of the luminance ----

TEST(ColorEffects, SepiaOfTheWorkedGreys)
{
    struct Case { int y; Rgb expected; };
    for (const Case c : {Case{0, {0, 0, 0}}, Case{64, {84, 64, 49}}, Case{128, {147, 128, 112}},
                         Case{192, {203, 192, 181}}, Case{255, {255, 255, 255}}})
        EXPECT_EQ(effectOf(EffectSepia, greyOf(c.y)), c.expected) << "Y " << c.y;
}

TEST(ColorEffects, SingleColourTintsOnWhiteAndMidGrey)
{
    struct Case {
        const char* name;
        Bitmap24 (*effect)(const Bitmap24&);
        Rgb white, grey128;
    };
    for (const Case& c : {Case{"red", EffectRedFilter, {240, 96, 96}, {120, 48, 48}},
                          Case{"yellow", EffectYellowFilter, {240, 240, 96}, {120, 120, 48}},
                          Case{"green", EffectGreenFilter, {96, 240, 96}, {48, 120, 48}},
                          Case{"cyan", EffectCyanFilter, {96, 240, 240}, {48, 120, 120}},
                          Case{"blue", EffectBlueFilter, {96, 96, 240}, {48, 48, 120}},
                          Case{"magenta", EffectMagentaFilter, {240, 96, 240}, {120, 48, 120}}}) {
        EXPECT_EQ(effectOf(c.effect, greyOf(255)), c.white) << c.name;
        EXPECT_EQ(effectOf(c.effect, greyOf(128)), c.grey128) << c.name;
        EXPECT_EQ(effectOf(c.effect, greyOf(0)), greyOf(0)) << c.name;
    }
}

// Quarters of a 3 x 3 mid-grey picture: rows 0-1 and columns 0-1 are the top and left parts.
TEST(ColorEffects, QuartersSplitAnOddPictureWithTheLargerPartTopLeft)
{
    Bitmap24 grey(3, 3);
    grey.fill(128, 128, 128);
    struct Case {
        const char* name;
        Bitmap24 (*effect)(const Bitmap24&);
        Rgb topLeft, topRight, bottomLeft, bottomRight;
    };
    for (const Case& c : {Case{"quarter 1", EffectQuarter1, {120, 48, 48}, {128, 128, 128}, {48, 120, 48},
                               {48, 48, 120}},
                          Case{"quarter 2", EffectQuarter2, {142, 125, 106}, {48, 120, 120}, {120, 48, 120},
                               {120, 120, 48}}}) {
        const Bitmap24 result = c.effect(grey);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const Rgb expected = y <= 1 ? (x <= 1 ? c.topLeft : c.topRight)
                                            : (x <= 1 ? c.bottomLeft : c.bottomRight);
                EXPECT_EQ(at(result, x, y), expected) << c.name << " at " << x << "," << y;
            }
    }
}

TEST(ColorEffects, QuartersOfAOnePixelHighOrWidePicture)
{
    Bitmap24 row(2, 1);
    row.fill(255, 255, 255);
    const Bitmap24 wide = EffectQuarter1(row);
    EXPECT_EQ(at(wide, 0, 0), (Rgb{240, 96, 96})); // top left: red tint
    EXPECT_EQ(at(wide, 1, 0), greyOf(255));         // top right: grey

    Bitmap24 column(1, 2);
    column.fill(255, 255, 255);
    const Bitmap24 high = EffectQuarter1(column);
    EXPECT_EQ(at(high, 0, 0), (Rgb{240, 96, 96})); // top left: red tint
    EXPECT_EQ(at(high, 0, 1), (Rgb{96, 240, 96})); // bottom left: green tint
}

TEST(ColorEffects, CustomColourScalesTheLuminance)
{
    const Bitmap24 picture = randomPicture(97, 31);
    EXPECT_EQ(EffectCustomColor(picture, 0xFFFFFF), EffectGrayScale(picture)) << "white is plain grey";

    struct Case { TColorRef colour; int y; Rgb expected; };
    for (const Case c : {Case{0x0080FF, 255, {255, 128, 0}}, Case{0x0080FF, 128, {128, 64, 0}},
                         Case{0x000000, 255, {0, 0, 0}}, Case{0xFF0000, 200, {0, 0, 200}}})
        EXPECT_EQ(at(EffectCustomColor(onePixel(greyOf(c.y)), c.colour), 0, 0), c.expected)
            << std::hex << c.colour << std::dec << " Y " << c.y;
}

TEST(ColorEffects, RandomColourRoundsHalvesToEvenAndLimits)
{
    struct Case { double r, g, b; int y; Rgb expected; };
    for (const Case c : {Case{100.5, 0.5, 1.5, 255, {100, 0, 2}}, Case{240, 96, 96, 128, {120, 48, 48}},
                         Case{300, -5, 255, 255, {255, 0, 255}}})
        EXPECT_EQ(at(EffectRandomColor(onePixel(greyOf(c.y)), c.r, c.g, c.b), 0, 0), c.expected)
            << c.r << "," << c.g << "," << c.b << " Y " << c.y;
}

TEST(ColorEffects, RandomTintFromTheDraws)
{
    const Bitmap24 picture = randomPicture(97, 31);
    struct Case { int hue; Bitmap24 (*sameAs)(const Bitmap24&); };
    // Saturation draw 40 is 0.6, the saturation of the fixed tints.
    for (const Case& c : {Case{0, EffectRedFilter}, Case{120, EffectGreenFilter}, Case{240, EffectBlueFilter}}) {
        const TTint t = RandomColorTint(c.hue, 40);
        EXPECT_EQ(EffectRandomColor(picture, t.R, t.G, t.B), c.sameAs(picture)) << "hue " << c.hue;
    }
    // Saturations 0.20 and 0.89 at the ends of the draw.
    const TTint pale = RandomColorTint(0, 0);
    EXPECT_EQ(pale.R, 240.0);
    EXPECT_NEAR(pale.G, 192.0, 1e-4);
    EXPECT_NEAR(pale.B, 192.0, 1e-4);
    const TTint deep = RandomColorTint(0, 69);
    EXPECT_NEAR(deep.G, 26.4, 1e-4);
}

TEST(ColorEffects, WhiteBlackThresholdEdges)
{
    struct Case { int threshold, y, expected; };
    for (const Case c : {Case{0, 0, 255}, Case{128, 128, 255}, Case{128, 127, 0}, Case{255, 255, 255},
                         Case{255, 254, 0}, Case{256, 255, 0}})
        EXPECT_EQ(at(EffectWhiteBlack(onePixel(greyOf(c.y)), c.threshold), 0, 0), greyOf(c.expected))
            << "threshold " << c.threshold << " Y " << c.y;
}

TEST(ColorEffects, WhiteBlack4Boundaries)
{
    struct Case { int y, expected; };
    for (const Case c : {Case{0, 0}, Case{63, 0}, Case{64, 85}, Case{127, 85}, Case{128, 170}, Case{191, 170},
                         Case{192, 255}, Case{255, 255}})
        EXPECT_EQ(effectOf(EffectWhiteBlack4, greyOf(c.y)), greyOf(c.expected)) << "Y " << c.y;
}

// ---- effects of each channel ----

TEST(ColorEffects, NegativeInvertsEveryChannel)
{
    EXPECT_EQ(effectOf(EffectNegaPosi, {0, 100, 255}), (Rgb{255, 155, 0}));
}

TEST(ColorEffects, SolarizeChannels)
{
    struct Case { int threshold; bool invert; int in, out; };
    for (const Case c : {Case{128, false, 127, 127}, Case{128, false, 128, 127}, Case{128, false, 255, 0},
                         Case{128, true, 127, 128}, Case{128, true, 200, 200}, Case{0, false, 0, 255},
                         Case{255, false, 255, 255}, Case{255, true, 255, 0}, Case{254, false, 255, 0}})
        EXPECT_EQ(at(EffectSolarize(onePixel(greyOf(c.in)), c.threshold, c.invert), 0, 0), greyOf(c.out))
            << "threshold " << c.threshold << " invert " << c.invert << " channel " << c.in;
}

TEST(ColorEffects, SolarizeAtTheEndsOfTheThreshold)
{
    const Bitmap24 picture = randomPicture(97, 31);
    EXPECT_EQ(EffectSolarize(picture, 0, false), EffectNegaPosi(picture));
    EXPECT_EQ(EffectSolarize(picture, 255, false), picture);
    EXPECT_EQ(EffectSolarize(picture, 255, true), EffectNegaPosi(picture));
}

TEST(ColorEffects, PosterizeLevels)
{
    struct Case { int levels; std::vector<std::pair<int, int>> map; };
    const Case cases[] = {
        {2, {{0, 0}, {127, 0}, {128, 255}, {254, 255}, {255, 255}}},
        {4, {{0, 0}, {63, 0}, {64, 85}, {127, 85}, {128, 170}, {191, 170}, {192, 255}, {255, 255}}},
        // bounds 0, 42, 85, 127, 170, 213: the fourth is 127 because 256 / 6 as a double is
        // just below 128 / 3
        {6, {{41, 0}, {42, 51}, {84, 51}, {85, 102}, {126, 102}, {127, 153}, {169, 153}, {170, 204},
             {212, 204}, {213, 255}}},
        // values 0, 28, 56, 84, 113, 141, 169, ...: 3 and 6 times 255 / 9 land just below
        {10, {{24, 0}, {25, 28}, {76, 84}, {101, 84}, {153, 169}, {178, 169}, {230, 255}}},
    };
    for (const Case& c : cases)
        for (const auto& [in, out] : c.map)
            EXPECT_EQ(at(EffectPosterize(onePixel({in, in, in}), c.levels), 0, 0), greyOf(out))
                << c.levels << " levels, channel " << in;
}

TEST(ColorEffects, PosterizeLevelsOutsideTwoToThirtyTwoAreLimited)
{
    const Bitmap24 picture = randomPicture(97, 31);
    for (const int levels : {1, 0, -7})
        EXPECT_EQ(EffectPosterize(picture, levels), EffectPosterize(picture, 2)) << levels;
    for (const int levels : {33, 1000})
        EXPECT_EQ(EffectPosterize(picture, levels), EffectPosterize(picture, 32)) << levels;
}

TEST(ColorEffects, ChannelSwaps)
{
    const Rgb c{10, 20, 30};
    EXPECT_EQ(effectOf(EffectSwapRG, c), (Rgb{20, 10, 30}));
    EXPECT_EQ(effectOf(EffectSwapGB, c), (Rgb{10, 30, 20}));
    EXPECT_EQ(effectOf(EffectSwapBR, c), (Rgb{30, 20, 10}));
}

// ---- the catalogue ----

TEST(ColorEffects, EffectPositionsOfTheSubmenu)
{
    for (int i = -2; i < 30; ++i) {
        const bool separator = i == 1 || i == 4 || i == 15 || i == 18 || i == 22;
        EXPECT_EQ(IsEffectIndex(i), i >= 0 && i <= 25 && !separator) << i;
    }
}

TEST(ColorEffects, DispatchRunsTheRoutineOfEachPosition)
{
    const Bitmap24 picture = randomPicture(97, 31);
    TEffectValues v;
    v.FSolValue = 100;
    v.FSolNega = true;
    v.FMono2Value = 90;
    v.FPosValue = 5;
    v.FCustomColor = 0x4080C0;
    v.FRandomTintR = 12.5;
    v.FRandomTintG = 200;
    v.FRandomTintB = 77;
    struct Case { int index; std::function<Bitmap24(const Bitmap24&)> routine; };
    const Case cases[] = {
        {0, EffectNone},
        {2, EffectGrayScale},
        {3, EffectSepia},
        {5, EffectRedFilter},
        {6, EffectYellowFilter},
        {7, EffectGreenFilter},
        {8, EffectCyanFilter},
        {9, EffectBlueFilter},
        {10, EffectMagentaFilter},
        {11, EffectQuarter1},
        {12, EffectQuarter2},
        {13, [](const Bitmap24& s) { return EffectCustomColor(s, 0x4080C0); }},
        {14, [](const Bitmap24& s) { return EffectRandomColor(s, 12.5, 200, 77); }},
        {16, EffectNegaPosi},
        {17, [](const Bitmap24& s) { return EffectSolarize(s, 100, true); }},
        {19, [](const Bitmap24& s) { return EffectWhiteBlack(s, 90); }},
        {20, EffectWhiteBlack4},
        {21, [](const Bitmap24& s) { return EffectPosterize(s, 5); }},
        {23, EffectSwapRG},
        {24, EffectSwapGB},
        {25, EffectSwapBR},
    };
    for (const Case& c : cases) {
        const Bitmap24 result = ApplyColorEffectByIndex(c.index, picture, v);
        EXPECT_EQ(result, c.routine(picture)) << "position " << c.index;
        if (c.index != 0) {
            EXPECT_NE(result, picture) << "position " << c.index << " changed nothing";
        }
    }
    for (const int none : {1, 4, 15, 18, 22, 26, 27, -1, 1000})
        EXPECT_EQ(ApplyColorEffectByIndex(none, picture, v), picture) << "position " << none;
}

TEST(ColorEffects, EveryEffectMatchesTheFormulasPixelByPixel)
{
    const Bitmap24 picture = randomPicture();
    TEffectValues defaults;
    TEffectValues other;
    other.FSolValue = 77;
    other.FSolNega = true;
    other.FMono2Value = 200;
    other.FPosValue = 10;
    other.FCustomColor = 0x3080E0;
    const TTint tint = RandomColorTint(200, 13);
    other.FRandomTintR = tint.R;
    other.FRandomTintG = tint.G;
    other.FRandomTintB = tint.B;
    for (const TEffectValues& values : {defaults, other})
        for (int index = 0; index < kEffectRows; ++index) {
            if (!IsEffectIndex(index))
                continue;
            EXPECT_EQ(ApplyColorEffectByIndex(index, picture, values), referenceEffect(index, values, picture))
                << "position " << index;
        }
    for (int levels = kPosterizeLevelsMin; levels <= kPosterizeLevelsMax; ++levels) {
        TEffectValues v;
        v.FPosValue = levels;
        EXPECT_EQ(EffectPosterize(picture, levels), referenceEffect(kEffectPosterize, v, picture))
            << levels << " levels";
    }
}

TEST(ColorEffects, EmptyPictureGivesAnEmptyResult)
{
    const TEffectValues values;
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}})
        for (int index = 0; index < kEffectRows; ++index) {
            const Bitmap24 result = ApplyColorEffectByIndex(index, Bitmap24(w, h), values);
            EXPECT_EQ(result.width(), w);
            EXPECT_EQ(result.height(), h);
        }
}

} // namespace
} // namespace lumadesk
