#include "components/picture/JpegCodec.h"
#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

// Flat 16 × 16 blocks, aligned with the encoder's blocks, so that each block decodes to
// (nearly) its own colour whatever the chroma subsampling.
const Rgb kBlockColours[] = {{255, 0, 0}, {0, 160, 0}, {20, 40, 230}, {250, 240, 10},
                             {128, 128, 128}, {0, 0, 0}, {255, 255, 255}, {90, 200, 180}};

Rgb blockColour(int x, int y, int blocksAcross)
{
    return kBlockColours[static_cast<std::size_t>((y / 16 * blocksAcross + x / 16) % 8)];
}

Bitmap24 blocks(int width, int height)
{
    Bitmap24 b(width, height);
    const int across = (width + 15) / 16;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = blockColour(x, y, across);
            std::uint8_t* p = b.pixel(x, y);
            p[0] = c[2];
            p[1] = c[1];
            p[2] = c[0];
        }
    return b;
}

bool near(const Rgb& a, const Rgb& b, int tolerance)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]) > tolerance)
            return false;
    return true;
}

// Checks the centre pixel of every block.
void expectBlocks(const Bitmap24& got, int blocksAcross, int blocksDown, int tolerance, bool grey = false)
{
    for (int by = 0; by < blocksDown; ++by)
        for (int bx = 0; bx < blocksAcross; ++bx) {
            Rgb want = blockColour(bx * 16, by * 16, blocksAcross);
            if (grey) {
                const std::uint8_t g = GreyOf(want[0], want[1], want[2]);
                want = {g, g, g};
            }
            const Rgb have = PixelOf(got, bx * 16 + 8, by * 16 + 8);
            EXPECT_TRUE(near(have, want, tolerance))
                << "block " << bx << "," << by << ": got " << int(have[0]) << " " << int(have[1]) << " "
                << int(have[2]) << ", want " << int(want[0]) << " " << int(want[1]) << " " << int(want[2]);
        }
}

} // namespace

