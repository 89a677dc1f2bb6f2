#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"
#include "support/PictureFixtures.h"
#include "support/TinyPictures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

int channelsOf(int colorType)
{
    switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    default: return 4;
    }
}

// A sample for every pixel and channel that uses the whole range of the bit depth.
unsigned sampleAt(int x, int y, int c, int bitDepth)
{
    const unsigned max = (1u << bitDepth) - 1;
    return (static_cast<unsigned>(x) * 97u + static_cast<unsigned>(y) * 211u + static_cast<unsigned>(c) * 1031u) % (max + 1);
}

std::uint8_t eightBit(unsigned v, int bitDepth)
{
    const double max = (1u << bitDepth) - 1;
    return static_cast<std::uint8_t>(std::nearbyint(v * 255.0 / max));
}

Rgb paletteEntry(unsigned i)
{
    return {static_cast<std::uint8_t>(i * 40), static_cast<std::uint8_t>(255 - i * 30),
            static_cast<std::uint8_t>(i * 90 + 7)};
}

struct ColorCase {
    int colorType;
    int bitDepth;
};

} // namespace

// Every colour type at every bit depth it allows, plain and interlaced: size, flags, and each
// pixel (with its alpha where the type has one) against the samples that were written.
TEST(DecoderPng, EveryColourTypeAndBitDepth)
{
    const ColorCase cases[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16},
                               {3, 1}, {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
    const int width = 7, height = 5; // odd sizes leave the Adam7 passes partly empty
    for (const ColorCase cc : cases) {
        for (const bool interlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << "colour type " << cc.colorType << ", depth " << cc.bitDepth
                                            << (interlace ? ", interlaced" : ""));
            PngFixture f{width, height, cc.colorType, cc.bitDepth, interlace};
            const int channels = channelsOf(cc.colorType);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < channels; ++c)
                        f.samples.push_back(static_cast<std::uint16_t>(sampleAt(x, y, c, cc.bitDepth)));
            if (cc.colorType == 3)
                for (unsigned i = 0; i < (1u << cc.bitDepth); ++i)
                    f.palette.push_back(paletteEntry(i));

            const PngImage png = DecodePng(MakePng(f));
            ASSERT_EQ(png.width, width);
            ASSERT_EQ(png.height, height);
            EXPECT_EQ(png.colorType, cc.colorType);
            EXPECT_EQ(png.bitDepth, cc.bitDepth);
            EXPECT_EQ(png.interlaced, interlace);
            const bool alpha = cc.colorType == 4 || cc.colorType == 6;
            EXPECT_EQ(png.hasAlphaChannel, alpha);
            EXPECT_EQ(png.transparentColor, -1);
            ASSERT_EQ(png.transparent(), alpha);

            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    Rgb want;
                    int wantAlpha = 255;
                    auto s = [&](int c) { return eightBit(sampleAt(x, y, c, cc.bitDepth), cc.bitDepth); };
                    if (cc.colorType == 3) {
                        want = paletteEntry(sampleAt(x, y, 0, cc.bitDepth));
                    } else if (cc.colorType == 0 || cc.colorType == 4) {
                        want = {s(0), s(0), s(0)};
                        if (alpha)
                            wantAlpha = s(1);
                    } else {
                        want = {s(0), s(1), s(2)};
                        if (alpha)
                            wantAlpha = s(3);
                    }
                    Rgb got;
                    int gotAlpha = 255;
                    if (alpha) {
                        const std::uint8_t* p = png.withAlpha.pixel(x, y);
                        got = {p[2], p[1], p[0]};
                        gotAlpha = p[3];
                    } else {
                        got = PixelOf(png.opaque, x, y);
                    }
                    ASSERT_EQ(got, want) << "at " << x << "," << y;
                    ASSERT_EQ(gotAlpha, wantAlpha) << "at " << x << "," << y;
                }
        }
    }
}

