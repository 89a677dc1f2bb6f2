// The loader by file type: classification, the JPEG scale, pictures, text, the thumbnail cache,
// and the icon every other or failing file gets.
#include "components/picture/BmpCodec.h"
#include "components/picture/JpegCodec.h"
#include "components/thumbs/ImgUtil.h"
#include "support/PeakMemory.h"
#include "support/PictureFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

namespace {

using namespace lumadesk;
using fixtures::WriteFile;

constexpr TImgColor kMaroon = 0x00000080;

class ImgUtilTest : public testing::Test {
protected:
    std::string Dir() const { return dir.path().toStdString(); }
    std::string Write(const std::string& name, const fixtures::Bytes& bytes) { return WriteFile(Dir(), name, bytes); }
    std::string WriteText(const std::string& name, const std::string& text)
    {
        return Write(name, fixtures::Bytes(text.begin(), text.end()));
    }
    static Bitmap24 Flat(int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r)
    {
        Bitmap24 bmp(w, h);
        bmp.fill(b, g, r);
        return bmp;
    }
    // Every pixel of the bitmap's corner is the background colour (the icon's surroundings).
    static bool CornerIs(const Bitmap24& b, TImgColor c)
    {
        const auto* p = b.pixel(0, 0);
        return p[2] == (c & 0xFF) && p[1] == ((c >> 8) & 0xFF) && p[0] == ((c >> 16) & 0xFF);
    }

