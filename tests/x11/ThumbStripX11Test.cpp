// The real program on an X server: started with a picture, Ctrl+M then Ctrl+T shows the
// thumbnail strip in its colour beside the picture; the about box opens from the menu.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "components/picture/BmpCodec.h"
#include "support/PictureFixtures.h"
#include "x11/X11Harness.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// Screens are read more slowly than window lists.
constexpr int kStepMs = 50;

class ThumbStripOnX11 : public testing::Test, protected ProgramFolder {
protected:
    void SetUp() override
    {
        if (!X11Run() || qEnvironmentVariableIsEmpty("LUMADESK_BUILD_DIR"))
            GTEST_SKIP() << "needs the virtual X server of scripts/test";
        ASSERT_TRUE(Ready());
        Bitmap24 flat(320, 240);
        flat.fill(40, 120, 220); // red 220, green 120, blue 40
        std::string shown;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            shown = fixtures::WriteFile(Dir(), name, EncodeBmp(flat));
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" + shown +
                                  "\r\n");
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(Dir()));
        process_ = &Launch(env);
        ASSERT_TRUE(PollUntil([&] { return !(window_ = WindowOf(QStringLiteral("Lumadesk"))).isEmpty(); },
                              kDeadlineMs, kStepMs));
    }
    QString WindowOf(const QString& title) const
    {
        const QStringList ids = Windows(*process_, title);
        return ids.isEmpty() ? QString() : ids.front();
    }
    void Key(const QString& key) { PressKey(window_, key); }

    QProcess* process_ = nullptr;
    QString window_;
};

TEST_F(ThumbStripOnX11, FullScreenThenCtrlTShowsTheStripBesideThePicture)
{
    Key(QStringLiteral("ctrl+m"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize monitor = screen->geometry().size();
    // Full screen: the picture fills the middle of the screen.
    ASSERT_TRUE(PollUntil([&] { return ScreenPixel({monitor.width() / 2, monitor.height() / 2}) == QColor(220, 120, 40); }, kDeadlineMs, kStepMs));
    Key(QStringLiteral("ctrl+t"));
    // The strip's background (36, 36, 36 by default) on the left, below the row of thumbnails...
    const QPoint strip(monitor.width() / 3, monitor.height() * 2 / 3);
    EXPECT_TRUE(PollUntil([&] { return ScreenPixel(strip) == QColor(36, 36, 36); }, kDeadlineMs, kStepMs)) << "strip not shown";
    // ...the first thumbnail at its top left, and the picture small under the folder list.
    const QPoint thumbnail(9 + 8 + 3 + 2 + 45, 9 + 8 + 3 + 2 + 30);
    EXPECT_TRUE(PollUntil([&] { return ScreenPixel(thumbnail) == QColor(220, 120, 40); }, kDeadlineMs, kStepMs)) << "no thumbnail";
    const int listLeft = monitor.width() - 306 - 9;
    EXPECT_EQ(ScreenPixel({listLeft + 153, 238 + (monitor.height() - 247) / 2}), QColor(220, 120, 40));
}

TEST_F(ThumbStripOnX11, AboutBoxOpensFromTheMenu)
{
    // Right click, then ヘルプ(&H) and バージョン情報(&A).
    RightClick(window_, 60, 60);
    QThread::msleep(300);
    Xdotool({QStringLiteral("key"), QStringLiteral("h")});
    QThread::msleep(200);
    Xdotool({QStringLiteral("key"), QStringLiteral("a")});
    EXPECT_TRUE(PollUntil([&] { return !WindowOf(QStringLiteral("バージョン情報")).isEmpty(); }, kDeadlineMs, kStepMs));
}

} // namespace
