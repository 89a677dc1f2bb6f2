// The main window's loader for PNG, GIF and ".jpe" thumbnails.
#include "components/picture/JpegCodec.h"
#include "components/picture/PngCodec.h"
#include "components/thumbs/ImgUtil.h"
#include "support/PictureFixtures.h"
#include "tools/thumbs/ImgCustomTest.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace lumadesk;

TEST(ImgCustomTest, TakesPngGifAndJpeInAnyCase)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("dir.png"));
    const TImgCustomTest loader;
    struct Case {
        std::string name;
        bool accepted;
    } cases[] = {
        {"photo.PNG", true}, {"a.gif", true},       {"b.JPE", true},          {"photo.jpg", false},
        {"photo.jpeg", false}, {"x.png.txt", false}, {"trip.png/noext", false}, {dir.filePath("dir.png").toStdString(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loader.CanLoad(c.name), c.accepted) << c.name;
}

TEST(ImgCustomTest, LoadsThroughTheThumbnailLibrary)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const TImgCustomTest loader;
    TImgUtil util;
    util.CustomLoader = &loader;

    // An animated GIF shows its first frame: a red frame, then a blue one.
    fixtures::GifFixture gif;
    gif.screenWidth = 4;
    gif.screenHeight = 2;
    gif.globalMap = {{255, 0, 0}, {0, 0, 255}};
    gif.frames.push_back({0, 0, 4, 2, std::vector<std::uint8_t>(8, 0)});
    gif.frames.push_back({0, 0, 4, 2, std::vector<std::uint8_t>(8, 1)});
    const std::string gifFile = fixtures::WriteFile(folder, "anim.gif", fixtures::MakeGif(gif));
    EXPECT_EQ(util.LoadImage(gifFile, 90, 90), 0);
    EXPECT_EQ(util.FileType, ftCustom);
    EXPECT_EQ(fixtures::PixelOf(util.Bitmap, 1, 1), (fixtures::Rgb{255, 0, 0}));

    const Bitmap24 pixels = fixtures::PatternBitmap(200, 100);
    EXPECT_EQ(util.LoadImage(fixtures::WriteFile(folder, "p.png", EncodePng(pixels)), 90, 90), 0);
    EXPECT_EQ(util.Bitmap.width(), 90);
    EXPECT_EQ(util.Bitmap.height(), 45);
    EXPECT_EQ(util.LoadImage(fixtures::WriteFile(folder, "p.jpe", EncodeJpeg(pixels)), 90, 90), 0);
    EXPECT_EQ(util.Bitmap.height(), 45);

    // A damaged file reaches the library as an error: the icon shows instead.
    fixtures::Bytes cut = EncodePng(pixels);
    cut.resize(cut.size() / 3);
    EXPECT_NE(util.LoadImage(fixtures::WriteFile(folder, "cut.png", cut), 90, 90), 0);
    EXPECT_TRUE(util.IconShown);
    Bitmap24 untouched = pixels;
    EXPECT_FALSE(loader.Load(folder + "/p.jpg", untouched));
    EXPECT_TRUE(untouched == pixels);
}

} // namespace