TEST(DecoderJpeg, BaselineProgressiveAndGreyPictures)
{
    struct Case {
        const char* name;
        JpegEncodeOptions options;
        int components;
    };
    const Case cases[] = {
        {"baseline", {95, false, false}, 3},
        {"progressive", {95, true, false}, 3},
        {"greyscale", {95, false, true}, 1},
        {"greyscale progressive", {95, true, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = EncodeJpeg(blocks(64, 32), c.options);
        const JpegInfo info = ReadJpegInfo(file);
        EXPECT_EQ(info.width, 64);
        EXPECT_EQ(info.height, 32);
        EXPECT_EQ(info.components, c.components);
        EXPECT_EQ(info.progressive, c.options.progressive);
        const Bitmap24 got = DecodeJpeg(file);
        ASSERT_EQ(got.width(), 64);
        ASSERT_EQ(got.height(), 32);
        expectBlocks(got, 4, 2, 4, c.options.grey);
    }
}

// CMYK files exist in two forms: plain ink amounts, and inverted ones with an Adobe marker (as
// Adobe's programs write them, also as YCCK). Each decodes to the same colours.
TEST(DecoderJpeg, CmykWithAndWithoutAdobeInversion)
{
    struct Ink {
        std::array<std::uint8_t, 4> cmyk;
        Rgb rgb;
    };
    const Ink inks[] = {
        {{0, 0, 0, 0}, {255, 255, 255}},   {{255, 0, 0, 0}, {0, 255, 255}},
        {{0, 255, 255, 0}, {255, 0, 0}},   {{0, 0, 0, 255}, {0, 0, 0}},
        {{0, 0, 0, 128}, {127, 127, 127}}, {{51, 102, 153, 51}, {163, 122, 82}},
    };
    const int width = 16 * 6, height = 16;
    std::vector<std::array<std::uint8_t, 4>> samples;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            samples.push_back(inks[x / 16].cmyk);

    struct Case {
        const char* name;
        bool adobe;
        bool ycck;
    };
    for (const Case c : {Case{"plain CMYK", false, false}, Case{"Adobe CMYK", true, false},
                         Case{"Adobe YCCK", true, true}}) {
        SCOPED_TRACE(c.name);
        const Bytes file = MakeCmykJpeg(width, height, samples, c.adobe, c.ycck);
        const JpegInfo info = ReadJpegInfo(file);
        EXPECT_EQ(info.components, 4);
        EXPECT_EQ(info.adobeMarker, c.adobe);
        const Bitmap24 got = DecodeJpeg(file);
        for (std::size_t i = 0; i < std::size(inks); ++i) {
            const Rgb have = PixelOf(got, static_cast<int>(i) * 16 + 8, 8);
            EXPECT_TRUE(near(have, inks[i].rgb, 3))
                << "ink " << i << ": got " << int(have[0]) << " " << int(have[1]) << " " << int(have[2]);
        }
    }
}

// DCT scaling gives 1/2, 1/4, 1/8 of the size, rounded up, with the colours kept.
TEST(DecoderJpeg, ScaledDecodingSizes)
{
    const Bytes file = EncodeJpeg(blocks(100, 75), {100, false, false});
    struct Case {
        int scale, width, height;
    };
    for (const Case c : {Case{1, 100, 75}, Case{2, 50, 38}, Case{4, 25, 19}, Case{8, 13, 10}}) {
        SCOPED_TRACE(c.scale);
        const Bitmap24 got = DecodeJpeg(file, c.scale);
        EXPECT_EQ(got.width(), c.width);
        EXPECT_EQ(got.height(), c.height);
        // The first block's centre, wherever it lands at this scale.
        EXPECT_TRUE(near(PixelOf(got, 8 / c.scale, 8 / c.scale), kBlockColours[0], 6));
    }
    EXPECT_THROW(DecodeJpeg(file, 3), EPictureError);
}

// The smallest DCT scale that still covers the box, decided with integer division.
TEST(DecoderJpeg, ScaleForThumbnailBox)
{
    struct Case {
        int width, height, boxWidth, boxHeight, scale;
    };
    const Case cases[] = {
        {4000, 3000, 90, 90, 8}, // 500 × 375 still covers 90 × 90
        {90, 90, 90, 90, 1},     // exactly the box: whole
        {720, 540, 90, 90, 4},   // 540 div 8 = 67 is too small
        {720, 720, 90, 90, 8},   // exactly 90 at an eighth
        {719, 720, 90, 90, 4},   // 719 div 8 = 89
        {180, 90, 90, 90, 1},    // 90 div 2 = 45
        {360, 180, 90, 90, 2},
        {45, 30, 90, 90, 1},     // smaller than the box
        {4000, 3000, 0, 90, 1},  // a box without area
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegScaleForBox(c.width, c.height, c.boxWidth, c.boxHeight), c.scale)
            << c.width << "x" << c.height << " in " << c.boxWidth << "x" << c.boxHeight;
}

// A file cut in its entropy data keeps what arrived (the library's warning is silenced);
// a file cut before its first scan cannot be shown.
TEST(DecoderJpeg, FilesCutShort)
{
    // Flat blocks on top, busy pixels below, so that most of the data comes after the top row.
    Bitmap24 picture = blocks(64, 64);
    const Bitmap24 busy = PatternBitmap(64, 64);
    for (int y = 16; y < 64; ++y)
        std::copy(busy.row(y), busy.row(y) + 3 * 64, picture.row(y));
    const Bytes file = EncodeJpeg(picture, {95, false, false});
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() * 3 / 4));
    const Bitmap24 got = DecodeJpeg(cut);
    ASSERT_EQ(got.width(), 64);
    ASSERT_EQ(got.height(), 64);
    expectBlocks(got, 4, 1, 4); // the first row of blocks

    for (const std::size_t keep : {std::size_t{0}, std::size_t{2}, std::size_t{100}}) {
        const Bytes head(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_THROW(DecodeJpeg(head), EPictureError) << keep << " bytes";
    }
}

TEST(DecoderJpeg, NotAJpegFails)
{
    PngFixture png{2, 2, 0, 8, false, {1, 2, 3, 4}};
    for (const Bytes& bytes : {MakePng(png), Bytes{'h', 'e', 'l', 'l', 'o'}, Bytes{0xFF, 0xD8, 0x00, 0x12, 0x34}}) {
        try {
            DecodeJpeg(bytes);
            ADD_FAILURE() << "decoded";
        } catch (const EPictureError& e) {
            EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos) << e.what();
        }
    }
}
