// The options dialog on an X server: on the music list page the add button opens the file
// dialog, two generated sound files typed into it are added, and OK writes them to BGM.dat.
// The colour page shows its mock-up in the colours of the window (LUMADESK_SHOT=<prefix> saves
// screenshots of both sheets).
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "options/FakeOptionHost.h"
#include "options/UnitOption.h"
#include "x11/X11Harness.h"
#include "options/pages/ColorPage.h"
#include "options/pages/ColorPreview.h"
#include "options/pages/ListPages.h"
#include "platform/Clock.h"
#include "platform/MessageDialog.h"
#include "platform/ModalService.h"
#include "platform/ScreenPicker.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTabBar>
#include <QTreeWidget>
#include <QScreen>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <X11/Xlib.h>

using namespace lumadesk;

namespace {

// A second of 8 kHz mono silence as a WAV file.
void WriteWav(const std::string& path)
{
    const std::uint32_t samples = 8000;
    auto le32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o << "RIFF";
    le32(o, 36 + samples);
    o << "WAVEfmt ";
    le32(o, 16);
    le16(o, 1);
    le16(o, 1);
    le32(o, 8000);
    le32(o, 8000);
    le16(o, 1);
    le16(o, 8);
    o << "data";
    le32(o, samples);
    o << std::string(samples, '\x80');
}

// A real click of the X server's pointer on the middle of `w`.
void XClick(const QWidget* w)
{
    const QPoint at = w->mapToGlobal(w->rect().center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                  QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool WaitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(15000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(50);
    return done();
}

} // namespace

TEST(OptionsMusicX11, TwoFilesChosenInTheFileDialogReachBGMDatAtOK)
{
    if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11") || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteWav(folder + "/first.wav");
    WriteWav(folder + "/second.wav");

    QtMessageService messages;
    QtModalService modal;
    QtClock clock;
    Services services;
    services.Messages = &messages;
    services.Modal = &modal;
    services.Time = &clock;
    const ServicesScope scope(services);

    optionstest::FakeHost host;
    host.Fields.FMFile = folder + "/first.wav"; // the file dialog starts in its folder
    TOptionSetup setup;
    setup.ProgramFolder = folder;
    setup.Host = &host;
    TfrmPOption dlg(std::move(setup));
    dlg.FormShow();
    dlg.CheckBox1->setChecked(true);
    dlg.TreeView1->setCurrentItem(dlg.TreeView1->topLevelItem(2)->child(1));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    // When the file dialog is up, the user types the two names into it and presses Enter.
    // A dialog that never gets the keys is closed after a while, so that the test ends.
    bool typed = false;
    bool entered = false;
    QDeadlineTimer giveUp(20000);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!files || !files->isVisible())
            return;
        if (giveUp.hasExpired()) {
            QWidget* f = QApplication::focusWidget();
            ADD_FAILURE() << "dir " << files->directory().absolutePath().toStdString() << " focus "
                          << (f ? f->objectName().toStdString() : "none") << " files "
                          << files->selectedFiles().join(QLatin1Char('|')).toStdString();
            files->reject();
            return;
        }
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!typed) {
            if (!files->isActiveWindow()) {
                files->activateWindow();
                return;
            }
            typed = true;
            QProcess::startDetached(QStringLiteral("xdotool"),
                                    {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"),
                                     QStringLiteral("\"first.wav\" \"second.wav\"")});
            return;
        }
        // Typed in full: Enter opens the two files (after the name completion's list, if any, goes).
        if (!entered && name && name->text().endsWith(QStringLiteral("second.wav\""))) {
            if (QCompleter* c = name->completer(); c && c->popup() && c->popup()->isVisible())
                c->popup()->hide();
            entered = true;
            QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        }
    });
    watch.start(100);
    XClick(dlg.MusicPage->btnAdd);
    ASSERT_TRUE(WaitFor([&] { return dlg.MusicList().size() == 2; })) << "typed: " << typed;
    EXPECT_EQ(dlg.MusicList(), (std::vector<std::string> {folder + "/first.wav", folder + "/second.wav"}));

    XClick(dlg.btnOKP);
    ASSERT_TRUE(WaitFor([&] { return !dlg.isVisible(); }));
    std::ifstream in(folder + "/BGM.dat", std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, folder + "/first.wav\r\n" + folder + "/second.wav\r\n");
}

