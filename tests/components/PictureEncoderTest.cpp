#include "components/picture/BmpCodec.h"
#include "components/picture/JpegCodec.h"
#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

// Mean absolute difference per channel between two bitmaps of one size.
double meanError(const Bitmap24& a, const Bitmap24& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < 3 * a.width(); ++x)
            sum += std::abs(a.row(y)[x] - b.row(y)[x]);
    return sum / (3.0 * a.width() * a.height());
}

// A smooth picture, which JPEG keeps well.
Bitmap24 gradient(int width, int height)
{
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = b.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
            p[2] = static_cast<std::uint8_t>(128 + (x - y) / 4);
        }
    return b;
}

} // namespace

TEST(PictureEncoders, JpegOptions)
{
    const Bitmap24 source = gradient(64, 48);
    struct Case {
        const char* name;
        JpegEncodeOptions options;
        int components;
        double maxError;
    };
    const Case cases[] = {
        {"quality 95", {95, false, false}, 3, 2.0},
        {"quality 5", {5, false, false}, 3, 25.0},
        {"progressive", {90, true, false}, 3, 3.0},
        {"grey", {90, false, true}, 1, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = EncodeJpeg(source, c.options);
        const JpegInfo info = ReadJpegInfo(file);
        EXPECT_EQ(info.width, 64);
        EXPECT_EQ(info.height, 48);
        EXPECT_EQ(info.components, c.components);
        EXPECT_EQ(info.progressive, c.options.progressive);
        const Bitmap24 decoded = DecodeJpeg(file);
        Bitmap24 expected = source;
        if (c.options.grey)
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x) {
                    std::uint8_t* p = expected.pixel(x, y);
                    p[0] = p[1] = p[2] = GreyOf(p[2], p[1], p[0]);
                }
        EXPECT_LT(meanError(decoded, expected), c.maxError);
    }
    // Lower quality, smaller file; qualities outside 1..100 are clamped.
    const Bitmap24 busy = PatternBitmap(64, 48);
    EXPECT_LT(EncodeJpeg(busy, {10}).size(), EncodeJpeg(busy, {90}).size());
    EXPECT_EQ(EncodeJpeg(busy, {0}), EncodeJpeg(busy, {1}));
    EXPECT_EQ(EncodeJpeg(busy, {250}), EncodeJpeg(busy, {100}));
}

TEST(PictureEncoders, PngOptions)
{
    const Bitmap24 source = PatternBitmap(13, 9);
    struct Case {
        const char* name;
        PngEncodeOptions options;
    };
    const Case cases[] = {
        {"default", {}},
        {"stored", {0}},
        {"best", {9}},
        {"Adam7", {-1, false, true}},
        {"grey", {-1, true}},
        {"grey Adam7", {6, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PngImage png = DecodePng(EncodePng(source, c.options));
        EXPECT_EQ(png.colorType, c.options.grey ? 0 : 2);
        EXPECT_EQ(png.bitDepth, 8);
        EXPECT_EQ(png.interlaced, c.options.interlace);
        EXPECT_FALSE(png.transparent());
        if (!c.options.grey) {
            EXPECT_EQ(png.opaque, source);
            continue;
        }
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x) {
                const Rgb s = PixelOf(source, x, y);
                const std::uint8_t g = GreyOf(s[0], s[1], s[2]);
                ASSERT_EQ(PixelOf(png.opaque, x, y), (Rgb{g, g, g})) << x << "," << y;
            }
    }
    const Bitmap24 flat = gradient(200, 100);
    EXPECT_GT(EncodePng(flat, {0}).size(), EncodePng(flat, {9}).size());
}

// The transparent colour is stored as the PNG's transparent colour; in a grey picture its grey
// value is (so every pixel of that grey becomes transparent).
TEST(PictureEncoders, PngTransparentColour)
{
    Bitmap24 source(3, 1);
    const Rgb colours[] = {{10, 200, 30}, {30, 200, 10}, {10, 200, 30}};
    for (int x = 0; x < 3; ++x) {
        std::uint8_t* p = source.pixel(x, 0);
        p[0] = colours[x][2];
        p[1] = colours[x][1];
        p[2] = colours[x][0];
    }
    const std::int32_t transparent = 10 | 200 << 8 | 30 << 16; // 0x00BBGGRR

    const PngImage colour = DecodePng(EncodePng(source, {-1, false, false, transparent}));
    EXPECT_EQ(colour.transparentColor, transparent);
    EXPECT_EQ(colour.withAlpha.pixels[3], 0);
    EXPECT_EQ(colour.withAlpha.pixels[7], 255);
    EXPECT_EQ(colour.withAlpha.pixels[11], 0);

    const PngImage grey = DecodePng(EncodePng(source, {-1, true, false, transparent}));
    const std::uint8_t g = GreyOf(10, 200, 30);
    EXPECT_EQ(grey.transparentColor, g | g << 8 | g << 16);
    EXPECT_EQ(grey.withAlpha.pixels[3], 0);
    EXPECT_EQ(grey.withAlpha.pixels[7], GreyOf(30, 200, 10) == g ? 0 : 255);
}

TEST(PictureEncoders, BmpRoundTripsEveryRowPadding)
{
    for (int width = 1; width <= 5; ++width) {
        SCOPED_TRACE(width);
        Bitmap24 source = PatternBitmap(width, 3);
        for (int y = 0; y < 3; ++y) // padding bytes hold junk; the file must not
            std::fill(source.row(y) + 3 * width, source.row(y) + source.stride(), 0xAB);
        const Bytes file = EncodeBmp(source);
        EXPECT_EQ(file.size(), 54 + Bitmap24::strideFor(width) * 3);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[28], 24); // bits a pixel
        for (std::size_t i = 54 + 3 * static_cast<std::size_t>(width); i < 54 + Bitmap24::strideFor(width); ++i)
            EXPECT_EQ(file[i], 0);
        EXPECT_EQ(DecodeBmp(file), source);
    }
}

TEST(PictureEncoders, EmptyPicturesAreRefused)
{
    const Bitmap24 empty;
    EXPECT_THROW(EncodeJpeg(empty), EPictureError);
    EXPECT_THROW(EncodePng(empty), EPictureError);
    EXPECT_THROW(EncodeBmp(empty), EPictureError);
}
