#include "components/picture/BmpCodec.h"
#include "components/picture/JpegCodec.h"
#include "components/picture/Picture.h"
#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"
#include "support/PictureFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

std::string what(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EPictureError& e) {
        return e.what();
    }
    return "(no error)";
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

Bytes pngFile() { return EncodePng(PatternBitmap(6, 4)); }
Bytes bmpFile() { return EncodeBmp(PatternBitmap(6, 4)); }
Bytes jpegFile() { return EncodeJpeg(PatternBitmap(48, 32), {90, false, false}); }
Bytes gifFile()
{
    GifFixture g;
    g.screenWidth = 6;
    g.screenHeight = 4;
    g.globalMap = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 0, 255}};
    GifFrameFixture f;
    f.width = 6;
    f.height = 4;
    f.indexes.assign(24, 2);
    f.indexes[0] = 3;
    f.control = GifControlFixture{0, 5, 3};
    g.frames = {f, f};
    return MakeGif(g);
}

// A PNG of 2 × 1: opaque red and half-transparent green.
Bytes alphaPng()
{
    PngFixture f;
    f.width = 2;
    f.height = 1;
    f.colorType = 6;
    f.samples = {255, 0, 0, 255, 0, 255, 0, 128};
    return MakePng(f);
}

class PictureFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string folder() const { return dir.path().toStdString(); }
};

} // namespace

TEST(PictureRegistry, FormatByExtension)
{
    struct Case {
        const char* path;
        std::optional<PictureFormat> format;
    };
    const Case cases[] = {
        {"/p/a.jpg", PictureFormat::Jpeg},   {"/p/a.JPEG", PictureFormat::Jpeg},
        {"/p/a.Jpe", PictureFormat::Jpeg},   {"/p/a.bmp", PictureFormat::Bitmap},
        {"/p/a.GIF", PictureFormat::Gif},    {"/p/a.pNg", PictureFormat::Png},
        {"a.b.c.png", PictureFormat::Png},   {"/p/a.png.txt", std::nullopt},
        {"/p/a.tif", std::nullopt},          {"/p/a.jpgx", std::nullopt},
        {"/p.png/name", std::nullopt},       {"/p/noextension", std::nullopt},
        {"", std::nullopt},                  {"/p/.png", PictureFormat::Png},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFormatForPath(c.path), c.format) << c.path;
    EXPECT_STREQ(PictureFormatExtension(PictureFormat::Jpeg), ".jpg");
    EXPECT_STREQ(PictureFormatExtension(PictureFormat::Bitmap), ".bmp");
    EXPECT_STREQ(PictureFormatExtension(PictureFormat::Gif), ".gif");
    EXPECT_STREQ(PictureFormatExtension(PictureFormat::Png), ".png");
}

TEST_F(PictureFiles, LoadsEachFormatByItsExtension)
{
    struct Case {
        const char* name;
        Bytes bytes;
        PictureFormat format;
        int width, height;
        bool transparent;
    };
    const Case cases[] = {
        {"a.JPG", jpegFile(), PictureFormat::Jpeg, 48, 32, false},
        {"b.jpe", jpegFile(), PictureFormat::Jpeg, 48, 32, false},
        {"c.Bmp", bmpFile(), PictureFormat::Bitmap, 6, 4, false},
        {"d.png", pngFile(), PictureFormat::Png, 6, 4, false},
        {"e.png", alphaPng(), PictureFormat::Png, 2, 1, true},
        {"f.gif", gifFile(), PictureFormat::Gif, 6, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPicture picture = TPicture::fromFile(WriteFile(folder(), c.name, c.bytes));
        EXPECT_EQ(picture.format(), c.format);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        EXPECT_EQ(picture.hasTransparency(), c.transparent);
        EXPECT_EQ(picture.gif() != nullptr, c.format == PictureFormat::Gif);
        const auto bitmap = picture.bitmap();
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), c.width);
        EXPECT_EQ(bitmap->height(), c.height);
    }
    // Lossless formats give back exactly what was written.
    EXPECT_EQ(*TPicture::fromFile(folder() + "/c.Bmp").bitmap(), PatternBitmap(6, 4));
    EXPECT_EQ(*TPicture::fromFile(folder() + "/d.png").bitmap(), PatternBitmap(6, 4));
}

