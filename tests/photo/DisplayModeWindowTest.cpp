// The three display modes of the main window on two fake monitors, the second at a negative
// origin: full screen over the whole monitor holding the window, actual size at one screen pixel
// per picture pixel, and the photo-stand window coming back to the bounds it left.
#include "PictureWindow.h"

#include "photo/PictureSurface.h"

#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

QSize SizeOf(const std::shared_ptr<const Bitmap24>& b)
{
    return b ? QSize(b->width(), b->height()) : QSize();
}

const QRect kSecond(-1280, -200, 1280, 1024);

class DisplayModes : public PictureWindow {
protected:
    // A 3000 x 2000 picture shown by a stand on the second monitor, which is smaller.
    void StartWithAPictureLargerThanTheSecondMonitor()
    {
        platform.Screens.Set({QRect(0, 0, 1920, 1080), kSecond});
        const std::string dir = folder.Path("big");
        QDir().mkpath(QString::fromStdString(dir));
        fixtures::WriteFile(dir, "big.bmp", EncodeBmp(fixtures::PatternBitmap(3000, 2000)));
        Start(dir + "/big.bmp", "Left=-1000\r\nTop=100\r\nWidth=400\r\nHeight=300\r\n");
        form->show();
    }
    // The window on the second monitor, showing a 40 x 30 picture.
    void StartOnSecondMonitor(const std::string& more = "")
    {
        platform.Screens.Set({QRect(0, 0, 1920, 1080), kSecond});
        pictures = Pictures("f", {"1.bmp", "2.bmp", "3.bmp"});
        Start(pictures + "/1.bmp", "Left=-1000\r\nTop=100\r\nWidth=400\r\nHeight=300\r\n" + more);
        form->show();
        stand = form->geometry();
        ASSERT_TRUE(kSecond.contains(stand)) << "fixture: the window starts on the second monitor";
    }
    bool Frameless() const { return form->windowFlags().testFlag(Qt::FramelessWindowHint); }
    // A folder of bitmaps named 1.bmp, 2.bmp, ... of these sizes; returns its path.
    std::string SizedPictures(const std::string& name, std::initializer_list<QSize> sizes)
    {
        const std::string dir = folder.Path(name);
        QDir().mkpath(QString::fromStdString(dir));
        int n = 0;
        for (const QSize size : sizes)
            fixtures::WriteFile(dir, std::to_string(++n) + ".bmp",
                                EncodeBmp(fixtures::PatternBitmap(size.width(), size.height())));
        return dir;
    }
    std::string pictures;
    QRect stand;
};

TEST_F(DisplayModes, FullScreenCoversTheWholeMonitorAndComesBackToTheStandBounds)
{
    StartOnSecondMonitor();
    form->pmnZenmemP->Click(); // off "always on top"
    ASSERT_FALSE(form->pmnZenmemP->Checked());
    const int registrations = platform.HotKeys.RegisterCount;

    form->pmnMaxMode->Click();
    EXPECT_TRUE(form->IsMaximised());
    EXPECT_FALSE(form->OriginalSizeMode);
    EXPECT_EQ(form->geometry(), kSecond);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Frameless());
    EXPECT_TRUE(platform.Windows.Of(*form).Topmost);
    // The picture fitted to the 1280 x 1024 monitor, on a surface filling the window.
    EXPECT_EQ(SizeOf(form->FDisplayBitmap), QSize(1280, 960));
    EXPECT_EQ(form->ScrollBox1->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(form->PaintBox1->size(), QSize(1280, 1024));
    EXPECT_FALSE(form->Image2->isVisible());
    EXPECT_EQ(form->ModeSavedLeft, stand.left());
    EXPECT_EQ(form->ModeSavedTop, stand.top());

    form->pmnMaxMode->Click(); // already there: nothing
    EXPECT_EQ(form->geometry(), kSecond);

    form->pmnPhotoMode->Click();
    EXPECT_FALSE(form->IsMaximised());
    EXPECT_EQ(form->geometry(), stand);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Frameless());
    EXPECT_FALSE(platform.Windows.Of(*form).Topmost);
    EXPECT_TRUE(form->Image2->isVisible());
    EXPECT_EQ(platform.HotKeys.RegisterCount, registrations) << "a frameless change keeps the key";
}