// The transparent colour of grey and colour pictures is compared at the file's own depth
// (a 16-bit sample one step away stays opaque) and reported scaled like the pixels.
TEST(DecoderPng, TransparentColourOfGreyAndColourPictures)
{
    struct Case {
        const char* name;
        PngFixture fixture;
        std::int32_t transparentColor;
        std::vector<int> alphas; // per pixel, row by row
    };
    const Case cases[] = {
        {"grey 8", {3, 1, 0, 8, false, {100, 101, 100}, {}, {}, std::array<std::uint16_t, 3>{100, 0, 0}},
         0x646464, {0, 255, 0}},
        {"grey 2", {4, 1, 0, 2, false, {0, 1, 2, 3}, {}, {}, std::array<std::uint16_t, 3>{1, 0, 0}},
         0x555555, {255, 0, 255, 255}},
        {"colour 16",
         {2, 1, 2, 16, false, {0x1234, 0x5678, 0x9abc, 0x1234, 0x5678, 0x9abd}, {}, {},
          std::array<std::uint16_t, 3>{0x1234, 0x5678, 0x9abc}},
         0x9a5612, {0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PngImage png = DecodePng(MakePng(c.fixture));
        EXPECT_FALSE(png.hasAlphaChannel);
        EXPECT_EQ(png.transparentColor, c.transparentColor);
        ASSERT_TRUE(png.transparent());
        for (std::size_t i = 0; i < c.alphas.size(); ++i)
            EXPECT_EQ(png.withAlpha.pixels[4 * i + 3], c.alphas[i]) << "pixel " << i;
    }
}

TEST(DecoderPng, PaletteTransparencyIsAnAlphaChannel)
{
    PngFixture f{4, 1, 3, 4, false, {0, 1, 2, 3}, {paletteEntry(0), paletteEntry(1), paletteEntry(2), paletteEntry(3)},
                 {255, 0, 128}};
    const PngImage png = DecodePng(MakePng(f));
    EXPECT_TRUE(png.hasAlphaChannel);
    EXPECT_EQ(png.transparentColor, -1);
    const std::vector<int> alphas{255, 0, 128, 255}; // entries past the tRNS list are opaque
    for (std::size_t i = 0; i < alphas.size(); ++i)
        EXPECT_EQ(png.withAlpha.pixels[4 * i + 3], alphas[i]) << "pixel " << i;
    const Rgb third = paletteEntry(2);
    EXPECT_EQ(png.withAlpha.pixels[8 + 2], third[0]); // colour kept under partial alpha
}

TEST(DecoderPng, SixteenBitSamplesAreRoundedToEightBits)
{
    PngFixture f{4, 1, 0, 16, false, {0x0000, 0x12ff, 0x8080, 0xffff}};
    const PngImage png = DecodePng(MakePng(f));
    const std::vector<int> want{0, 19, 128, 255};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(PixelOf(png.opaque, x, 0)[0], want[static_cast<std::size_t>(x)]) << x;
}

TEST(DecoderPng, DamagedFilesFailWithPictureError)
{
    PngFixture f{16, 16, 2, 8};
    f.samples.assign(16 * 16 * 3, 77);
    const Bytes good = MakePng(f);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes badCrc = good;
    badCrc[29] ^= 0x01; // inside the header chunk's CRC
    Bytes badData = good;
    for (std::size_t i = 45; i < good.size() - 12; ++i)
        badData[i] = 0xEE; // the compressed stream
    const Case cases[] = {
        {"empty", {}},
        {"signature only", Bytes(good.begin(), good.begin() + 8)},
        {"cut in the header", Bytes(good.begin(), good.begin() + 20)},
        {"cut in the data", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"header CRC", badCrc},
        {"compressed data", badData},
        {"a JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DecodePng(c.bytes), EPictureError);
    }
}

TEST(DecoderPng, TextOfAKeywordFromTheChunksThatAreThere)
{
    using tinypictures::detail::Deflated;
    using tinypictures::detail::PngChunk;
    auto bytes = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    auto with = [](std::initializer_list<Bytes> parts) {
        Bytes b;
        for (const Bytes& p : parts)
            b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    auto file = [&](const char* type, const Bytes& body, std::size_t keep = SIZE_MAX) {
        Bytes b = MakePngHeader(4, 4);
        const Bytes other = bytes(std::string("Other\0x", 7));
        PngChunk(b, "tEXt", other, other.size());
        PngChunk(b, type, body, std::min(keep, body.size()));
        return b;
    };
    const std::string key("Thumb::URI\0", 11);
    const Bytes uri = bytes("file:///home/a%20b.avi");
    struct Case { const char* name; Bytes file; std::optional<std::string> text; };
    const Case cases[] = {
        {"plain", file("tEXt", with({bytes(key), uri})), "file:///home/a%20b.avi"},
        {"compressed", file("zTXt", with({bytes(key), {0}, Deflated(uri)})), "file:///home/a%20b.avi"},
        {"international", file("iTXt", with({bytes(key), {0, 0}, bytes(std::string("ja\0URI\0", 7)), uri})),
         "file:///home/a%20b.avi"},
        {"international compressed", file("iTXt", with({bytes(key), {1, 0, 0, 0}, Deflated(uri)})), "file:///home/a%20b.avi"},
        {"another keyword", file("tEXt", with({bytes(std::string("Thumb::URL\0", 11)), uri})), std::nullopt},
        {"chunk cut short", file("tEXt", with({bytes(key), uri}), 20), std::nullopt},
        {"inflates past the most taken", file("zTXt", with({bytes(key), {0}, Deflated(Bytes(70000, 'a'))})), std::nullopt},
        {"damaged compression", file("zTXt", with({bytes(key), {0}, bytes("not deflate")})), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PngText(c.file, "Thumb::URI"), c.text) << c.name;
    EXPECT_EQ(PngText(bytes("no PNG at all"), "Thumb::URI"), std::nullopt);
}
