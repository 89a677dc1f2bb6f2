// The main window's render and frame: the picture of the last run shown at start in its frame,
// decoding only when the file changes, undecodable and missing files, the style, zoom, standard
// size and corner commands, the fade of a full-screen slideshow, and transparent PNG painting.
#include "photo/UnitPhoto.h"

#include "components/BitmapUtils.h"
#include "components/Sharpen.h"
#include "components/picture/BmpCodec.h"
#include "photo/PictureSurface.h"
#include "platform/IniFile.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

QSize SizeOf(const std::shared_ptr<const Bitmap24>& bitmap)
{
    return bitmap ? QSize(bitmap->width(), bitmap->height()) : QSize();
}

// A program folder holding a picture and a settings file that names it as the last picture.
struct StartFolder {
    TestProgramFolder folder;
    std::string picture;

    explicit StartFolder(const std::string& style = "Fit", QRect window = QRect(100, 100, 400, 300),
                         const std::string& gfile = "pic.bmp")
    {
        picture = fixtures::WriteFile(folder.Paths.ProgramFolder, "pic.bmp",
                                      EncodeBmp(fixtures::PatternBitmap(640, 480)));
        const std::string path = gfile.empty() ? "" : folder.Path(gfile);
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=" + std::to_string(window.left()) +
                                         "\r\nTop=" + std::to_string(window.top()) +
                                         "\r\nWidth=" + std::to_string(window.width()) +
                                         "\r\nHeight=" + std::to_string(window.height()) +
                                         "\r\nGFile=" + path + "\r\n[Style]\r\n" + (style == "Fit" ? "" : "Fit=0\r\n") +
                                         style + "=1\r\n");
    }
};

std::string DecodeErrorOf(const std::string& path)
{
    try {
        TPicture::fromFile(path);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(PhotoDisplay, StartShowsTheLastPictureFittedInItsFrame)
{
    FakePlatform platform;
    StartFolder start("Fit");
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);

    EXPECT_EQ(form.FGFile, start.picture);
    EXPECT_EQ(form.FLoadedFile, start.picture);
    EXPECT_EQ(form.FDecodeCount, 1);
    // Window 400 wide, frame 12: the picture's long side is 400 - 28 = 372, 480 x 372 / 640 = 279.
    ASSERT_EQ(SizeOf(form.FDisplayBitmap), QSize(372, 279));
    const Bitmap24 expected = SharpenBitmap(StretchBitmapAreaAverage(fixtures::PatternBitmap(640, 480), 372, 279), 1);
    EXPECT_TRUE(*form.FDisplayBitmap == expected);
    // The window takes the picture and the frame and keeps its place.
    EXPECT_EQ(form.geometry(), QRect(100, 100, 400, 307));
    EXPECT_EQ(form.ScrollBox1->geometry(), QRect(12, 12, 376, 283));
    EXPECT_TRUE(form.ScrollBox1->Tiled());
    EXPECT_EQ(form.PaintBox1->size(), QSize(372, 279));
    EXPECT_FALSE(form.Bevel1->isVisibleTo(&form));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(220, 215, 197));
}