TEST_F(DisplayModes, ActualSizeShowsThePictureOnePixelPerPixelWithACaptionAndEscReturns)
{
    StartOnSecondMonitor();
    form->pmnOriginalMode->Click();
    EXPECT_TRUE(form->IsMaximised());
    EXPECT_TRUE(form->OriginalSizeMode);
    EXPECT_FALSE(Frameless());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->geometry(), kSecond);
    EXPECT_EQ(SizeOf(form->FDisplayBitmap), QSize(40, 30));
    // Smaller than the area: the surface fills it (the picture centred), no scroll bar.
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_FALSE(form->FModeHScroll->isVisible());
    EXPECT_FALSE(form->FModeVScroll->isVisible());
    EXPECT_EQ(form->windowTitle().toStdString(),
              "Lumadesk - 実寸表示(幅40px×高さ30px) " + pictures + "/1.bmp");

    // Full screen and back keep the saved stand bounds.
    form->pmnMaxMode->Click();
    EXPECT_TRUE(Frameless());
    EXPECT_FALSE(form->OriginalSizeMode);
    EXPECT_EQ(SizeOf(form->FDisplayBitmap), QSize(1280, 960));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Lumadesk"));
    form->pmnOriginalMode->Click();
    ASSERT_TRUE(form->OriginalSizeMode);

    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->IsMaximised());
    EXPECT_FALSE(form->OriginalSizeMode);
    EXPECT_TRUE(Frameless());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Lumadesk"));
    EXPECT_EQ(form->geometry(), stand);
    EXPECT_TRUE(platform.Windows.Of(*form).Topmost) << "always on top is ticked";
}

// Actual size has no room for the navigator or the strip, and the photo-stand window none for
// the navigator: entering them turns those off, menu ticks included.
TEST_F(DisplayModes, ActualSizeTurnsTheNavigatorAndStripOffAndTheStandTheNavigator)
{
    StartOnSecondMonitor();
    form->pmnMaxMode->Click();
    form->pmnNaviP->Click();
    form->pmnThumb->Click();
    ASSERT_TRUE(form->pmnNaviP->Checked());
    ASSERT_TRUE(form->pmnThumb->Checked());
    form->pmnOriginalMode->Click();
    EXPECT_FALSE(form->pmnNaviP->Checked());
    EXPECT_FALSE(form->pmnThumb->Checked());

    form->pmnMaxMode->Click();
    form->pmnNaviP->Click();
    ASSERT_TRUE(form->pmnNaviP->Checked());
    form->pmnPhotoMode->Click();
    EXPECT_FALSE(form->pmnNaviP->Checked());
    EXPECT_EQ(form->geometry(), stand);
}

// The slideshow margin keeps a full-screen slideshow's pictures off the monitor's edges, on
// each side, and only while the slideshow runs.
TEST_F(DisplayModes, AFullScreenSlideshowKeepsItsMarginOnEachSide)
{
    StartOnSecondMonitor("SlideMargin=20\r\n");
    form->pmnMaxMode->Click();
    ASSERT_EQ(SizeOf(form->FDisplayBitmap), QSize(1280, 960));
    Interval(1);
    form->pmnSlideP->Click();
    platform.Advance(1000);
    ASSERT_EQ(Shown(), "f/2.bmp");
    EXPECT_EQ(SizeOf(form->FDisplayBitmap), QSize(1240, 937)) << "41 x 31 inside 1240 x 984";
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(20, 20, 1240, 984));
    form->pmnSlideP->Click();
    form->pmnNextP->Click();
    EXPECT_EQ(SizeOf(form->FDisplayBitmap), QSize(1280, 975)) << "42 x 32 over the whole monitor";
}

// Back in the landscape stand after full screen, a portrait picture takes the stand's long side
// as its height.
TEST_F(DisplayModes, APortraitPictureAfterFullScreenTakesTheLongSideAsHeight)
{
    platform.Screens.Set({QRect(0, 0, 1024, 768)});
    const std::string dir = SizedPictures("g", {{40, 30}, {30, 40}});
    Start(dir + "/1.bmp", "Left=100\r\nTop=100\r\nWidth=400\r\nHeight=307\r\n");
    form->show();
    ASSERT_EQ(form->size(), QSize(400, 307));
    form->pmnMaxMode->Click();
    form->pmnPhotoMode->Click();
    ASSERT_EQ(form->size(), QSize(400, 307));
    form->pmnNextP->Click();
    ASSERT_EQ(form->FGFile, dir + "/2.bmp");
    EXPECT_EQ(form->size(), QSize(307, 400));
}

