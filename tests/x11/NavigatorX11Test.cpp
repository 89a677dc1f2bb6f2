// The real program on an X server, started with a picture and a folder list: Ctrl+M and then
// Ctrl+L show the folder navigator at the monitor's right edge in its configured colour, with the
// picture fitted beside it.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "components/picture/BmpCodec.h"
#include "support/PictureFixtures.h"

#include "x11/X11Harness.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

const QColor kPicture(0, 200, 0);
const QColor kList(0, 128, 255); // [ColorNew] LBDirColor, red in the low byte: 0xFF8000

class NavigatorRun : public ProgramFolder {
public:
    NavigatorRun()
    {
        if (!Ready())
            throw std::runtime_error("cannot copy the program");
        const std::string dir = Dir();
        std::string list;
        for (const char* name : {"Summer", "Winter", "Autumn"}) {
            std::filesystem::create_directory(dir + "/" + name);
            fixtures::WriteFile(dir + "/" + name, "1.bmp", EncodeBmp(Uniform(640, 480, kPicture)));
            list += dir + "/" + name + "\r\n";
        }
        Write("Dir.dat", list);
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" + dir +
                                  "/Winter/1.bmp\r\n[ColorNew]\r\nLBDirColor=16744448\r\nBkMaxColor=0\r\n");
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir));
        process_ = &Launch(env);
    }
    bool Running() const { return process_->state() == QProcess::Running; }

private:
    QProcess* process_ = nullptr;
};

// Waits until the screen shows what `ready` looks for; the last screenshot.
QImage WaitForScreen(const NavigatorRun& run, const std::function<bool(const QImage&)>& ready)
{
    QImage screen;
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && run.Running()) {
        screen = Screenshot();
        if (ready(screen))
            break;
        QTest::qWait(50);
    }
    return screen;
}

// Focuses the window under (x, y) with a click and types a key.
void ClickAndType(int x, int y, const QString& key)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
             QStringLiteral("1")});
    Xdotool({QStringLiteral("key"), key});
}

} // namespace

TEST(NavigatorX11, CtrlMThenCtrlLShowsTheFolderListBesideThePicture)
{
    if (!X11Run() || qEnvironmentVariableIsEmpty("LUMADESK_BUILD_DIR"))
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    const QSize monitor = QGuiApplication::primaryScreen()->size();
    NavigatorRun run;
    // The photo-stand window at (100, 100) shows the green picture.
    QImage screen = WaitForScreen(run, [](const QImage& s) { return QColor(s.pixel(300, 250)) == kPicture; });
    ASSERT_EQ(QColor(screen.pixel(300, 250)), kPicture) << "the program shows its picture";

    ClickAndType(300, 250, QStringLiteral("ctrl+m"));
    screen = WaitForScreen(run, [&](const QImage& s) { return QColor(s.pixel(monitor.width() / 2, 5)) == kPicture; });
    ASSERT_EQ(QColor(screen.pixel(monitor.width() / 2, 5)), kPicture) << "full screen";

    ClickAndType(monitor.width() / 2, monitor.height() / 2, QStringLiteral("ctrl+l"));
    const int panelLeft = monitor.width() - 306 - 9;
    const QPoint inPanel(panelLeft + 150, monitor.height() - 30);
    screen = WaitForScreen(run, [&](const QImage& s) { return QColor(s.pixel(inPanel)) == kList; });
    EXPECT_EQ(QColor(screen.pixel(inPanel)), kList) << "the folder list in its colour at the right edge";
    EXPECT_EQ(QColor(screen.pixel(panelLeft + 2, monitor.height() / 2)), kList);
    EXPECT_NE(QColor(screen.pixel(panelLeft - 3, monitor.height() / 2)), kList) << "the gap before the panel";

    // The picture fills the room left of the panel: 640 x 480 fitted into (W - 319) x H.
    const int row = monitor.height() / 2;
    int left = -1, right = -1;
    for (int x = 0; x < panelLeft; ++x)
        if (QColor(screen.pixel(x, row)) == kPicture) {
            if (left < 0)
                left = x;
            right = x;
        }
    const int area = monitor.width() - 319;
    const int expected = std::min(area, monitor.height() * 4 / 3);
    EXPECT_EQ(right - left + 1, expected);
    EXPECT_LT(right, panelLeft - 4);
}