// A stored window that cannot be the stand (under 50 pixels, not fitting the monitor, or not
// fitting once turned to the picture) starts at the standard size in the monitor's top-left
// corner; the first render is made for that size already, and the size written back is it.
TEST(PhotoDisplay, AStoredWindowThatDoesNotFitStartsAtTheStandardSize)
{
    struct Row {
        const char* width;
        const char* height;
        QSize picture;
        QSize window;
    };
    const Row rows[] = {
        {"40", "40", {640, 480}, {328, 253}},
        {"2500", "1500", {640, 480}, {328, 253}},
        {"1500", "800", {480, 640}, {253, 328}}, // fits, but not turned upright
        {"2147483647", "2147483647", {640, 480}, {328, 253}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.width) + " x " + row.height);
        FakePlatform platform;
        StartFolder start("Fit");
        fixtures::WriteFile(start.folder.Paths.ProgramFolder, "pic.bmp",
                            EncodeBmp(fixtures::PatternBitmap(row.picture.width(), row.picture.height())));
        start.folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=" +
                                               std::string(row.width) + "\r\nHeight=" + row.height +
                                               "\r\nGFile=" + start.picture + "\r\n");
        TfrmPhoto form(start.folder.Paths);
        form.FormCreate(&form);
        EXPECT_EQ(form.geometry(), QRect(QPoint(0, 0), row.window));
        EXPECT_EQ(SizeOf(form.FDisplayBitmap), row.window - QSize(28, 28));
        // Nothing larger than the window was ever made for it.
        EXPECT_EQ(SizeOf(form.FFittedBitmap), row.window - QSize(28, 28));
        ASSERT_TRUE(form.SaveSettings());
        const std::string ini = start.folder.Read("lumadesk.ini");
        EXPECT_NE(ini.find("Width=" + std::to_string(row.window.width()) + "\r\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find("Height=" + std::to_string(row.window.height()) + "\r\n"), std::string::npos) << ini;
    }
}

TEST(PhotoDisplay, RenderingTheSameFileAgainDoesNotDecodeIt)
{
    FakePlatform platform;
    StartFolder start("Fit");
    const std::string other = fixtures::WriteFile(start.folder.Paths.ProgramFolder, "other.bmp",
                                                  EncodeBmp(fixtures::PatternBitmap(372, 279)));
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);
    ASSERT_EQ(form.FDecodeCount, 1);

    EXPECT_TRUE(form.DisplayPicture());
    EXPECT_EQ(form.FDecodeCount, 1);
    // The render reads the loaded picture's own pixels.
    EXPECT_EQ(form.FDecodedBitmap.get(), form.FPicture.bitmap().get());

    form.FGFile = other;
    EXPECT_TRUE(form.DisplayPicture());
    EXPECT_EQ(form.FDecodeCount, 2);
    // Exactly the size the window asks for: shown as it is, its pixels shared, not copied.
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(372, 279));
    EXPECT_EQ(form.FDisplayBitmap.get(), form.FDecodedBitmap.get());

    // Zoom and style changes only resample.
    form.pmnZoomInP->Click();
    form.pmnStyleMarginFit->Click();
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(342, 256));
    EXPECT_EQ(form.FDecodeCount, 2);

    form.FGFile = start.picture;
    EXPECT_TRUE(form.DisplayPicture());
    EXPECT_EQ(form.FDecodeCount, 3);
}

TEST(PhotoDisplay, UndecodableFileIsReportedAndThePictureShownStays)
{
    FakePlatform platform;
    StartFolder start("Fit");
    const std::string bad = fixtures::WriteFile(start.folder.Paths.ProgramFolder, "bad.jpg", {0xFF, 0xD8, 0x00, 0x17});
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);
    const auto shown = form.FDisplayBitmap;
    const QRect window = form.geometry();

    form.FGFile = bad;
    platform.Messages.ExpectError(UndecodablePictureText(bad, DecodeErrorOf(bad)));
    EXPECT_FALSE(form.DisplayPicture());
    EXPECT_EQ(form.FGFile, start.picture);
    EXPECT_EQ(form.FLoadedFile, start.picture);
    EXPECT_EQ(form.FDisplayBitmap, shown);
    EXPECT_EQ(form.FDecodeCount, 1);
    EXPECT_EQ(form.geometry(), window);

    // A file that has gone is not reported; the path goes back to the picture shown.
    form.FGFile = start.folder.Path("gone.jpg");
    EXPECT_FALSE(form.DisplayPicture());
    EXPECT_EQ(form.FGFile, start.picture);
    EXPECT_EQ(form.FDisplayBitmap, shown);
}