// The hot key answers in every mode, whether the change kept the window or made it again.
TEST_F(DisplayModes, TheHotKeyWorksAfterEveryModeChange)
{
    StartOnSecondMonitor();
    for (TMenuItem* mode : {form->pmnMaxMode, form->pmnOriginalMode, form->pmnPhotoMode, form->pmnOriginalMode,
                            form->pmnMaxMode, form->pmnPhotoMode}) {
        SCOPED_TRACE(mode->Name());
        mode->Click();
        const FakeHotKeyService::Key* key = platform.HotKeys.KeyOf(TfrmPhoto::kHotKeyId);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(platform.HotKeys.Press(key->Modifiers, key->VirtualKey));
        EXPECT_TRUE(platform.Windows.Of(*form).Minimised);
        ASSERT_TRUE(platform.HotKeys.Press(key->Modifiers, key->VirtualKey));
        EXPECT_FALSE(platform.Windows.Of(*form).Minimised);
    }
}

TEST_F(DisplayModes, ActualSizeScrollsAPictureLargerThanTheMonitor)
{
    StartWithAPictureLargerThanTheSecondMonitor();

    form->pmnOriginalMode->Click();
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 3000, 2000));
    ASSERT_TRUE(form->FModeHScroll->isVisible());
    ASSERT_TRUE(form->FModeVScroll->isVisible());
    EXPECT_EQ(form->FModeHScroll->value(), 0);
    EXPECT_EQ(form->FModeVScroll->value(), 0);
    const int extent = form->FModeVScroll->width();
    EXPECT_EQ(form->FModeHScroll->maximum(), 3000 - (1280 - extent));
    EXPECT_EQ(form->FModeVScroll->maximum(), 2000 - (1024 - extent));

    form->FModeHScroll->setValue(500);
    form->FModeVScroll->setValue(300);
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(-500, -300, 3000, 2000));

    form->pmnPhotoMode->Click();
    EXPECT_FALSE(form->FModeHScroll->isVisible());
    EXPECT_EQ(form->ScrollBox1->ScrollPosition(), QPoint(0, 0));
}

// With a caption bar the window is a maximised one: it asks for the work area (a panel above and
// one below the second monitor) and the window manager's maximise, which fits the caption bar
// into it as well. The frameless modes leave the maximise again: full screen covers the panels.
TEST_F(DisplayModes, ActualSizeFillsTheWorkAreaAsAMaximisedWindow)
{
    const QRect work = kSecond.adjusted(0, 30, 0, -40);
    platform.Screens.SetWorkArea(kSecond, work);
    StartOnSecondMonitor();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(form->OriginalSizeMode);
    EXPECT_EQ(form->geometry(), work);
    EXPECT_TRUE(platform.Windows.Of(*form).Maximised);
    EXPECT_EQ(form->ScrollBox1->geometry(), QRect(QPoint(0, 0), work.size()));

    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_FALSE(form->OriginalSizeMode);
    EXPECT_FALSE(platform.Windows.Of(*form).Maximised);
    EXPECT_EQ(form->geometry(), kSecond);

    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(platform.Windows.Of(*form).Maximised);
    EXPECT_EQ(form->geometry(), work);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(platform.Windows.Of(*form).Maximised);
    EXPECT_EQ(form->geometry(), stand);
}

// Minimised and restored, by the hot key or by the tray's item, each mode comes back as it was:
// actual size maximised again in the work area with its caption bar, the others as they were.
TEST_F(DisplayModes, EachModeComesBackFromMinimisedAsItWas)
{
    struct Case {
        const char* name;
        Qt::Key modeKey;
        bool trayRestore;
        bool maximised;
    };
    const Case cases[] = {
        {"actual size, hot key", Qt::Key_O, false, true},
        {"actual size, tray item", Qt::Key_O, true, true},
        {"full screen, hot key", Qt::Key_M, false, false},
        {"stand, hot key", Qt::Key_unknown, false, false},
    };
    const QRect work = kSecond.adjusted(0, 30, 0, -40);
    platform.Screens.SetWorkArea(kSecond, work);
    StartOnSecondMonitor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.modeKey != Qt::Key_unknown)
            QTest::keyClick(form.get(), c.modeKey, Qt::ControlModifier);
        const QRect before = form->geometry();
        const FakeHotKeyService::Key* key = platform.HotKeys.KeyOf(TfrmPhoto::kHotKeyId);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(platform.HotKeys.Press(key->Modifiers, key->VirtualKey));
        ASSERT_TRUE(platform.Windows.Of(*form).Minimised);
        if (c.trayRestore)
            form->pmnTTRestore->Click();
        else
            ASSERT_TRUE(platform.HotKeys.Press(key->Modifiers, key->VirtualKey));
        EXPECT_FALSE(platform.Windows.Of(*form).Minimised);
        EXPECT_EQ(platform.Windows.Of(*form).Maximised, c.maximised);
        EXPECT_EQ(form->geometry(), before);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_EQ(form->geometry(), stand);
    }
}

