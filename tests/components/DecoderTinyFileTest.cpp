// Files of a few hundred bytes that claim a huge picture: each decoder refuses them before it
// reserves the picture's memory, while valid pictures whose data is tiny for their size (one
// colour compresses extremely well) still decode.
#include "components/picture/BmpCodec.h"
#include "components/picture/GifDecoder.h"
#include "components/picture/GifEncoder.h"
#include "components/picture/JpegBands.h"
#include "components/picture/JpegCodec.h"
#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"
#include "support/PeakMemory.h"
#include "support/TinyPictures.h"

#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace lumadesk;
namespace tiny = lumadesk::tinypictures;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Decode = std::function<void(const Bytes&)>;

const Decode kJpeg = [](const Bytes& b) { DecodeJpeg(b); };
// The display's decoder, which hands the picture to a listener as soon as it is reserved.
const Decode kJpegBands = [](const Bytes& b) {
    struct Listener : JpegBandListener {
        void Started(const Bitmap24&) override { throw std::logic_error("the picture was reserved"); }
        void RowsReady(int) override {}
        void Abandoned() override {}
    } listener;
    DecodeJpegInBands(b, 1, 64, listener);
};
const Decode kBmp = [](const Bytes& b) { DecodeBmp(b); };
const Decode kGif = [](const Bytes& b) { DecodeGif(b); };
const Decode kPng = [](const Bytes& b) { DecodePng(b); };

Bitmap24 InBands(const Bytes& b)
{
    struct Listener : JpegBandListener {
        void Started(const Bitmap24&) override {}
        void RowsReady(int) override {}
        void Abandoned() override {}
    } listener;
    return DecodeJpegInBands(b, 1, 64, listener);
}

constexpr std::int64_t kMiB = 1024 * 1024;

} // namespace

TEST(DecoderTinyFile, HugeClaimWithoutItsFirstRowFailsWithoutTheMemory)
{
    struct Case { const char* name; Bytes file; Decode decode; };
    const Case cases[] = {
        {"baseline JPEG", tiny::Jpeg(false), kJpeg},
        {"progressive JPEG", tiny::Jpeg(true), kJpeg},
        {"baseline JPEG in bands", tiny::Jpeg(false), kJpegBands},
        {"progressive JPEG in bands", tiny::Jpeg(true), kJpegBands},
        {"RLE bitmap", tiny::RleBmp(), kBmp},
        {"GIF", tiny::Gif(), kGif},
        {"PNG with alpha", tiny::Png(true), kPng},
        {"PNG", tiny::Png(false), kPng},
        {"one-bit grey PNG with a transparent colour", tiny::OneBitTransparentPng(false, 2738), kPng},
        {"one-bit palette PNG with a transparent colour", tiny::OneBitTransparentPng(true, 2700), kPng},
    };
    for (const Case& c : cases) {
        EXPECT_LT(c.file.size(), 1024u) << c.name;
        const TPeakResult r = PeakResidentGrowth([&] {
            try {
                c.decode(c.file);
            } catch (const EPictureError&) {
                return 1;
            }
            return 0;
        });
        ASSERT_TRUE(r.Ran) << c.name;
        EXPECT_EQ(r.Outcome, 1) << c.name << ": refused as a picture error";
        // The picture would need 250 to 1000 MB.
        EXPECT_LT(r.GrowthBytes, 32 * kMiB) << c.name;
    }
}

TEST(DecoderTinyFile, PngPaysOnlyForItsImageData)
{
    // 10 bytes of image data and 800 of a chunk no one reads: the 10 bytes are what is weighed.
    const Bytes file = tiny::PngWithJunk();
    const TPeakResult r = PeakResidentGrowth([&] {
        try {
            DecodePng(file);
        } catch (const EPictureError& e) {
            return std::string(e.what()).find("its 10 bytes of picture data") != std::string::npos ? 1 : 2;
        }
        return 0;
    });
    ASSERT_TRUE(r.Ran);
    EXPECT_EQ(r.Outcome, 1) << "refused for its 10 bytes of image data";
    EXPECT_LT(r.GrowthBytes, 4 * kMiB);
}