TEST(PhotoDisplay, UndecodableLastPictureStartsWithoutPicture)
{
    FakePlatform platform;
    StartFolder start("Fit", QRect(100, 100, 400, 300), "bad.png");
    const std::string bad = fixtures::WriteFile(start.folder.Paths.ProgramFolder, "bad.png", {'n', 'o'});
    platform.Messages.ExpectError(UndecodablePictureText(bad, DecodeErrorOf(bad)));
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);

    // Told as any render tells it; the path is kept for the next run.
    EXPECT_EQ(platform.Messages.PendingCount(), 0u);
    EXPECT_EQ(form.FGFile, "");
    EXPECT_EQ(form.FMissingGFile, bad);
    EXPECT_EQ(form.FDisplayBitmap, nullptr);
    // The standard size where the stand was: no corner it was not put in.
    EXPECT_EQ(form.geometry(), QRect(100, 100, 328, 253));
    EXPECT_EQ(form.CornerIndex, 0);
    EXPECT_TRUE(form.FStyleApplied);
}

TEST(PhotoDisplay, StyleCommandsKeepTheLongSideAndReframeThePicture)
{
    FakePlatform platform;
    StartFolder start("Fit");
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);

    struct Case {
        TMenuItem* TPhotoMenus::*item;
        QSize picture;
        QSize window;
        QRect scrollBox;
        bool tiled;
        QRect bevel; // empty: hidden
        QColor color;
    };
    const QColor stand(220, 215, 197);
    // Every step keeps the 400-pixel width; the frame and mat decide the picture inside it.
    const Case cases[] = {
        // Mat: 400 - 2 (12 + 2) - 2 x 24 = 324 wide, 243 high; the outline hugs the picture.
        {&TPhotoMenus::pmnStyleMarginFit, {324, 243}, {400, 319}, {12, 12, 376, 295}, true, {23, 23, 326, 245}, stand},
        // White edge: 400 - 2 - 24 = 374, 280.
        {&TPhotoMenus::pmnStyleWhiteFrame, {374, 280}, {400, 306}, {1, 1, 398, 304}, false, {}, Qt::white},
        // No edge: 400 - 2 = 398, 298.
        {&TPhotoMenus::pmnStyleNonFrame, {398, 298}, {400, 300}, {1, 1, 398, 298}, false, {}, stand},
        {&TPhotoMenus::pmnStyleFit, {372, 279}, {400, 307}, {12, 12, 376, 283}, true, {}, stand},
    };
    for (const Case& c : cases) {
        TMenuItem* item = form.*c.item;
        item->Click();
        SCOPED_TRACE(item->Name());
        EXPECT_TRUE(item->Checked());
        EXPECT_EQ(SizeOf(form.FDisplayBitmap), c.picture);
        EXPECT_EQ(form.geometry(), QRect(QPoint(100, 100), c.window));
        EXPECT_EQ(form.ScrollBox1->geometry(), c.scrollBox);
        EXPECT_EQ(form.ScrollBox1->Tiled(), c.tiled);
        EXPECT_EQ(form.Bevel1->isVisibleTo(&form), !c.bevel.isEmpty());
        if (!c.bevel.isEmpty()) {
            EXPECT_EQ(form.Bevel1->geometry(), c.bevel);
        }
        EXPECT_EQ(form.palette().color(QPalette::Window), c.color);
        EXPECT_EQ(form.StandWindowWidth, c.window.width());
        EXPECT_EQ(form.StandWindowHeight, c.window.height());
    }
    EXPECT_EQ(form.FDecodeCount, 1);
}