// The window manager gives the maximised window its client size once it has framed it: the
// picture surface and its scroll bars follow that size.
TEST_F(DisplayModes, ActualSizeFollowsTheSizeTheWindowManagerGives)
{
    StartWithAPictureLargerThanTheSecondMonitor();
    form->pmnOriginalMode->Click();
    ASSERT_EQ(form->size(), kSecond.size());

    form->setGeometry(kSecond.adjusted(1, 20, -1, -5)); // framed: a 20-pixel caption bar
    EXPECT_EQ(form->ScrollBox1->geometry(), QRect(0, 0, 1278, 999));
    const int extent = form->FModeVScroll->width();
    EXPECT_EQ(form->FModeHScroll->maximum(), 3000 - (1278 - extent));
    EXPECT_EQ(form->FModeVScroll->maximum(), 2000 - (999 - extent));
    EXPECT_EQ(form->FModeVScroll->geometry(), QRect(1278 - extent, 0, extent, 999 - extent));
}

TEST_F(DisplayModes, ThePhotoStandWindowComesBackTurnedToThePictureInItsCorner)
{
    platform.Screens.Set({QRect(0, 0, 1920, 1080), kSecond});
    const std::string dir = SizedPictures("p", {{40, 30}, {30, 40}});
    Start(dir + "/1.bmp", "Left=-1000\r\nTop=100\r\nWidth=400\r\nHeight=300\r\n");
    form->show();
    form->pmnLeftBottomP->Click();
    const QRect cornered = form->geometry();
    ASSERT_EQ(cornered.bottomLeft(), kSecond.bottomLeft());
    ASSERT_GT(cornered.width(), cornered.height());

    form->pmnMaxMode->Click();
    EXPECT_EQ(form->ModeSavedCorner, CornerLeftBottom);
    // The portrait picture is shown in full screen, then the stand comes back.
    form->pmnNextP->Click();
    ASSERT_EQ(form->FGFile, dir + "/2.bmp");
    ASSERT_GT(SizeOf(form->FDisplayBitmap).height(), SizeOf(form->FDisplayBitmap).width());
    form->pmnPhotoMode->Click();
    const QRect back = form->geometry();
    EXPECT_GT(back.height(), back.width());
    EXPECT_EQ(back.height(), std::max(cornered.width(), cornered.height()));
    EXPECT_EQ(back.bottomLeft(), kSecond.bottomLeft());
}

// A stand in no corner comes back keeping its distances to the monitor edges it lay nearer to,
// as they were when it left, though the picture shown meanwhile turned it upright.
TEST_F(DisplayModes, AStandInNoCornerComesBackAtItsGapsToTheNearerEdges)
{
    struct Row {
        QPoint left; // the 328 x 253 stand on a 1024 x 768 monitor
        QPoint back; // the 253 x 328 stand that comes back
    };
    const Row rows[] = {
        {{100, 100}, {100, 100}}, // upper left: its place
        {{600, 100}, {675, 100}}, // upper right: the right gap (96) and its top
        {{100, 450}, {100, 375}}, // lower left: its left and the bottom gap (65)
        {{600, 450}, {675, 375}}, // lower right: both gaps
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "stand at " << row.left.x() << "," << row.left.y());
        platform.Screens.Set({QRect(0, 0, 1024, 768)});
        const std::string dir = SizedPictures("g", {{40, 30}, {30, 40}});
        Start(dir + "/1.bmp", "Left=" + std::to_string(row.left.x()) + "\r\nTop=" + std::to_string(row.left.y()) +
                                  "\r\nWidth=328\r\nHeight=253\r\n");
        form->show();
        ASSERT_EQ(form->geometry(), QRect(row.left, QSize(328, 253)));

        form->pmnMaxMode->Click();
        form->pmnNextP->Click();
        ASSERT_EQ(SizeOf(form->FDisplayBitmap), QSize(576, 768)) << "the portrait picture in full screen";
        form->pmnPhotoMode->Click();
        EXPECT_EQ(form->geometry(), QRect(row.back, QSize(253, 328)));
        EXPECT_EQ(form->CornerIndex, CornerNone);
        form.reset();
        options.reset();
        frmPOption = nullptr;
    }
}

