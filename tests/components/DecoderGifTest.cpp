#include "components/picture/GifDecoder.h"
#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"
#include "support/PeakMemory.h"
#include "support/PictureFixtures.h"

#include <gif_lib.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

const std::vector<Rgb> kGlobal = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
const std::vector<Rgb> kLocal = {{10, 20, 30}, {200, 100, 50}};

std::vector<std::uint8_t> patternIndexes(int width, int height, int modulo)
{
    std::vector<std::uint8_t> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(static_cast<std::uint8_t>((x + 2 * y) % modulo));
    return out;
}

GifFrameFixture frame(int left, int top, int width, int height, std::vector<std::uint8_t> indexes,
                      std::optional<GifControlFixture> control = std::nullopt)
{
    GifFrameFixture f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.indexes = std::move(indexes);
    f.control = control;
    return f;
}

// Screen 8 × 6; four frames covering position, local map, clipping and timing.
GifFixture animation()
{
    GifFixture g;
    g.screenWidth = 8;
    g.screenHeight = 6;
    g.globalMap = kGlobal;
    g.backgroundIndex = 2;
    g.loopCount = 3;
    g.frames.push_back(frame(0, 0, 8, 6, patternIndexes(8, 6, 4), GifControlFixture{1, 10, -1}));
    GifFrameFixture local = frame(2, 1, 3, 2, {0, 1, 0, 1, 1, 0}, GifControlFixture{2, 25, 1});
    local.localMap = kLocal;
    g.frames.push_back(local);
    // Partly beyond the screen (kept: 2 × 2 at (6, 4)), with an index beyond the map.
    g.frames.push_back(frame(6, 4, 4, 4, {3, 200, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                             GifControlFixture{3, 0, -1}));
    // Wholly beyond the screen: no pixels, but its timing stays.
    g.frames.push_back(frame(20, 20, 2, 2, {1, 1, 1, 1}, GifControlFixture{0, 7, -1}));
    return g;
}

} // namespace