TEST(PhotoDisplay, StyleWithoutPictureRelaysOnlyTheFrame)
{
    FakePlatform platform;
    StartFolder start("Fit", QRect(100, 100, 400, 300), "");
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);
    const QRect window = form.geometry();
    ASSERT_EQ(window, QRect(1920 - 328, 1080 - 253, 328, 253));
    EXPECT_EQ(form.ScrollBox1->geometry(), QRect(12, 12, 304, 229));

    form.pmnStyleNonFrame->Click();
    EXPECT_EQ(form.geometry(), window);
    EXPECT_EQ(form.ScrollBox1->geometry(), QRect(1, 1, 326, 251));
    EXPECT_FALSE(form.ScrollBox1->Tiled());
    EXPECT_EQ(form.FFrameWidth, 1);
    EXPECT_EQ(form.Image2->Picture().pixelColor(0, 0), QColor(128, 128, 128));

    // Standard size and zoom need a picture.
    form.pmnZoomInP->Click();
    form.pmnStandP->Click();
    EXPECT_EQ(form.geometry(), window);
}

// A standard long side stored far beyond the monitor (8192 on a 1024 x 768 monitor whose panel
// leaves 740 pixels): Space gives the largest standard window the work area holds, the close
// writes that window, and a start from bounds as large as the stored side opens within the work
// area too. The stored side itself stays the user's choice.
TEST(PhotoDisplay, TheStandardSizeStaysInsideTheWorkAreaWhateverTheStoredLongSide)
{
    FakePlatform platform;
    const QRect workArea(0, 0, 1024, 740);
    platform.Screens.Set({QRect(0, 0, 1024, 768)});
    platform.Screens.SetWorkAreas({workArea});
    StartFolder start("Fit");
    auto startWith = [&](const std::string& bounds) {
        start.folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\n" + bounds +
                                               "StanderdLongSize=8192\r\nGFile=" + start.picture + "\r\n");
        auto form = std::make_unique<TfrmPhoto>(start.folder.Paths);
        form->FormCreate(form.get());
        form->show();
        return form;
    };
    auto stored = [&] {
        IniFile ini;
        EXPECT_TRUE(ini.Load(start.folder.Paths.SettingsFile()));
        return std::make_pair(QSize(ini.ReadInteger("Photo", "Width", -1), ini.ReadInteger("Photo", "Height", -1)),
                              ini.ReadInteger("Photo", "StanderdLongSize", -1));
    };

    auto form = startWith("Width=400\r\nHeight=300\r\n");
    ASSERT_EQ(form->geometry().size(), QSize(400, 307));
    QTest::keyClick(form.get(), Qt::Key_Space);
    EXPECT_EQ(form->geometry().size(), QSize(740, 562)); // 740 long, Trunc(712 x 0.75) + 28 short
    EXPECT_TRUE(workArea.contains(form->geometry())) << form->geometry().x() << "," << form->geometry().y();
    form->close();
    EXPECT_EQ(stored(), std::make_pair(QSize(740, 562), 8192));

    // What an earlier run wrote back: the window as large as the stored side.
    form = startWith("Width=8192\r\nHeight=5130\r\n");
    EXPECT_TRUE(workArea.contains(form->geometry()))
        << form->geometry().width() << " x " << form->geometry().height();
    EXPECT_EQ(std::max(form->geometry().width(), form->geometry().height()), 740);
    form->close();
    EXPECT_EQ(stored().first, form->geometry().size());

    // Moved onto a smaller monitor, the standard size is that monitor's.
    const QRect small(1024, 0, 800, 600), smallWorkArea(1024, 0, 800, 570);
    platform.Screens.Set({QRect(0, 0, 1024, 768), small});
    platform.Screens.SetWorkAreas({workArea, smallWorkArea});
    form = startWith("Width=400\r\nHeight=300\r\n");
    form->move(1100, 10);
    QTest::keyClick(form.get(), Qt::Key_Space);
    EXPECT_EQ(form->geometry().width(), 570);
    EXPECT_TRUE(smallWorkArea.contains(form->geometry()))
        << form->geometry().x() << "," << form->geometry().y() << " " << form->geometry().width();
}