TEST(DecoderTinyFile, PngChunkPaysOnlyForTheBytesItHolds)
{
    // 30 bytes of a text, colour-profile or palette chunk that claims 2 GiB (or 6 MB, under the
    // PNG library's own ceiling): before the pixels the file is cut short, after them the
    // picture is whole; neither reserves what the chunk claims.
    struct Case { const char* type; std::uint32_t claim; bool afterPixels; };
    const Case cases[] = {
        {"tEXt", 0x7FFFFFFF, false}, {"zTXt", 0x7FFFFFFF, false}, {"iTXt", 0x7FFFFFFF, false},
        {"iCCP", 0x7FFFFFFF, false}, {"sPLT", 0x7FFFFFFF, false}, {"tEXt", 6000000, false},
        {"tEXt", 0x7FFFFFFF, true},  {"iCCP", 0x7FFFFFFF, true},
    };
    for (const Case& c : cases) {
        const Bytes file = tiny::PngClaimingChunk(c.type, c.claim, c.afterPixels);
        const std::string name = std::string(c.type) + " claiming " + std::to_string(c.claim) +
            (c.afterPixels ? " after the pixels" : " before the pixels");
        const TPeakResult r = PeakResidentGrowth([&] {
            try {
                const PngImage png = DecodePng(file);
                return png.opaque.width() == 16 && png.opaque.height() == 16 ? 2 : 3;
            } catch (const EPictureError& e) {
                return std::string(e.what()).find("cut short") != std::string::npos ? 1 : 4;
            }
        });
        ASSERT_TRUE(r.Ran) << name;
        EXPECT_EQ(r.Outcome, c.afterPixels ? 2 : 1) << name << ": 1 cut short, 2 decoded";
        EXPECT_LT(r.GrowthBytes, 4 * kMiB) << name;
    }
}

TEST(DecoderTinyFile, OneColourPicturesOfLittleDataStillDecode)
{
    Bitmap24 source(2400, 1600);
    source.fill(30, 140, 220);
    struct Case { const char* name; Bytes file; std::function<Bitmap24(const Bytes&)> decode; };
    JpegEncodeOptions progressive;
    progressive.progressive = true;
    const Case cases[] = {
        {"baseline JPEG", EncodeJpeg(source), [](const Bytes& b) { return DecodeJpeg(b); }},
        {"progressive JPEG", EncodeJpeg(source, progressive), [](const Bytes& b) { return DecodeJpeg(b); }},
        {"progressive JPEG in bands", EncodeJpeg(source, progressive), [](const Bytes& b) { return InBands(b); }},
        {"PNG", EncodePng(source), [](const Bytes& b) { return DecodePng(b).opaque; }},
        {"GIF", EncodeGif(source), [](const Bytes& b) { return ComposeGifFirstFrame(DecodeGif(b), 0); }},
    };
    for (const Case& c : cases) {
        const Bitmap24 got = c.decode(c.file);
        ASSERT_EQ(got.width(), 2400) << c.name;
        ASSERT_EQ(got.height(), 1600) << c.name;
        // JPEG rounds a flat colour by a step at most.
        for (int y : {0, 799, 1599})
            for (int x : {0, 1200, 2399})
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(got.pixel(x, y)[k], source.pixel(x, y)[k], 2) << c.name << " " << x << "," << y;
    }
    // A run-length stream may end the bitmap at once; what it skips shows colour 0. Its four
    // bytes may leave 16384 pixels to colour 0.
    Bytes rle = tiny::RleBmp({5, 1, 0, 1});
    rle[18] = 160; // 160 x 100, not thousands by thousands
    rle[19] = 0;
    rle[22] = 100;
    rle[23] = 0;
    const Bitmap24 got = DecodeBmp(rle);
    ASSERT_EQ(got.height(), 100);
    EXPECT_EQ(got.pixel(4, 99)[0], 255) << "the five pixels of colour 1 in the bottom row";
    EXPECT_EQ(got.pixel(5, 99)[0], 0);
    EXPECT_EQ(got.pixel(159, 0)[0], 0);
}
