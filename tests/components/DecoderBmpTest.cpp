#include "components/picture/BmpCodec.h"
#include "components/picture/PictureError.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

std::vector<Rgb> paletteOf(int entries)
{
    std::vector<Rgb> p;
    for (int i = 0; i < entries; ++i)
        p.push_back({static_cast<std::uint8_t>(i * 13 + 5), static_cast<std::uint8_t>(250 - i * 7),
                     static_cast<std::uint8_t>(i * 101)});
    return p;
}

// Index of pixel (x, y) for a palette of `entries` colours.
std::uint32_t indexAt(int x, int y, int entries)
{
    return static_cast<std::uint32_t>(x * 3 + y * 5) % static_cast<std::uint32_t>(entries);
}

struct DepthCase {
    const char* name;
    BmpFixture fixture;
    std::function<Rgb(int x, int y)> expected;
};

constexpr int kW = 5, kH = 3; // 5 pixels leave padding at the end of every row

DepthCase indexed(const char* name, int bpp, bool topDown = false, std::uint32_t header = 40)
{
    const int entries = 1 << bpp;
    std::vector<std::uint32_t> values;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            values.push_back(indexAt(x, y, entries));
    BmpFixture f;
    f.width = kW;
    f.height = topDown ? -kH : kH;
    f.bpp = bpp;
    f.headerSize = header;
    f.palette = paletteOf(entries);
    f.data = PackBmpRows(kW, kH, bpp, values, topDown);
    const std::vector<Rgb> palette = f.palette;
    return {name, f, [palette, entries](int x, int y) { return palette[indexAt(x, y, entries)]; }};
}

// Each direct-colour case stores the same five colours in every row, in its own pixel format.
const Rgb kColours[kW] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

DepthCase direct(const char* name, int bpp, std::uint32_t compression, std::array<std::uint32_t, 3> masks,
                 std::function<std::uint32_t(const Rgb&)> pack, bool topDown = false, std::uint32_t header = 40)
{
    std::vector<std::uint32_t> values;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            values.push_back(pack(kColours[x]));
    BmpFixture f;
    f.width = kW;
    f.height = topDown ? -kH : kH;
    f.bpp = bpp;
    f.compression = compression;
    f.headerSize = header;
    f.masks = masks;
    f.data = PackBmpRows(kW, kH, bpp, values, topDown);
    return {name, f, [](int x, int) { return kColours[x]; }};
}

std::uint32_t scaleTo(std::uint8_t v, int bits) { return v * ((1u << bits) - 1) / 255; }

} // namespace

TEST(DecoderBmp, EveryBitDepthAndRowOrder)
{
    auto rgb555 = [](const Rgb& c) { return scaleTo(c[0], 5) << 10 | scaleTo(c[1], 5) << 5 | scaleTo(c[2], 5); };
    auto rgb565 = [](const Rgb& c) { return scaleTo(c[0], 5) << 11 | scaleTo(c[1], 6) << 5 | scaleTo(c[2], 5); };
    auto rgb888 = [](const Rgb& c) { return std::uint32_t(c[0]) << 16 | std::uint32_t(c[1]) << 8 | c[2]; };
    auto rgb101010 = [](const Rgb& c) {
        return scaleTo(c[0], 10) << 20 | scaleTo(c[1], 10) << 10 | scaleTo(c[2], 10);
    };
    const DepthCase cases[] = {
        indexed("1 bit", 1),
        indexed("2 bits", 2),
        indexed("4 bits", 4),
        indexed("8 bits", 8),
        indexed("8 bits top-down", 8, true),
        indexed("4 bits, OS/2 header", 4, false, 12),
        direct("16 bits 555", 16, 0, {}, rgb555),
        direct("16 bits 565 fields", 16, 3, {0xF800, 0x07E0, 0x001F}, rgb565),
        direct("24 bits", 24, 0, {}, rgb888),
        direct("24 bits top-down", 24, 0, {}, rgb888, true),
        direct("32 bits", 32, 0, {}, rgb888),
        direct("32 bits 10-bit fields", 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}, rgb101010),
        direct("32 bits fields in a V4 header", 32, 3, {0x0000FF00, 0x00FF0000, 0xFF000000},
               [](const Rgb& c) { return std::uint32_t(c[0]) << 8 | std::uint32_t(c[1]) << 16 | std::uint32_t(c[2]) << 24; },
               true, 108),
        direct("16 bits 565 in a V5 header", 16, 3, {0xF800, 0x07E0, 0x001F}, rgb565, false, 124),
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap24 got = DecodeBmp(MakeBmp(c.fixture));
        ASSERT_EQ(got.width(), kW);
        ASSERT_EQ(got.height(), kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(PixelOf(got, x, y), c.expected(x, y)) << "at " << x << "," << y;
    }
}

