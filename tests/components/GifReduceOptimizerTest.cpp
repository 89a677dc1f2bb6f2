#include "components/gifreduce/ColorMapOptimizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace lumadesk;

namespace {

const GifColor kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kBlack{0, 0, 0}, kYellow{255, 255, 0};

GifFrame frame(int width, int height, std::vector<std::uint8_t> indexes, GifColorMap localMap = {},
               int transparentIndex = -1)
{
    GifFrame f;
    f.width = width;
    f.height = height;
    f.indexes = std::move(indexes);
    f.localMap = std::move(localMap);
    f.hasControl = transparentIndex >= 0;
    f.transparentIndex = transparentIndex;
    return f;
}

// The colour of every pixel, or nothing for a transparent one.
std::vector<std::optional<GifColor>> colours(const GifImage& image, const GifFrame& f)
{
    std::vector<std::optional<GifColor>> out;
    for (std::uint8_t i : f.indexes)
        out.push_back(i == f.transparentIndex ? std::nullopt : std::optional(image.colorOf(f, i)));
    return out;
}

std::vector<std::vector<std::optional<GifColor>>> allColours(const GifImage& image)
{
    std::vector<std::vector<std::optional<GifColor>>> out;
    for (const GifFrame& f : image.frames)
        out.push_back(colours(image, f));
    return out;
}

std::vector<std::string> optimize(GifImage& image)
{
    std::vector<std::string> warnings;
    TColorMapOptimizer(image, [&](const std::string& w) { warnings.push_back(w); }).Optimize();
    return warnings;
}

} // namespace

TEST(GifReduceOptimizer, FramesShareOneMapOfTheUsedColoursMostUsedFirst)
{
    GifImage image;
    image.screenWidth = 3;
    image.screenHeight = 2;
    // red 3, green 1, blue 2; white unused
    image.frames.push_back(frame(3, 2, {0, 0, 0, 1, 2, 2}, {kRed, kGreen, kBlue, kWhite}));
    // blue 2, red 1, black 1; yellow unused
    image.frames.push_back(frame(2, 2, {0, 0, 1, 2}, {kBlue, kRed, kBlack, kYellow}));
    const auto before = allColours(image);

    EXPECT_TRUE(optimize(image).empty());

    // Blue and red are used 4 times each, green and black once. Equal counts keep the order of
    // the colours by value (red + 256 green + 65536 blue), largest first.
    EXPECT_EQ(image.globalMap, (GifColorMap{kBlue, kRed, kGreen, kBlack}));
    for (const GifFrame& f : image.frames)
        EXPECT_TRUE(f.localMap.empty());
    EXPECT_EQ(allColours(image), before);
    EXPECT_EQ(image.frames[0].indexes, (std::vector<std::uint8_t>{1, 1, 1, 2, 0, 0}));
    EXPECT_EQ(image.frames[1].indexes, (std::vector<std::uint8_t>{0, 0, 1, 3}));
}

TEST(GifReduceOptimizer, GlobalAndLocalMapsAreCountedApart)
{
    GifImage image;
    image.globalMap = {kWhite, kBlack, kYellow, kRed};
    image.frames.push_back(frame(2, 2, {1, 1, 3, 1}));                 // global: black 3, red 1
    image.frames.push_back(frame(2, 1, {1, 0}, {kGreen, kRed}));       // local: red 1, green 1
    image.frames.push_back(frame(0, 0, {}, {kBlue, kBlue}));           // empty: not counted
    image.frames.push_back(frame(1, 2, {2, 2}));                       // global: yellow 2
    const auto before = allColours(image);

    optimize(image);

    EXPECT_EQ(image.globalMap, (GifColorMap{kBlack, kYellow, kRed, kGreen}));
    EXPECT_EQ(allColours(image), before);
    EXPECT_TRUE(image.frames[2].localMap.empty());
}