// A settings file that names a picture but no place (the window's defaults, 635 x 477 at
// 369, 224) on an 800 x 600 monitor: the remembered size is kept, and the window is moved so that
// all of it lies inside the work area.
TEST(PhotoDisplay, AStartWithAPictureOnASmallMonitorKeepsTheWindowInsideTheWorkArea)
{
    FakePlatform platform;
    const QRect workArea(0, 0, 800, 570);
    platform.Screens.Set({QRect(0, 0, 800, 600)});
    platform.Screens.SetWorkAreas({workArea});
    StartFolder start("Fit");
    struct Case { std::string place; QPoint expected; };
    for (const Case& c : {Case{"", {800 - 635, 570 - 483}}, Case{"Left=100\r\nTop=50\r\n", {100, 50}},
                          Case{"Left=300\r\nTop=20\r\n", {800 - 635, 20}}}) {
        start.folder.Write("lumadesk.ini", "[Photo]\r\n" + c.place + "GFile=" + start.picture + "\r\n");
        TfrmPhoto form(start.folder.Paths);
        form.FormCreate(&form);
        form.show();
        EXPECT_EQ(form.geometry(), QRect(c.expected, QSize(635, 483))) << c.place;
        EXPECT_TRUE(workArea.contains(form.geometry())) << c.place;
    }
}

TEST(PhotoDisplay, ZoomStandardSizeAndCorners)
{
    FakePlatform platform;
    StartFolder start("Fit");
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);

    // 372 x 279 grows to 390 x 292 (Trunc(x 1.05)), the window by the frame's 28.
    form.pmnZoomInP->Click();
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(390, 292));
    EXPECT_EQ(form.geometry(), QRect(100, 100, 418, 320));
    EXPECT_FALSE(form.FZoomRequest);

    form.pmnZoomOutP->Click();
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(371, 278));
    EXPECT_EQ(form.geometry().size(), QSize(399, 306));

    // Standard size: the long side 328, the short side follows the picture.
    form.pmnStandP->Click();
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(300, 225));
    EXPECT_EQ(form.geometry(), QRect(100, 100, 328, 253));

    // A window in the bottom-right corner stays there when it grows.
    form.pmnRightBottomP->Click();
    EXPECT_EQ(form.geometry(), QRect(1920 - 328, 1080 - 253, 328, 253));
    EXPECT_EQ(form.CornerIndex, 4);
    form.pmnZoomInP->Click();
    EXPECT_EQ(form.geometry(), QRect(1920 - 343, 1080 - 264, 343, 264));
    EXPECT_EQ(form.CornerIndex, 4);

    form.pmnLeftTopP->Click();
    EXPECT_EQ(form.geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(form.CornerIndex, 1);
}

TEST(PhotoDisplay, ZoomInIsRefusedBeyondTheMonitorsWidth)
{
    FakePlatform platform;
    // A narrow monitor standing upright: 420 wide.
    platform.Screens.Set({QRect(0, 0, 420, 1080)});
    StartFolder start("Fit", QRect(0, 100, 400, 300));
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);
    ASSERT_EQ(form.geometry().size(), QSize(400, 307));

    form.pmnZoomInP->Click(); // 390 + 28 = 418 fits
    EXPECT_EQ(form.geometry().size(), QSize(418, 320));
    form.pmnZoomInP->Click(); // 409 + 28 = 437 does not
    EXPECT_EQ(form.geometry().size(), QSize(418, 320));
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(390, 292));
    EXPECT_FALSE(form.FZoomRequest);
}