    QTemporaryDir dir;
    TImgUtil util;
};

class ExtensionLoader : public TImgCustom {
public:
    bool CanLoad(const std::string& f) const override
    {
        return f.ends_with(".png") || f.ends_with(".bmp") || f.ends_with(".boom") || f.ends_with(".none");
    }
    bool Load(const std::string& f, Bitmap24& b) const override
    {
        if (f.ends_with(".boom"))
            throw std::runtime_error("damaged");
        if (f.ends_with(".none"))
            return true; // says yes, delivers nothing
        b = fixtures::PatternBitmap(30, 20);
        return true;
    }
};

TEST_F(ImgUtilTest, ClassifiesByLowerCasedExtensionAfterTheCustomLoader)
{
    QDir().mkpath(dir.filePath("sub"));
    struct Case {
        std::string path;
        int result;
        int type;
    } cases[] = {
        {"a.JPG", 0, ftJpeg},   {"b.jpeg", 0, ftJpeg},    {"c.Bmp", 0, ftBitmap}, {"n.txt", 0, ftText},
        {"v.avi", 0, ftVideo},  {"p.exe", 0, ftProgram},  {"i.ico", 0, ftIcon},   {"w.htm", 0, ftWebPage},
        {"m.eml", 0, ftMail},   {"e.emf", 0, ftEnhMetafile}, {"notes.xyz", 3, ftUnknown},
        {"a.png", 3, ftUnknown}, {"/", 0, ftFolder},     {Dir() + "/sub", 0, ftFolder},
        {"trip.2004/noext", 3, ftUnknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(util.GetFileType(c.path), c.result) << c.path;
        EXPECT_EQ(util.FileType, c.type) << c.path;
    }
    ExtensionLoader custom;
    util.CustomLoader = &custom;
    EXPECT_EQ(util.GetFileType("a.png"), 0);
    EXPECT_EQ(util.FileType, ftCustom);
    EXPECT_EQ(util.GetFileType("a.bmp"), 0); // asked first, so it takes a built-in type too
    EXPECT_EQ(util.FileType, ftCustom);
}

TEST_F(ImgUtilTest, JpegIsDecodedAtTheSmallestScaleThatCoversTheBoxThenFitted)
{
    struct Case {
        int w, h;
        int outW, outH;
    } cases[] = {
        {4000, 3000, 90, 67}, // eighth size 500 × 375, then fitted
        {720, 540, 90, 67},   // quarter size 180 × 135
        {90, 90, 90, 90},     // the box's own size: whole, not resampled
        {60, 40, 60, 40},     // small: never enlarged
    };
    for (const Case& c : cases) {
        const std::string file = Write("p.jpg", EncodeJpeg(Flat(c.w, c.h, 40, 160, 200)));
        EXPECT_EQ(util.LoadImage(file, 90, 90), 0);
        EXPECT_EQ(util.FileType, ftJpeg);
        EXPECT_FALSE(util.IconShown);
        EXPECT_EQ(util.Bitmap.width(), c.outW) << c.w;
        EXPECT_EQ(util.Bitmap.height(), c.outH) << c.w;
        const auto* p = util.Bitmap.pixel(c.outW / 2, c.outH / 2);
        EXPECT_NEAR(p[0], 40, 3);
        EXPECT_NEAR(p[2], 200, 3);
    }
}

TEST_F(ImgUtilTest, SmallBitmapKeepsItsPixels)
{
    const Bitmap24 pixels = fixtures::PatternBitmap(60, 40);
    const std::string file = Write("small.bmp", EncodeBmp(pixels));
    EXPECT_EQ(util.LoadImage(file, 90, 90), 0);
    EXPECT_TRUE(util.Bitmap == pixels);
}

TEST_F(ImgUtilTest, EveryOtherOrFailingFileGetsItsIconOnTheBackground)
{
    util.SetBKColor(kMaroon);
    QDir().mkpath(dir.filePath("folder"));
    ExtensionLoader custom;
    util.CustomLoader = &custom;
    struct Case {
        std::string name;
        std::string content;
        bool failed; // the type's loader ran and failed
    } cases[] = {
        {"notes.xyz", "anything", false},
        {"folder", "", false},
        {"tool.exe", "MZ", false},
        {"clip.avi", "RIFF....AVI junk", true},
        {"movie.avi", "", true},
        {"broken.jpg", "\xFF\xD8\xFF\xE0 not really a JPEG", true},
        {"broken.BMP", "BM?", true},
        {"throws.boom", "x", true},
        {"empty.none", "x", true},
    };
    for (const Case& c : cases) {
        const std::string path = c.name == "folder" ? Dir() + "/folder" : WriteText(c.name, c.content);
        const int result = util.LoadImage(path, 90, 90);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(result != 0, c.failed);
        EXPECT_TRUE(util.IconShown);
        EXPECT_EQ(util.Bitmap.width(), 32);
        EXPECT_EQ(util.Bitmap.height(), 32);
        EXPECT_TRUE(CornerIs(util.Bitmap, kMaroon));
    }
}

TEST_F(ImgUtilTest, MissingPathGivesOneAndAnEmptyBitmap)
{
    util.LoadImage(Write("p.jpg", EncodeJpeg(Flat(8, 8, 1, 2, 3))), 90, 90);
    EXPECT_EQ(util.LoadImage(Dir() + "/gone.jpg", 90, 90), 1);
    EXPECT_TRUE(util.Bitmap.empty());
    EXPECT_FALSE(util.IconShown);
}

TEST_F(ImgUtilTest, TextFileIsDrawnAtTwiceTheBoxAndHalved)
{
    util.SetBKColor(0x00FFFFFF);
    const std::string file = WriteText("notes.txt", "Hello & welcome\r\n\tsecond line\n");
    EXPECT_EQ(util.LoadImage(file, 90, 90), 0);
    EXPECT_FALSE(util.IconShown);
    EXPECT_EQ(util.Bitmap.width(), 90);
    EXPECT_EQ(util.Bitmap.height(), 90);
    // The first line's ink lies at the top, nothing below the second line.
    int inkTop = 0;
    int inkBottom = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            if (util.Bitmap.pixel(x, y)[0] < 128)
                ++(y < 12 ? inkTop : y > 40 ? inkBottom : inkTop);
    EXPECT_GT(inkTop, 20);
    EXPECT_EQ(inkBottom, 0);
}

TEST(ReadTextHead, Table)
{
    QTemporaryDir dir;
    struct Case {
        std::string content;
        int maxLines, maxCols;
        std::string expected;
    } cases[] = {
        {"ab\ncd\nef", 2, 10, "ab\r\ncd"},
        {"ab\r\ncd", 5, 10, "ab\r\ncd"},
        {"abcdef", 3, 2, "abc"}, // bytes while the count is at most MaxCols
        {std::string("ab\0cd\nef", 8), 5, 10, "ab"}, // the rest of the chunk after a zero byte
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 1, 1, "\xE3\x81\x82\xE3\x81\x84"}, // characters stay whole
        {"abc", 0, 10, ""},
    };
    for (const Case& c : cases) {
        const std::string file = fixtures::WriteFile(dir.path().toStdString(), "t.txt",
                                                     fixtures::Bytes(c.content.begin(), c.content.end()));
        EXPECT_EQ(ReadTextHead(file, c.maxLines, c.maxCols), c.expected) << c.content;
    }
}

TEST_F(ImgUtilTest, VideoShowsTheDesktopsCachedThumbnailWhenItIsCurrent)
{
    util.ThumbnailCacheFolder = Dir() + "/thumbnails";
    QDir().mkpath(QString::fromStdString(util.ThumbnailCacheFolder + "/normal"));
    const std::string video = WriteText("holiday film.avi", "not a real video");
    struct stat st {};
    ASSERT_EQ(::stat(video.c_str(), &st), 0);
    auto writeThumb = [&](long long mtime, const std::string& uri) {
        QImage thumb(128, 96, QImage::Format_RGB32);
        thumb.fill(QColor(0, 200, 0));
        thumb.setText("Thumb::URI", QString::fromStdString(uri));
        thumb.setText("Thumb::MTime", QString::number(mtime));
        ASSERT_TRUE(thumb.save(QString::fromStdString(util.ThumbnailCacheFolder + "/normal/" + ThumbnailCacheName(video)), "png"));
    };
    EXPECT_EQ(ThumbnailUri(video).find("file://"), 0u);
    EXPECT_NE(ThumbnailUri(video).find("holiday%20film.avi"), std::string::npos);

    writeThumb(st.st_mtime, ThumbnailUri(video));
    EXPECT_EQ(util.LoadImage(video, 90, 90), 0);
    EXPECT_FALSE(util.IconShown);
    EXPECT_EQ(util.Bitmap.width(), 90);
    EXPECT_EQ(util.Bitmap.height(), 67);
    EXPECT_EQ(util.Bitmap.pixel(45, 30)[1], 200);

    writeThumb(st.st_mtime - 10, ThumbnailUri(video)); // the file changed since
    EXPECT_NE(util.LoadImage(video, 90, 90), 0);
    EXPECT_TRUE(util.IconShown);
    writeThumb(st.st_mtime, "file:///somewhere/else.avi");
    EXPECT_NE(util.LoadImage(video, 90, 90), 0);
    EXPECT_TRUE(util.IconShown);
}

TEST_F(ImgUtilTest, CachedThumbnailPaysOnlyForTheBytesOfItsChunks)
{
    // A current cached thumbnail with one more text chunk that claims 2 GiB and holds 30 bytes,
    // the file ending inside it: before the pixels the thumbnail cannot be read and the icon
    // shows; after them the thumbnail is whole. Neither reserves what the chunk claims.
    util.ThumbnailCacheFolder = Dir() + "/thumbnails";
    QDir().mkpath(QString::fromStdString(util.ThumbnailCacheFolder + "/normal"));
    const std::string video = WriteText("clip.avi", "not a real video");
    struct stat st {};
    ASSERT_EQ(::stat(video.c_str(), &st), 0);
    QImage thumb(128, 96, QImage::Format_RGB32);
    thumb.fill(QColor(0, 200, 0));
    thumb.setText("Thumb::URI", QString::fromStdString(ThumbnailUri(video)));
    thumb.setText("Thumb::MTime", QString::number(static_cast<long long>(st.st_mtime)));
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    ASSERT_TRUE(thumb.save(&saved, "png"));
    const fixtures::Bytes whole(saved.data().begin(), saved.data().end());
    const fixtures::Bytes claim = {0x7F, 0xFF, 0xFF, 0xFF, 't', 'E', 'X', 't'};
    const std::string text = "Comment\0a chunk far shorter";

    for (const bool afterPixels : {false, true}) {
        // After the header (8 + 25 bytes), or in place of the closing chunk (its 12 bytes).
        const std::size_t at = afterPixels ? whole.size() - 12 : 33;
        fixtures::Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(at));
        file.insert(file.end(), claim.begin(), claim.end());
        file.insert(file.end(), text.begin(), text.end());
        WriteFile(util.ThumbnailCacheFolder + "/normal", ThumbnailCacheName(video), file);
        const TPeakResult r = PeakResidentGrowth([&] {
            if (util.LoadImage(video, 90, 90) != 0)
                return util.IconShown ? 1 : 3;
            return !util.IconShown && util.Bitmap.width() == 90 && util.Bitmap.pixel(45, 30)[1] == 200 ? 2 : 4;
        });
        ASSERT_TRUE(r.Ran) << afterPixels;
        EXPECT_EQ(r.Outcome, afterPixels ? 2 : 1) << afterPixels << ": 1 the icon, 2 the thumbnail";
        // The claim alone cost 2 GiB; what is left is the thumbnail's own work, with room for the
        // address sanitizer's shadow and quarantine when the tests run under it.
        EXPECT_LT(r.GrowthBytes, 64 * 1024 * 1024) << afterPixels;
    }
}