TEST(OptionsColorX11, ColourPageShowsTheMockUpInTheWindowsColours)
{
    if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11") || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    QTemporaryDir dir;
    optionstest::FakeHost host;
    host.Fields.FBkColor = 0x0040A0F0;        // (240, 160, 64)
    host.Controls.GnameBkColor = 0x00600000;  // (0, 0, 96)
    host.Controls.GnameColor = 0x0000FFFF;    // (255, 255, 0)
    host.Controls.LBDirColor = 0x00206020;    // (32, 96, 32)
    host.Fields.FBkMaxColor = 0x00402020;     // (32, 32, 64)
    host.Picture = QImage(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            host.Picture.setPixel(x, y, y < 300 ? qRgb(110 + y / 4, 160 + y / 8, 230) : qRgb(50, 110 - (y - 300) / 4, 40));
    TOptionSetup setup;
    setup.ProgramFolder = dir.path().toStdString();
    setup.Host = &host;
    TfrmPOption dlg(std::move(setup));
    dlg.FormShow();
    dlg.TreeView1->setCurrentItem(dlg.TreeView1->topLevelItem(0)->child(1));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::qWait(200);

    const TColorPreview& preview = *dlg.ColorPage->Preview;
    auto pixel = [&](QPoint at) {
        const QPoint global = preview.mapToGlobal(at);
        return QColor(QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixel(0, 0));
    };
    EXPECT_EQ(pixel(QPoint(preview.width() / 2, 3)), QColor(240, 160, 64)) << "the mat of the stand";
    const QRect name = preview.LabelPanel(plGname);
    EXPECT_EQ(pixel(name.topLeft() + QPoint(2, 1)), QColor(0, 0, 96)) << "the name label's background";
    if (const QString shot = qEnvironmentVariable("LUMADESK_SHOT"); !shot.isEmpty())
        dlg.grab().save(shot + "-stand.png");

    dlg.ColorPage->PageControl3->setCurrentIndex(1);
    QTest::qWait(200);
    EXPECT_EQ(pixel(QPoint(12, preview.height() / 2)), QColor(32, 96, 32)) << "the folder list";
    EXPECT_EQ(pixel(QPoint(preview.width() / 2, 3)), QColor(32, 32, 64)) << "the full-screen background";
    if (const QString shot = qEnvironmentVariable("LUMADESK_SHOT"); !shot.isEmpty())
        dlg.grab().save(shot + "-full.png");
}

TEST(OptionsColorX11, PickerReadsThePixelUnderThePointerAnywhereOnTheScreen)
{
    if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11") || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    QWidget swatch;
    swatch.setWindowFlags(Qt::FramelessWindowHint);
    swatch.setAutoFillBackground(true);
    QPalette pal = swatch.palette();
    pal.setColor(QPalette::Window, QColor(12, 34, 56));
    swatch.setPalette(pal);
    swatch.setGeometry(1500, 700, 80, 60);
    swatch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&swatch));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("1540"), QStringLiteral("730")});

    X11ScreenPicker picker;
    ASSERT_TRUE(picker.Available());
    ASSERT_TRUE(WaitFor([&] { return picker.PixelUnderPointer() == std::optional<std::uint32_t>(0x38220C); }));
    picker.Grab(&swatch);
    EXPECT_EQ(QWidget::mouseGrabber(), &swatch);
    picker.Release();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// Placed on a work area as wide as the dialog and shorter than it, the dialog shows whole under the
// window manager: once the manager's frame is known, frame and dialog fit the area together.
TEST(OptionsDialogX11, OnASmallWorkAreaTheDialogAndItsFrameStayOnIt)
{
    // Labelled x11, it runs only under the virtual X server of scripts/test: anywhere else is a
    // set-up fault, not a reason to pass.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11")) << "needs the virtual X server of scripts/test";
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb")) << "needs the virtual X server of scripts/test";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const std::unique_ptr<Display, int (*)(Display*)> closer(display, XCloseDisplay);
    const x11test::WindowManager wm(display);
    ASSERT_TRUE(wm.Runs()) << wm.Why();

    QTemporaryDir dir;
    optionstest::FakeHost host;
    TOptionSetup setup;
    setup.ProgramFolder = dir.path().toStdString();
    setup.Host = &host;
    TfrmPOption dlg(std::move(setup));
    dlg.FormShow();
    const QRect area(200, 100, 880, 600);
    dlg.PlaceOn(area);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    QRect framed;
    const bool fits = x11test::PollUntil([&] {
        QCoreApplication::processEvents();
        framed = x11test::FramedGeometry(dlg.winId());
        return !framed.isEmpty() && area.contains(framed);
    });
    EXPECT_TRUE(fits) << "framed at " << framed.x() << "," << framed.y() << " " << framed.width() << " x "
                      << framed.height();
    EXPECT_GT(framed.height() - dlg.height(), 0) << "the manager framed the dialog";
    for (QPushButton* button : {dlg.btnOKP, dlg.btnCancelP})
        EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
}
