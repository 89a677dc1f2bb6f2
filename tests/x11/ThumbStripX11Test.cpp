// The real program on an X server: started with a picture, Ctrl+M then Ctrl+T shows the
// thumbnail strip in its colour beside the picture; the about box opens from the menu.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "components/picture/BmpCodec.h"
#include "support/PictureFixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace lumadesk;

namespace {

bool PollUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(15000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

QStringList Xdotool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(5000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString WindowOf(const QProcess& process, const QString& title)
{
    const QStringList ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                     QString::number(process.processId()), QStringLiteral("--name"),
                                     u'^' + title + u'$'});
    return ids.isEmpty() ? QString() : ids.front();
}

QColor ScreenPixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

class ThumbStripOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11") || qEnvironmentVariableIsEmpty("LUMADESK_BUILD_DIR"))
            GTEST_SKIP() << "needs the virtual X server of scripts/test";
        const QString exe = qEnvironmentVariable("LUMADESK_BUILD_DIR") + QStringLiteral("/lumadesk");
        ASSERT_TRUE(QFile::copy(exe, folder_.filePath(QStringLiteral("lumadesk"))));
        const std::string dir = folder_.path().toStdString();
        Bitmap24 flat(320, 240);
        flat.fill(40, 120, 220); // red 220, green 120, blue 40
        std::string shown;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            shown = fixtures::WriteFile(dir, name, EncodeBmp(flat));
        std::ofstream(dir + "/lumadesk.ini", std::ios::binary)
            << "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" << shown << "\r\n";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
        process_.setProcessEnvironment(env);
        process_.start(folder_.filePath(QStringLiteral("lumadesk")), {});
        ASSERT_TRUE(process_.waitForStarted(10000));
        ASSERT_TRUE(PollUntil([&] { return !(window_ = WindowOf(process_, QStringLiteral("Lumadesk"))).isEmpty(); }));
    }
    void TearDown() override
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
    void Key(const QString& key)
    {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
        Xdotool({QStringLiteral("key"), key});
    }

    QTemporaryDir folder_;
    QProcess process_;
    QString window_;
};

TEST_F(ThumbStripOnX11, FullScreenThenCtrlTShowsTheStripBesideThePicture)
{
    Key(QStringLiteral("ctrl+m"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize monitor = screen->geometry().size();
    // Full screen: the picture fills the middle of the screen.
    ASSERT_TRUE(PollUntil([&] { return ScreenPixel({monitor.width() / 2, monitor.height() / 2}) == QColor(220, 120, 40); }));
    Key(QStringLiteral("ctrl+t"));
    // The strip's background (36, 36, 36 by default) on the left, below the row of thumbnails...
    const QPoint strip(monitor.width() / 3, monitor.height() * 2 / 3);
    EXPECT_TRUE(PollUntil([&] { return ScreenPixel(strip) == QColor(36, 36, 36); })) << "strip not shown";
    // ...the first thumbnail at its top left, and the picture small under the folder list.
    const QPoint thumbnail(9 + 8 + 3 + 2 + 45, 9 + 8 + 3 + 2 + 30);
    EXPECT_TRUE(PollUntil([&] { return ScreenPixel(thumbnail) == QColor(220, 120, 40); })) << "no thumbnail";
    const int listLeft = monitor.width() - 306 - 9;
    EXPECT_EQ(ScreenPixel({listLeft + 153, 238 + (monitor.height() - 247) / 2}), QColor(220, 120, 40));
}

TEST_F(ThumbStripOnX11, AboutBoxOpensFromTheMenu)
{
    // Right click, then ヘルプ(&H) and バージョン情報(&A).
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QStringLiteral("60"), QStringLiteral("60"),
             QStringLiteral("click"), QStringLiteral("3")});
    QThread::msleep(300);
    Xdotool({QStringLiteral("key"), QStringLiteral("h")});
    QThread::msleep(200);
    Xdotool({QStringLiteral("key"), QStringLiteral("a")});
    EXPECT_TRUE(PollUntil([&] { return !WindowOf(process_, QStringLiteral("バージョン情報")).isEmpty(); }));
}

} // namespace