TEST_F(ImgUtilTest, VideoShowsTheFrameAtItsFramePosition)
{
    util.ThumbnailCacheFolder.clear();
    int asked = -1;
    util.VideoFrame = [&](const std::string&, int percent) {
        asked = percent;
        QImage frame(64, 48, QImage::Format_RGB32);
        frame.fill(QColor(0, 180, 0));
        return frame;
    };
    util.SetAviFramePos(35);
    const std::string video = WriteText("clip.avi", "frames");
    EXPECT_EQ(util.LoadImage(video, 90, 90), 0);
    EXPECT_EQ(asked, 35);
    EXPECT_FALSE(util.IconShown);
    EXPECT_EQ(util.Bitmap.width(), 64);
    EXPECT_EQ(util.Bitmap.pixel(10, 10)[1], 180);
    util.VideoFrame = [](const std::string&, int) { return QImage(); }; // no frame: the icon
    EXPECT_NE(util.LoadImage(video, 90, 90), 0);
    EXPECT_TRUE(util.IconShown);
}

TEST(ImgUtil, BackgroundColourFiresOnlyOnAChangeAndFramePositionKeepsItsRange)
{
    TImgUtil util;
    int changes = 0;
    util.OnChange = [&] { ++changes; };
    util.SetBKColor(0x00FFFFFF); // white already
    util.SetBKColor(kMaroon);
    util.SetBKColor(kMaroon);
    EXPECT_EQ(changes, 1);
    util.SetAviFramePos(50);
    util.SetAviFramePos(101);
    util.SetAviFramePos(-1);
    EXPECT_EQ(util.AviFramePos(), 50);
}

} // namespace