// The content is not sniffed: a file whose content does not match its extension fails, and
// the picture keeps what it held.
TEST_F(PictureFiles, FailuresKeepThePreviousPicture)
{
    TPicture picture = TPicture::fromFile(WriteFile(folder(), "good.bmp", bmpFile()));
    const auto before = picture.bitmap();
    const std::string pngAsJpeg = WriteFile(folder(), "png.jpg", pngFile());
    const std::string jpegAsGif = WriteFile(folder(), "jpeg.gif", jpegFile());
    const std::string unknown = WriteFile(folder(), "x.tiff", bmpFile());
    std::filesystem::create_directory(folder() + "/folder.png");

    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {pngAsJpeg, "JPEG"},
        {jpegAsGif, "GIF"},
        {unknown, "known type"},
        {folder() + "/missing.png", "Cannot open"},
        {folder() + "/folder.png", "not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(contains(what([&] { picture.loadFromFile(c.path); }), c.message));
        EXPECT_EQ(picture.format(), PictureFormat::Bitmap);
        EXPECT_EQ(picture.width(), 6);
        EXPECT_EQ(picture.bitmap(), before);
    }
}

// A file cut in half either loads with its pixels right or fails; a JPEG keeps what arrived,
// the others refuse an incomplete picture.
TEST_F(PictureFiles, FilesCutInHalf)
{
    struct Case {
        const char* name;
        Bytes whole;
        bool loads;
    };
    const Case cases[] = {
        {"cut.jpg", EncodeJpeg(PatternBitmap(200, 200), {90, false, false}), true},
        {"cut.png", pngFile(), false},
        {"cut.bmp", bmpFile(), false},
        {"cut.gif", gifFile(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes half(c.whole.begin(), c.whole.begin() + static_cast<std::ptrdiff_t>(c.whole.size() / 2));
        const std::string path = WriteFile(folder(), c.name, half);
        if (c.loads) {
            const TPicture cut = TPicture::fromFile(path);
            const TPicture whole = TPicture::fromFile(WriteFile(folder(), std::string("whole-") + c.name, c.whole));
            ASSERT_EQ(cut.width(), whole.width());
            EXPECT_EQ(PixelOf(*cut.bitmap(), 3, 3), PixelOf(*whole.bitmap(), 3, 3));
        } else {
            EXPECT_NE(what([&] { TPicture::fromFile(path); }), "(no error)");
        }
    }
}

namespace {

// A file of the format whose header claims width × height, with little or no pixel data.
Bytes claimingBmp(std::int32_t width, std::int32_t height)
{
    BmpFixture f;
    f.width = width;
    f.height = height;
    f.data.assign(64, 0);
    return MakeBmp(f);
}

Bytes claimingJpeg(std::uint16_t width, std::uint16_t height)
{
    Bytes file = EncodeJpeg(PatternBitmap(16, 16));
    for (std::size_t i = 0; i + 8 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xC0) { // start of frame: height, then width
            file[i + 5] = static_cast<std::uint8_t>(height >> 8);
            file[i + 6] = static_cast<std::uint8_t>(height);
            file[i + 7] = static_cast<std::uint8_t>(width >> 8);
            file[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    return file;
}

Bytes claimingGif(int width, int height)
{
    GifFixture g;
    g.screenWidth = width;
    g.screenHeight = height;
    g.globalMap = {{0, 0, 0}, {1, 1, 1}};
    GifFrameFixture f;
    f.width = width;
    f.height = height;
    f.indexes.assign(16, 0); // far fewer than claimed
    g.frames = {f};
    return MakeGif(g);
}

} // namespace

// Sizes beyond the limits are refused from the header, before the pixels are allocated; the
// largest sizes each format can state are used (JPEG and GIF store 16-bit sizes).
TEST_F(PictureFiles, HeadersClaimingHugePicturesAreRefused)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"huge.png", MakePngHeader(100000, 100000), "too large"},
        {"huge.bmp", claimingBmp(100000, 100000), "too large"},
        {"huge-top-down.bmp", claimingBmp(100000, -100000), "too large"},
        {"huge.jpg", claimingJpeg(65000, 65000), "too large"},
        {"huge.gif", claimingGif(65535, 65535), "too large"},
        {"wide.png", MakePngHeader(16385, 1), "too large"},
        {"square.bmp", claimingBmp(16384, 16384), "too large"},    // 268 million pixels
        {"just-under.bmp", claimingBmp(16384, 15258), "cut short"}, // 249.99 million: allowed
        {"tall.jpg", claimingJpeg(1, 16385), "too large"},
        {"flat.gif", claimingGif(16385, 1), "too large"},
        {"negative.bmp", claimingBmp(-5, 5), "no pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = what([&] { TPicture::fromFile(WriteFile(folder(), c.name, c.bytes)); });
        EXPECT_TRUE(contains(message, c.message)) << message;
    }
}

TEST(Picture, TransparentPicturesAreComposedOverTheBackground)
{
    TPicture png;
    png.loadFromMemory(alphaPng(), PictureFormat::Png);
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(png.transparentColor(), -1);
    ASSERT_TRUE(png.alphaPixels());

    const auto white = png.bitmap();
    EXPECT_EQ(PixelOf(*white, 0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelOf(*white, 1, 0), (Rgb{127, 255, 127}));
    EXPECT_EQ(png.bitmap(), white); // kept, not composed again

    const auto blue = png.bitmap(0x00FF0000);
    EXPECT_EQ(PixelOf(*blue, 1, 0), (Rgb{0, 128, 127}));
    EXPECT_EQ(PixelOf(*white, 1, 0), (Rgb{127, 255, 127})); // a result already handed out stays
    EXPECT_EQ(PixelOf(*png.bitmap(), 1, 0), (Rgb{127, 255, 127}));

    TPicture gif;
    gif.loadFromMemory(gifFile(), PictureFormat::Gif);
    ASSERT_TRUE(gif.gif());
    EXPECT_EQ(gif.gif()->frames.size(), 2u);
    EXPECT_EQ(gif.gif()->frames[0].delay, 5);
    EXPECT_EQ(PixelOf(*gif.bitmap(0x00123456), 0, 0), (Rgb{0x56, 0x34, 0x12})); // transparent
    EXPECT_EQ(PixelOf(*gif.bitmap(0x00123456), 1, 0), (Rgb{255, 0, 0}));
}

TEST(Picture, OpaquePicturesShareTheirDecodedPixels)
{
    TPicture picture;
    picture.loadFromMemory(jpegFile(), PictureFormat::Jpeg);
    const auto first = picture.bitmap();
    EXPECT_EQ(picture.bitmap(0x000000), first);
    const TPicture copy = picture;
    EXPECT_EQ(copy.bitmap(), first);
    EXPECT_FALSE(picture.hasTransparency());
    EXPECT_EQ(picture.alphaPixels(), nullptr);

    picture.clear();
    EXPECT_TRUE(picture.empty());
    EXPECT_EQ(picture.bitmap(), nullptr);
    EXPECT_TRUE(TPicture::fromBitmap(Bitmap24()).empty());
    EXPECT_EQ(*TPicture::fromBitmap(PatternBitmap(3, 2)).bitmap(), PatternBitmap(3, 2));
}

TEST(Picture, JpegThumbnailScaling)
{
    const Bytes file = EncodeJpeg(PatternBitmap(800, 600));
    struct Case {
        DecodeOptions options;
        int width, height;
    };
    const Case cases[] = {
        {{}, 800, 600},
        {{2, 0, 0}, 400, 300},
        {{1, 90, 90}, 200, 150}, // 600 div 8 = 75 < 90, so a quarter
        {{1, 800, 600}, 800, 600},
    };
    for (const Case& c : cases) {
        TPicture picture;
        picture.loadFromMemory(file, PictureFormat::Jpeg, c.options);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
    }
}

TEST_F(PictureFiles, ReadingAndWritingWholeFiles)
{
    const Bytes bytes = bmpFile();
    const std::string path = folder() + "/out.bmp";
    WritePictureFile(path, bytes);
    EXPECT_EQ(ReadPictureFile(path), bytes);
    WritePictureFile(path, Bytes{1, 2, 3}); // replaces
    EXPECT_EQ(ReadPictureFile(path), (Bytes{1, 2, 3}));
    EXPECT_TRUE(contains(what([&] { WritePictureFile(folder() + "/no/such/x.bmp", bytes); }), "Cannot write"));
    EXPECT_TRUE(contains(what([&] { ReadPictureFile("/dev/zero"); }), "not a file"));
}