TEST_F(DisplayModes, AlwaysFullScreenSlideshowGoesThereAndTheSaverStopReturns)
{
    StartOnSecondMonitor("Full=1\r\n");
    ASSERT_TRUE(form->FFull);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->TimerP->Enabled());
    EXPECT_TRUE(form->IsMaximised());
    EXPECT_EQ(form->geometry(), kSecond);
    EXPECT_EQ(SizeOf(form->FDisplayBitmap), QSize(1280, 960));

    // Esc leaves full screen during the slideshow; the cursor comes back.
    form->pmnPhotoMode->Click();
    EXPECT_EQ(form->geometry(), stand);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    form->pmnSlideP->Click();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DisplayModes, ClosingFromFullScreenSavesTheStandBounds)
{
    StartOnSecondMonitor();
    form->pmnMaxMode->Click();
    bool canClose = true;
    form->FormCloseQuery(form.get(), canClose);
    EXPECT_TRUE(canClose);
    EXPECT_FALSE(form->IsMaximised());
    EXPECT_EQ(form->geometry(), stand);
    const std::string ini = folder.Read("lumadesk.ini");
    EXPECT_NE(ini.find("Left=" + std::to_string(stand.left())), std::string::npos) << ini;
}

// Actual size, then full screen, then the stand: the stand comes back to its own place, not
// shifted by the caption bar it had in actual size.
TEST_F(DisplayModes, TheStandComesBackToItsPlaceFromFullScreenReachedFromActualSize)
{
    StartOnSecondMonitor();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(form->OriginalSizeMode);
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_FALSE(form->OriginalSizeMode);
    ASSERT_TRUE(form->IsMaximised());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->IsMaximised());
    EXPECT_EQ(form->geometry().topLeft(), stand.topLeft());
    EXPECT_EQ(form->geometry(), stand);
}

// The scroll bars follow every picture the actual size shows: a step by key, and a slideshow step.
TEST_F(DisplayModes, ActualSizeScrollBarsFollowEachPictureShown)
{
    platform.Screens.Set({QRect(0, 0, 1920, 1080)});
    const std::string dir = SizedPictures("mixed", {{40, 30}, {2500, 1500}, {3000, 900}});
    Start(dir + "/1.bmp");
    Interval(3);
    form->show();
    form->pmnOriginalMode->Click();
    EXPECT_FALSE(form->FModeHScroll->isVisible());
    const int extent = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form.get());
    const QSize client = form->ScrollBox1->ClientSize();

    form->FModeHScroll->setValue(0);
    QTest::keyClick(form.get(), Qt::Key_Right);
    ASSERT_EQ(Shown(), "mixed/2.bmp");
    ASSERT_TRUE(form->FModeHScroll->isVisible());
    ASSERT_TRUE(form->FModeVScroll->isVisible());
    EXPECT_EQ(form->FModeHScroll->maximum(), 2500 - (client.width() - extent));
    EXPECT_EQ(form->FModeVScroll->maximum(), 1500 - (client.height() - extent));
    form->FModeHScroll->setValue(400);
    EXPECT_EQ(form->PaintBox1->geometry().topLeft(), QPoint(-400, 0)) << "the far part can be reached";

    form->pmnSlideP->Click();
    platform.Advance(3000);
    ASSERT_EQ(Shown(), "mixed/3.bmp");
    platform.Advance(100); // the window follows the picture once its fade is over
    EXPECT_EQ(form->FModeHScroll->value(), 0) << "a new picture starts at its corner";
    EXPECT_EQ(form->FModeHScroll->maximum(), 3000 - client.width());
    EXPECT_FALSE(form->FModeVScroll->isVisible()) << "900 rows fit";
    EXPECT_EQ(form->PaintBox1->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(form->PaintBox1->width(), 3000);

    platform.Advance(3000);
    ASSERT_EQ(Shown(), "mixed/1.bmp");
    platform.Advance(100);
    EXPECT_FALSE(form->FModeHScroll->isVisible());
    EXPECT_FALSE(form->FModeVScroll->isVisible());
}

} // namespace
