#include "components/picture/GifDecoder.h"
#include "components/picture/GifEncoder.h"
#include "components/picture/PictureError.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

std::int32_t packed(const GifColor& c)
{
    return c.r | (c.g << 8) | (c.b << 16);
}

std::set<std::int32_t> distinctColours(const GifImage& gif)
{
    std::set<std::int32_t> out;
    for (std::uint8_t i : gif.frames.at(0).indexes)
        out.insert(packed(gif.colorOf(gif.frames[0], i)));
    return out;
}

} // namespace

// What the file holds, decoded with the program's own decoder, is the reduced picture.
TEST(GifEncoder, RoundTripKeepsTheReducedPicture)
{
    struct Case {
        const char* name;
        int width, height;
        GifEncodeOptions options;
        bool transparent;
    };
    const Case cases[] = {
        {"octree 256, Floyd-Steinberg", 37, 23, {GifReduction::Quantize, 8, GifDither::FloydSteinberg, false, -1}, false},
        {"octree 256, interlaced", 37, 23, {GifReduction::Quantize, 8, GifDither::FloydSteinberg, true, -1}, false},
        {"octree 32, transparent", 37, 23, {GifReduction::Quantize, 5, GifDither::Stucki, false, -1}, true},
        {"cube, interlaced and transparent", 29, 17, {GifReduction::Netscape, 8, GifDither::Burkes, true, -1}, true},
        {"greys, one column interlaced", 1, 5, {GifReduction::GrayScale, 8, GifDither::Nearest, true, -1}, false},
        {"black and white, one row", 9, 1, {GifReduction::Monochrome, 8, GifDither::SteveArche, false, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap24 source = PatternBitmap(c.width, c.height);
        const IndexedBitmap reduced = ReduceColors(source, c.options.reduction, c.options.dither, c.options.reductionBits);
        GifEncodeOptions options = c.options;
        const GifColor chosen = reduced.color(c.width / 2, c.height / 2);
        if (c.transparent)
            options.transparentColor = packed(chosen);

        const GifImage gif = DecodeGif(EncodeGif(source, options));

        EXPECT_EQ(gif.screenWidth, c.width);
        EXPECT_EQ(gif.screenHeight, c.height);
        ASSERT_EQ(gif.frames.size(), 1u);
        const GifFrame& frame = gif.frames[0];
        EXPECT_EQ(frame.interlaced, c.options.interlace);
        EXPECT_TRUE(frame.localMap.empty());
        ASSERT_EQ(frame.width, c.width);
        ASSERT_EQ(frame.height, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(gif.colorOf(frame, frame.index(x, y)), reduced.color(x, y)) << x << "," << y;
        if (c.transparent) {
            ASSERT_GE(frame.transparentIndex, 0);
            EXPECT_EQ(gif.colorOf(frame, static_cast<std::uint8_t>(frame.transparentIndex)), chosen);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    EXPECT_EQ(frame.index(x, y) == frame.transparentIndex, reduced.color(x, y) == chosen);
        } else {
            EXPECT_EQ(frame.transparentIndex, -1);
        }
    }
}

TEST(GifEncoder, TransparentColourTakesTheNearestColourOfTheMap)
{
    // Black and white only; light grey is nearest to white.
    Bitmap24 source(4, 2);
    for (int x = 0; x < 4; ++x) {
        source.pixel(x, 0)[0] = source.pixel(x, 0)[1] = source.pixel(x, 0)[2] = 0;
        source.pixel(x, 1)[0] = source.pixel(x, 1)[1] = source.pixel(x, 1)[2] = 255;
    }
    const GifImage made = MakeGifImage(source, {GifReduction::Monochrome, 8, GifDither::Nearest, false, 0xC8C8C8});
    const GifFrame& frame = made.frames.at(0);
    EXPECT_TRUE(frame.hasControl);
    ASSERT_GE(frame.transparentIndex, 0);
    EXPECT_EQ(made.globalMap.at(static_cast<std::size_t>(frame.transparentIndex)), (GifColor{255, 255, 255}));
    EXPECT_EQ(frame.index(0, 1), frame.transparentIndex);
    EXPECT_NE(frame.index(0, 0), frame.transparentIndex);
}

TEST(GifEncoder, GlobalMapHoldsTheUsedColoursMostUsedFirst)
{
    const Bitmap24 source = PatternBitmap(40, 30);
    const Bytes file = EncodeGif(source, {GifReduction::Quantize, 4, GifDither::Nearest, false, -1});
    ASSERT_GT(file.size(), 13u);
    EXPECT_EQ(file[10] & 0x80, 0x80); // a global map
    EXPECT_EQ(file[10] & 0x08, 0x08); // sorted by use

    const GifImage gif = DecodeGif(file);
    std::map<int, int> uses;
    for (std::uint8_t i : gif.frames[0].indexes)
        ++uses[i];
    ASSERT_FALSE(uses.empty());
    EXPECT_LE(uses.size(), 16u);
    EXPECT_EQ(uses.rbegin()->first, static_cast<int>(uses.size()) - 1); // no gaps
    for (int i = 1; i < static_cast<int>(uses.size()); ++i)
        EXPECT_GE(uses[i - 1], uses[i]) << i;
    std::size_t mapSize = 2; // the used colours, filled up to a power of two
    while (mapSize < uses.size())
        mapSize *= 2;
    EXPECT_EQ(gif.globalMap.size(), mapSize);
}

TEST(GifEncoder, SaveSettingsListOfReductions)
{
    struct Case {
        int index;
        GifReduction reduction;
        int bits;
    };
    const Case cases[] = {
        {0, GifReduction::Quantize, 3}, {5, GifReduction::Quantize, 8}, {6, GifReduction::Netscape, 8},
        {7, GifReduction::Monochrome, 8}, {8, GifReduction::GrayScale, 8},
    };
    for (const Case& c : cases) {
        GifEncodeOptions options;
        SetGifReductionFromList(options, c.index);
        EXPECT_EQ(options.reduction, c.reduction) << c.index;
        if (c.reduction == GifReduction::Quantize)
            EXPECT_EQ(options.reductionBits, c.bits) << c.index;
    }
    GifEncodeOptions options;
    EXPECT_THROW(SetGifReductionFromList(options, 9), EPictureError);
    EXPECT_THROW(SetGifReductionFromList(options, -1), EPictureError);

    const Bitmap24 source = PatternBitmap(50, 40);
    SetGifReductionFromList(options, 8);
    for (std::int32_t c : distinctColours(DecodeGif(EncodeGif(source, options))))
        EXPECT_TRUE((c & 0xff) == ((c >> 8) & 0xff) && (c & 0xff) == ((c >> 16) & 0xff)) << std::hex << c;
    SetGifReductionFromList(options, 0);
    options.dither = GifDither::JaJuNi;
    EXPECT_LE(distinctColours(DecodeGif(EncodeGif(source, options))).size(), 8u);
}

TEST(GifEncoder, RefusesWhatItCannotWrite)
{
    EXPECT_THROW(EncodeGif(Bitmap24()), EPictureError);
    EXPECT_THROW(EncodeGif(PatternBitmap(4, 4), {GifReduction::Netscape, 8, static_cast<GifDither>(9), false, -1}),
                 EPictureError);
    GifImage broken;
    broken.screenWidth = broken.screenHeight = 2;
    broken.globalMap = {{0, 0, 0}, {255, 255, 255}};
    GifFrame frame;
    frame.width = frame.height = 2;
    frame.indexes = {0, 1, 0}; // one pixel short
    broken.frames.push_back(frame);
    EXPECT_THROW(WriteGif(broken), EPictureError);
    broken.frames[0].indexes.push_back(1);
    EXPECT_NO_THROW(WriteGif(broken));
    broken.screenWidth = 65536;
    EXPECT_THROW(WriteGif(broken), EPictureError);
}

// Any decoded image written again reads back the same: positions, maps, timing, disposal,
// transparency, interlace and the loop extension.
TEST(GifEncoder, WritesEveryPartOfTheImageModel)
{
    GifFixture g;
    g.screenWidth = 6;
    g.screenHeight = 5;
    g.globalMap = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    g.backgroundIndex = 2;
    g.loopCount = 4;
    g.loopBeforeFrame = 1;
    GifFrameFixture first{0, 0, 6, 5, {}, {}, false, GifControlFixture{1, 10, -1}};
    for (int i = 0; i < 30; ++i)
        first.indexes.push_back(static_cast<std::uint8_t>(i % 4));
    GifFrameFixture second{1, 2, 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 0}, {}, true, GifControlFixture{3, 25, 5}};
    second.localMap = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {11, 12, 13}, {14, 15, 16}};
    GifFrameFixture third{4, 0, 2, 1, {3, 1}};
    g.frames = {first, second, third};
    const GifImage original = DecodeGif(MakeGif(g));

    const GifImage copy = DecodeGif(WriteGif(original));

    EXPECT_EQ(copy.screenWidth, 6);
    EXPECT_EQ(copy.screenHeight, 5);
    EXPECT_EQ(copy.globalMap, original.globalMap);
    EXPECT_EQ(copy.backgroundIndex, 2);
    EXPECT_EQ(copy.loopCount, 4);
    EXPECT_EQ(copy.loopFrame, 1);
    ASSERT_EQ(copy.frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GifFrame &a = original.frames[i], &b = copy.frames[i];
        EXPECT_EQ(b.left, a.left);
        EXPECT_EQ(b.top, a.top);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
        EXPECT_EQ(b.indexes, a.indexes);
        EXPECT_EQ(b.interlaced, a.interlaced);
        EXPECT_EQ(b.localMap, a.localMap);
        EXPECT_EQ(b.hasControl, a.hasControl);
        EXPECT_EQ(b.disposal, a.disposal);
        EXPECT_EQ(b.delay, a.delay);
        EXPECT_EQ(b.transparentIndex, a.transparentIndex);
    }
}