TEST(GifReduceOptimizer, ColourThatDoesNotFitTakesTheNearestBySumOfAbsoluteDifferences)
{
    // 256 colours used twice each, and (0, 250, 0) once: it does not fit. Its nearest colour is
    // (0, 200, 0) (50 apart); summing the signed differences would have given (250, 0, 0) at 0.
    GifColorMap many;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 255; ++i)
        many.push_back({static_cast<std::uint8_t>(i), 0, 0});
    many.push_back({0, 200, 0});
    for (int i = 0; i < 256; ++i) {
        pixels.push_back(static_cast<std::uint8_t>(i));
        pixels.push_back(static_cast<std::uint8_t>(i));
    }
    GifImage image;
    image.frames.push_back(frame(32, 16, pixels, many));
    image.frames.push_back(frame(1, 1, {0}, {{0, 250, 0}, kBlack}));

    optimize(image);

    ASSERT_EQ(image.globalMap.size(), 256u);
    EXPECT_EQ(image.colorOf(image.frames[1], image.frames[1].indexes[0]), (GifColor{0, 200, 0}));
    EXPECT_EQ(colours(image, image.frames[0]), [&] {
        GifImage copy;
        copy.frames.push_back(frame(32, 16, pixels, many));
        return colours(copy, copy.frames[0]);
    }());
}

TEST(GifReduceOptimizer, TransparencyKeepsAPlaceForABlackEntryAtTheEnd)
{
    // 256 reds used once each, and a transparent frame with blue three times: 255 places for
    // colours (blue, then reds from 255 down to 2), then black for the transparent pixels.
    GifColorMap reds;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 256; ++i) {
        reds.push_back({static_cast<std::uint8_t>(i), 0, 0});
        pixels.push_back(static_cast<std::uint8_t>(i));
    }
    GifImage image;
    image.frames.push_back(frame(16, 16, pixels, reds));
    image.frames.push_back(frame(5, 1, {1, 0, 1, 1, 0}, {kYellow, {0, 0, 200}}, 0));

    optimize(image);

    const GifColorMap& map = image.globalMap;
    ASSERT_EQ(map.size(), 256u);
    EXPECT_EQ(map[0], (GifColor{0, 0, 200}));
    EXPECT_EQ(map[1], (GifColor{255, 0, 0}));
    EXPECT_EQ(map[254], (GifColor{2, 0, 0}));
    EXPECT_EQ(map[255], kBlack);
    const GifFrame& transparent = image.frames[1];
    EXPECT_EQ(transparent.transparentIndex, 255);
    EXPECT_EQ(transparent.indexes, (std::vector<std::uint8_t>{0, 255, 0, 0, 255}));
    // The two reds that did not fit show their nearest colour, red 2.
    EXPECT_EQ(image.colorOf(image.frames[0], image.frames[0].indexes[0]), (GifColor{2, 0, 0}));
    EXPECT_EQ(image.colorOf(image.frames[0], image.frames[0].indexes[1]), (GifColor{2, 0, 0}));
    EXPECT_EQ(image.colorOf(image.frames[0], image.frames[0].indexes[77]), (GifColor{77, 0, 0}));
    // The opaque frame keeps no transparent index.
    EXPECT_EQ(image.frames[0].transparentIndex, -1);
}

TEST(GifReduceOptimizer, TransparentFrameWithoutTransparentPixelsLosesItsTransparency)
{
    GifImage image;
    image.frames.push_back(frame(2, 1, {0, 1}, {kRed, kGreen, kBlue, kWhite}, 3));

    optimize(image);

    EXPECT_EQ(image.frames[0].transparentIndex, -1);
    EXPECT_EQ(image.globalMap, (GifColorMap{kGreen, kRed})); // equal counts: larger value first
    EXPECT_EQ(image.frames[0].indexes, (std::vector<std::uint8_t>{1, 0}));
}

TEST(GifReduceOptimizer, IndexesBeyondTheMapBecomeTheFirstColourWithAWarning)
{
    GifImage image;
    image.frames.push_back(frame(3, 1, {5, 1, 200}, {kRed, kGreen}));
    image.frames.push_back(frame(1, 1, {0}, {kBlue, kWhite}));

    const std::vector<std::string> warnings = optimize(image);

    EXPECT_EQ(warnings, (std::vector<std::string>{"Color not in color table"}));
    EXPECT_EQ(colours(image, image.frames[0]),
              (std::vector<std::optional<GifColor>>{kRed, kGreen, kRed}));
    EXPECT_EQ(image.globalMap, (GifColorMap{kRed, kBlue, kGreen}));
}