TEST(PhotoDisplay, FullScreenSlideshowStepFadesOutAndIn)
{
    FakePlatform platform;
    StartFolder start("Fit");
    const std::string next = fixtures::WriteFile(start.folder.Paths.ProgramFolder, "next.bmp",
                                                 EncodeBmp(fixtures::PatternBitmap(48, 27)));
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);
    form.pmnMaxMode->Click();
    form.TimerP->SetEnabled(true);
    form.FChangeImageStyle = 1;
    form.FFadeStep = 8;
    ASSERT_TRUE(form.DisplayPicture()); // the old picture, fitted to the full screen
    const auto old = form.FDisplayBitmap;
    ASSERT_EQ(SizeOf(old), QSize(1440, 1080));
    ASSERT_EQ(form.PaintBox1->Overlay(), nullptr); // only a slideshow step fades

    int fadeOutFrames = 0;
    form.Fade()->OnFadeOutFrame = [&] { ++fadeOutFrames; };
    form.FTimerStep = true;
    form.FGFile = next;
    ASSERT_TRUE(form.DisplayPicture());
    // The new picture is in place at once; the fade only draws frames over it.
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(1920, 1080));
    EXPECT_FALSE(form.FTimerStep);
    const QImage* frame = form.PaintBox1->Overlay();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(*frame == ImageOf(*old).convertToFormat(QImage::Format_RGB32)); // step 8 of 8

    auto pixel = [&](int x, int y) {
        const QRgb p = form.PaintBox1->Overlay()->pixel(x, y);
        return fixtures::Rgb{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
    };
    const fixtures::Rgb full = fixtures::PixelOf(*old, 700, 500);
    platform.Advance(1); // step 7
    EXPECT_EQ(pixel(700, 500), (fixtures::Rgb{std::uint8_t(full[0] * 7 >> 3), std::uint8_t(full[1] * 7 >> 3),
                                              std::uint8_t(full[2] * 7 >> 3)}));
    platform.Advance(7); // step 0: black
    EXPECT_EQ(pixel(700, 500), (fixtures::Rgb{0, 0, 0}));
    EXPECT_EQ(fadeOutFrames, 9);
    platform.Advance(1); // fade-in step 0
    EXPECT_EQ(SizeOf(form.FDisplayBitmap), QSize(1920, 1080));
    EXPECT_EQ(form.PaintBox1->Overlay()->width(), 1920);
    platform.Advance(7); // step 7
    ASSERT_NE(form.PaintBox1->Overlay(), nullptr);
    platform.Advance(1); // step 8: the picture itself, and the fade is over
    EXPECT_EQ(form.PaintBox1->Overlay(), nullptr);
    EXPECT_FALSE(form.Fade()->Running());
    EXPECT_EQ(form.FFadeOutBitmap, nullptr);
    EXPECT_EQ(form.FFadeInBitmap, nullptr);
    EXPECT_EQ(fadeOutFrames, 9);
}

TEST(PhotoDisplay, TransparentPngShowsTheWindowColourThroughIt)
{
    FakePlatform platform;
    StartFolder start("NonFrame");
    // 40 x 30: the left half transparent, the right half opaque red.
    fixtures::PngFixture png{40, 30, 6};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool opaque = x >= 20;
            png.samples.insert(png.samples.end(), {std::uint16_t(opaque ? 255 : 0), 0, 0,
                                                   std::uint16_t(opaque ? 255 : 0)});
        }
    const std::string path = fixtures::WriteFile(start.folder.Paths.ProgramFolder, "alpha.png", fixtures::MakePng(png));
    TfrmPhoto form(start.folder.Paths);
    form.FormCreate(&form);
    form.FGFile = path;
    ASSERT_TRUE(form.DisplayPicture());
    form.FitFormToPicture(&form);
    const QSize shown = SizeOf(form.FDisplayBitmap);
    ASSERT_EQ(shown, QSize(398, 298));

    const QImage surface = form.ScrollBox1->grab().toImage();
    EXPECT_EQ(surface.pixelColor(shown.width() / 4, shown.height() / 2), QColor(220, 215, 197));
    EXPECT_EQ(surface.pixelColor(shown.width() * 3 / 4, shown.height() / 2), QColor(255, 0, 0));

    // With a colour effect the displayed bitmap is drawn: transparency shows white there.
    form.pmnNonEffect->SetChecked(false);
    const QImage withEffect = form.ScrollBox1->grab().toImage();
    EXPECT_EQ(withEffect.pixelColor(shown.width() / 4, shown.height() / 2), QColor(255, 255, 255));
}