TEST(DecoderGif, FramesKeepPositionTimingDisposalAndTransparency)
{
    const GifImage gif = DecodeGif(MakeGif(animation()));
    EXPECT_EQ(gif.screenWidth, 8);
    EXPECT_EQ(gif.screenHeight, 6);
    EXPECT_EQ(gif.globalMap.size(), 4u);
    EXPECT_EQ(gif.backgroundIndex, 2);
    ASSERT_TRUE(gif.backgroundColor());
    EXPECT_EQ(*gif.backgroundColor(), (GifColor{0, 255, 0}));
    EXPECT_EQ(gif.loopCount, 3);
    EXPECT_EQ(gif.loopFrame, 0);
    ASSERT_EQ(gif.frames.size(), 4u);
    EXPECT_TRUE(gif.anyTransparent());

    struct Want {
        int left, top, width, height, disposal, delay, transparentIndex;
        std::size_t localMap;
    };
    const Want want[] = {
        {0, 0, 8, 6, 1, 10, -1, 0},
        {2, 1, 3, 2, 2, 25, 1, 2},
        {6, 4, 2, 2, 3, 0, -1, 0},
        {0, 0, 0, 0, 0, 7, -1, 0},
    };
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        SCOPED_TRACE(i);
        const GifFrame& f = gif.frames[i];
        EXPECT_EQ(f.left, want[i].left);
        EXPECT_EQ(f.top, want[i].top);
        EXPECT_EQ(f.width, want[i].width);
        EXPECT_EQ(f.height, want[i].height);
        EXPECT_EQ(f.indexes.size(), static_cast<std::size_t>(want[i].width * want[i].height));
        EXPECT_TRUE(f.hasControl);
        EXPECT_EQ(f.disposal, want[i].disposal);
        EXPECT_EQ(f.delay, want[i].delay);
        EXPECT_EQ(f.transparentIndex, want[i].transparentIndex);
        EXPECT_EQ(f.localMap.size(), want[i].localMap);
    }
    EXPECT_EQ(gif.frames[0].indexes, patternIndexes(8, 6, 4));
    EXPECT_EQ(gif.frames[1].indexes, (std::vector<std::uint8_t>{0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(gif.frames[2].indexes, (std::vector<std::uint8_t>{3, 200, 2, 2}));

    // Colours: the local map for frame 1; an index beyond the map shows entry 0.
    EXPECT_EQ(gif.colorOf(gif.frames[1], 1), (GifColor{200, 100, 50}));
    EXPECT_EQ(gif.colorOf(gif.frames[2], 3), (GifColor{0, 0, 255}));
    EXPECT_EQ(gif.colorOf(gif.frames[2], 200), (GifColor{0, 0, 0}));
}

TEST(DecoderGif, InterlacedFramesComeOutInRowOrder)
{
    for (const int height : {1, 2, 3, 5, 8, 11, 17}) {
        SCOPED_TRACE(height);
        GifFixture g;
        g.screenWidth = 3;
        g.screenHeight = height;
        g.globalMap = kGlobal;
        GifFrameFixture f = frame(0, 0, 3, height, patternIndexes(3, height, 4));
        f.interlace = true;
        g.frames.push_back(f);
        const GifImage gif = DecodeGif(MakeGif(g));
        ASSERT_EQ(gif.frames.size(), 1u);
        EXPECT_TRUE(gif.frames[0].interlaced);
        EXPECT_EQ(gif.frames[0].indexes, patternIndexes(3, height, 4));
    }
}

// giflib's own encoder, with real LZW compression, and an interlaced frame.
TEST(DecoderGif, ReadsWhatGiflibWrites)
{
    const int width = 40, height = 30;
    Bytes file;
    auto write = [](GifFileType* gif, const GifByteType* data, int length) {
        auto* out = static_cast<Bytes*>(gif->UserData);
        out->insert(out->end(), data, data + length);
        return length;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&file, write, &error);
    ASSERT_NE(gif, nullptr);
    GifColorType colours[16];
    for (int i = 0; i < 16; ++i)
        colours[i] = {static_cast<GifByteType>(i * 16), static_cast<GifByteType>(255 - i * 16), 9};
    gif->SWidth = width;
    gif->SHeight = height;
    gif->SColorResolution = 8;
    ColorMapObject* map = GifMakeMapObject(16, colours);
    gif->SColorMap = map;
    SavedImage* image = GifMakeSavedImage(gif, nullptr);
    image->ImageDesc = {0, 0, width, height, true, nullptr};
    const std::vector<std::uint8_t> indexes = patternIndexes(width, height, 16);
    image->RasterBits = static_cast<GifByteType*>(malloc(indexes.size()));
    std::copy(indexes.begin(), indexes.end(), image->RasterBits);
    const int written = EGifSpew(gif); // closes the file, but leaves the map and frames to us
    GifFreeMapObject(map);
    free(image->RasterBits);
    free(image);
    ASSERT_EQ(written, GIF_OK);

    const GifImage decoded = DecodeGif(file);
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.frames[0].indexes, indexes);
    EXPECT_EQ(decoded.colorOf(decoded.frames[0], 5), (GifColor{80, 175, 9}));
    EXPECT_EQ(decoded.loopCount, -1);
}

TEST(DecoderGif, LoopExtension)
{
    struct Case {
        const char* name;
        std::optional<int> count;
        std::size_t before;
        int loopCount, loopFrame;
    };
    const Case cases[] = {
        {"none", std::nullopt, 0, -1, -1},
        {"forever", 0, 0, 0, 0},
        {"five, before frame 1", 5, 1, 5, 1},
        {"after the last frame", 2, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GifFixture g;
        g.screenWidth = 2;
        g.screenHeight = 2;
        g.globalMap = kGlobal;
        g.loopCount = c.count;
        g.loopBeforeFrame = c.before;
        g.frames = {frame(0, 0, 2, 2, {0, 1, 2, 3}), frame(0, 0, 2, 2, {3, 2, 1, 0})};
        const GifImage gif = DecodeGif(MakeGif(g));
        EXPECT_EQ(gif.frames.size(), 2u);
        EXPECT_EQ(gif.loopCount, c.loopCount);
        EXPECT_EQ(gif.loopFrame, c.loopFrame);
    }
}

TEST(DecoderGif, DrawingFramesWithTransparencyAndMaps)
{
    const GifImage gif = DecodeGif(MakeGif(animation()));
    Bitmap24 canvas(8, 6);
    canvas.fill(1, 2, 3);
    DrawGifFrame(gif, 1, canvas); // transparent index 1 at (2,1) 3 × 2: {0,1,0 / 1,1,0}
    EXPECT_EQ(PixelOf(canvas, 2, 1), (Rgb{10, 20, 30}));
    EXPECT_EQ(PixelOf(canvas, 3, 1), (Rgb{3, 2, 1})); // transparent: left as it was
    EXPECT_EQ(PixelOf(canvas, 4, 2), (Rgb{10, 20, 30}));
    EXPECT_EQ(PixelOf(canvas, 1, 1), (Rgb{3, 2, 1})); // outside the frame
    DrawGifFrame(gif, 1, canvas, false);
    EXPECT_EQ(PixelOf(canvas, 3, 1), (Rgb{200, 100, 50}));

    // A canvas smaller than the screen clips the frame.
    Bitmap24 small(7, 5);
    small.fill(0, 0, 0);
    DrawGifFrame(gif, 2, small);
    EXPECT_EQ(PixelOf(small, 6, 4), (Rgb{0, 0, 255}));
    DrawGifFrame(gif, 3, small); // no pixels: nothing happens

    // The first frame over a background; where it does not reach, the background shows.
    GifFixture g;
    g.screenWidth = 4;
    g.screenHeight = 1;
    g.globalMap = kGlobal;
    g.frames = {frame(1, 0, 2, 1, {1, 0}, GifControlFixture{0, 0, 0})};
    const Bitmap24 first = ComposeGifFirstFrame(DecodeGif(MakeGif(g)), 0x00336699);
    EXPECT_EQ(PixelOf(first, 0, 0), (Rgb{0x99, 0x66, 0x33}));
    EXPECT_EQ(PixelOf(first, 1, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelOf(first, 2, 0), (Rgb{0x99, 0x66, 0x33}));
    EXPECT_EQ(PixelOf(first, 3, 0), (Rgb{0x99, 0x66, 0x33}));
}

TEST(DecoderGif, WithoutAnyColourMapEverythingIsBlack)
{
    GifFixture g;
    g.screenWidth = 2;
    g.screenHeight = 1;
    g.frames = {frame(0, 0, 2, 1, {0, 7})};
    const GifImage gif = DecodeGif(MakeGif(g));
    EXPECT_FALSE(gif.backgroundColor());
    const Bitmap24 first = ComposeGifFirstFrame(gif, 0xFFFFFF);
    EXPECT_EQ(PixelOf(first, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelOf(first, 1, 0), (Rgb{0, 0, 0}));
}

// A file without its trailer, or cut after a complete frame, keeps the complete frames.
TEST(DecoderGif, FilesCutAfterCompleteFramesKeepThem)
{
    GifFixture g = animation();
    g.trailer = false;
    EXPECT_EQ(DecodeGif(MakeGif(g)).frames.size(), 4u);

    GifFixture one = animation();
    one.frames.resize(1);
    const std::size_t firstFrameEnd = MakeGif(one).size() - 1; // without the trailer
    const Bytes all = MakeGif(animation());
    for (const std::size_t cut : {firstFrameEnd, firstFrameEnd + 3, firstFrameEnd + 12, firstFrameEnd + 25}) {
        const GifImage gif = DecodeGif(Bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_EQ(gif.frames.size(), 1u) << "cut at " << cut;
        EXPECT_EQ(gif.frames[0].indexes, patternIndexes(8, 6, 4));
    }
}

TEST(DecoderGif, BadFilesFail)
{
    const Bytes good = MakeGif(animation());
    GifFixture zeroScreen = animation();
    zeroScreen.screenWidth = 0;
    GifFixture hugeScreen = animation();
    hugeScreen.screenWidth = 65535;
    hugeScreen.screenHeight = 65535;
    GifFixture wideScreen = animation();
    wideScreen.screenWidth = 16385;
    wideScreen.screenHeight = 1;
    GifFixture hugeFrame = animation();
    hugeFrame.frames[1].width = 60000; // claims 60000 × 60000; the data is far shorter
    hugeFrame.frames[1].height = 60000;
    GifFixture zeroFrame = animation();
    zeroFrame.frames[0].width = 0;
    zeroFrame.frames[0].indexes.clear();
    GifFixture noFrames = animation();
    noFrames.frames.clear();
    GifFixture one = animation();
    one.frames.resize(1);
    const Bytes oneFrame = MakeGif(one);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "cannot be read"},
        {"not a GIF", {'G', 'I', 'F', '0', '0', '0', 1, 2, 3, 4, 5, 6, 7}, "cannot be read"},
        {"cut in the screen header", Bytes(good.begin(), good.begin() + 9), "cannot be read"},
        {"cut in the loop extension", Bytes(good.begin(), good.begin() + 40), "cannot be read"},
        {"cut in the first frame's data", Bytes(oneFrame.begin(), oneFrame.end() - 6), "cannot be read"},
        {"zero-sized screen", MakeGif(zeroScreen), "no pixels"},
        {"65535 x 65535 screen", MakeGif(hugeScreen), "too large"},
        {"16385 pixels wide", MakeGif(wideScreen), "too large"},
        {"60000 x 60000 frame", MakeGif(hugeFrame), "too large"},
        {"zero-sized frame", MakeGif(zeroFrame), "no pixels"},
        {"no frames", MakeGif(noFrames), "no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodeGif(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const EPictureError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// All frames together are bounded too, so many frames cannot add up to gigabytes.
TEST(DecoderGif, FramesTogetherAreBounded)
{
    const Bytes file = MakeGif(animation()); // 48 + 6 + 4 + 0 pixels kept
    EXPECT_EQ(DecodeGif(file, 58).frames.size(), 4u);
    try {
        DecodeGif(file, 57);
        ADD_FAILURE() << "decoded";
    } catch (const EPictureError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
}

// 5,000 frames of 224 x 224 in 1.6 MB hold a little more than the pixel limit: the file is refused
// before its frames are kept, not after a quarter of a gigabyte of them.
TEST(DecoderGif, FramesOverTheBoundAreRefusedBeforeTheyAreKept)
{
    GifFixture one;
    one.screenWidth = one.screenHeight = 224;
    one.globalMap = {{0, 0, 0}, {255, 255, 255}};
    one.frames = {frame(0, 0, 224, 224, patternIndexes(224, 224, 2))};
    const Bytes single = MakeGif(one);
    const std::size_t head = 13 + 6; // header, screen, two-colour map
    ASSERT_EQ(single[head], 0x2C);
    ASSERT_EQ(single.back(), 0x3B);
    Bytes file(single.begin(), single.begin() + static_cast<std::ptrdiff_t>(head));
    for (int i = 0; i < 5000; ++i)
        file.insert(file.end(), single.begin() + static_cast<std::ptrdiff_t>(head), single.end() - 1);
    file.push_back(0x3B);
    ASSERT_GT(std::int64_t{5000} * 224 * 224, kMaxPicturePixels);

    const TPeakResult r = PeakResidentGrowth([&] {
        try {
            DecodeGif(file);
        } catch (const EPictureError& e) {
            return std::string(e.what()).find("too large") != std::string::npos ? 1 : 2;
        }
        return 0;
    });
    ASSERT_TRUE(r.Ran);
    EXPECT_EQ(r.Outcome, 1) << "refused as too large";
    EXPECT_LT(r.GrowthBytes, std::int64_t{16} * 1024 * 1024);
}

TEST(DecoderGif, AScreenTheFileCannotPayForIsClippedToItsFrames)
{
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        std::vector<GifFrameFixture> frames;
        int width, height; // 0: refused
        std::vector<std::pair<int, int>> corners; // of the frames on the clipped screen
    };
    const Case cases[] = {
        {"a screen the file pays for stays", 300, 200, {frame(100, 50, 2, 1, {1, 0})}, 300, 200, {{100, 50}}},
        {"a dot on a huge screen", 16384, 15258, {frame(0, 0, 1, 1, {1})}, 1, 1, {{0, 0}}},
        {"dots far from the corner", 16384, 15258, {frame(9000, 7000, 1, 1, {1}), frame(9010, 7005, 2, 1, {2, 3})},
         12, 6, {{0, 0}, {10, 5}}},
        {"dots at the far corners", 16384, 15258, {frame(0, 0, 1, 1, {1}), frame(16383, 15257, 1, 1, {2})}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GifFixture g;
        g.screenWidth = c.screenWidth;
        g.screenHeight = c.screenHeight;
        g.globalMap = kGlobal;
        g.frames = c.frames;
        if (c.width == 0) {
            EXPECT_THROW(DecodeGif(MakeGif(g)), EPictureError);
            continue;
        }
        const GifImage gif = DecodeGif(MakeGif(g));
        EXPECT_EQ(gif.screenWidth, c.width);
        EXPECT_EQ(gif.screenHeight, c.height);
        ASSERT_EQ(gif.frames.size(), c.corners.size());
        for (std::size_t i = 0; i < c.corners.size(); ++i) {
            EXPECT_EQ(gif.frames[i].left, c.corners[i].first);
            EXPECT_EQ(gif.frames[i].top, c.corners[i].second);
        }
    }
}