// Channels narrower than 8 bits are spread over the whole 0..255 range.
TEST(DecoderBmp, NarrowChannelsAreScaled)
{
    BmpFixture f;
    f.width = 2;
    f.height = 1;
    f.bpp = 16;
    f.compression = 3;
    f.masks = {0xF800, 0x07E0, 0x001F};
    f.data = PackBmpRows(2, 1, 16, {16u << 11 | 32u << 5 | 1u, 31u << 11 | 63u << 5 | 31u});
    const Bitmap24 got = DecodeBmp(MakeBmp(f));
    EXPECT_EQ(PixelOf(got, 0, 0), (Rgb{132, 130, 8}));
    EXPECT_EQ(PixelOf(got, 1, 0), (Rgb{255, 255, 255}));
}

// Run-length streams with runs, literal runs (padded to 16 bits), moves and line ends; what a
// move skips shows palette entry 0. Rows are listed top-down, the stream starts at the bottom.
TEST(DecoderBmp, RunLengthEncodedPictures)
{
    struct Case {
        const char* name;
        int bpp;
        std::uint32_t compression;
        int width, height;
        Bytes stream;
        std::vector<std::vector<int>> rows; // expected palette indexes, top row first
    };
    const Case cases[] = {
        {"RLE8 runs, literals, move right", 8, 1, 6, 3,
         {3, 1, 0, 3, 2, 3, 2, 0, /* bottom */ 0, 0,
          2, 3, 0, 2, 2, 0, 2, 1, 0, 0,
          6, 2, 0, 1},
         {{2, 2, 2, 2, 2, 2}, {3, 3, 0, 0, 1, 1}, {1, 1, 1, 2, 3, 2}}},
        {"RLE8 move down and right", 8, 1, 6, 3,
         {2, 1, 0, 2, 1, 1, 3, 2, 0, 0, 6, 3, 0, 1},
         {{3, 3, 3, 3, 3, 3}, {0, 0, 0, 2, 2, 2}, {1, 1, 0, 0, 0, 0}}},
        {"RLE4 runs and an odd literal", 4, 2, 5, 2,
         {5, 0x12, 0, 0, 0, 5, 0x30, 0x12, 0x30, 0, 0, 1},
         {{3, 0, 1, 2, 3}, {1, 2, 1, 2, 1}}},
        {"RLE8 without an end marker", 8, 1, 2, 2, {2, 1, 0, 0, 2, 3},
         {{3, 3}, {1, 1}}},
    };
    const std::vector<Rgb> palette = paletteOf(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFixture f;
        f.width = c.width;
        f.height = c.height;
        f.bpp = c.bpp;
        f.compression = c.compression;
        f.palette = palette;
        f.data = c.stream;
        const Bitmap24 got = DecodeBmp(MakeBmp(f));
        ASSERT_EQ(got.width(), c.width);
        ASSERT_EQ(got.height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(PixelOf(got, x, y), palette[static_cast<std::size_t>(c.rows[y][x])])
                    << "at " << x << "," << y;
    }
}

// An index beyond a short palette is black rather than a read past the palette.
TEST(DecoderBmp, IndexBeyondThePaletteIsBlack)
{
    BmpFixture f;
    f.width = 2;
    f.height = 1;
    f.bpp = 8;
    f.palette = {{10, 20, 30}};
    f.data = PackBmpRows(2, 1, 8, {0, 200});
    const Bitmap24 got = DecodeBmp(MakeBmp(f));
    EXPECT_EQ(PixelOf(got, 0, 0), (Rgb{10, 20, 30}));
    EXPECT_EQ(PixelOf(got, 1, 0), (Rgb{0, 0, 0}));
}

TEST(DecoderBmp, DamagedAndUnsupportedFilesFail)
{
    const Bytes good = MakeBmp(indexed("", 8).fixture);
    BmpFixture rle;
    rle.width = 4;
    rle.height = 4;
    rle.bpp = 8;
    rle.compression = 1;
    rle.palette = paletteOf(4);
    rle.data = {4, 1, 0, 0, 4, 2}; // two of four rows, then nothing
    BmpFixture rleMove = rle;
    rleMove.data = {0, 2, 3}; // a move cut in half
    BmpFixture jpegInside = indexed("", 8).fixture;
    jpegInside.compression = 4;
    BmpFixture rle8at4 = indexed("", 4).fixture;
    rle8at4.compression = 1;
    BmpFixture noWidth = indexed("", 8).fixture;
    noWidth.width = 0;
    BmpFixture noHeight = indexed("", 8).fixture;
    noHeight.height = 0;
    Bytes badHeader = good;
    badHeader[14] = 13; // header size 13 names no known header

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "not a bitmap"},
        {"not a bitmap", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a bitmap"},
        {"cut in the file header", Bytes(good.begin(), good.begin() + 10), "cut short"},
        {"cut in the info header", Bytes(good.begin(), good.begin() + 30), "cut short"},
        {"cut in the pixels", Bytes(good.begin(), good.end() - 5), "cut short"},
        {"RLE stream cut short", MakeBmp(rle), "cut short"},
        {"RLE move cut short", MakeBmp(rleMove), "cut short"},
        {"JPEG inside", MakeBmp(jpegInside), "unsupported"},
        {"RLE8 at 4 bits", MakeBmp(rle8at4), "unsupported"},
        {"unknown header", badHeader, "header"},
        {"zero width", MakeBmp(noWidth), "no pixels"},
        {"zero height", MakeBmp(noHeight), "no pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodeBmp(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const EPictureError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
