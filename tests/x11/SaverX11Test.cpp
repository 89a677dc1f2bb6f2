// The idle saver on a real X server: with saver mode switched on from the menu and a wait of one
// minute, the slideshow starts in full screen once the server has counted a minute without
// input, and a key pressed through the server ends it. The test waits that minute for real: the
// idle count is the X server's own.
#include "support/PictureFixtures.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

bool PollUntil(const std::function<bool()>& done, int deadlineMs)
{
    const QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(250);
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

QStringList Windows(const QProcess& process, const QString& title)
{
    return Xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(process.processId()), QStringLiteral("--name"),
                    u'^' + title + u'$'});
}

QSize WindowSize(const QString& window)
{
    QSize size;
    for (const QString& line : Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})) {
        if (line.startsWith(u"WIDTH="))
            size.setWidth(line.mid(6).toInt());
        if (line.startsWith(u"HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

TEST(SaverOnX11, AnIdleMinuteStartsTheFullScreenSaverAndAKeyEndsIt)
{
    if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11"))
        GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
    QTemporaryDir program, runtime;
    const QString exe = program.filePath(QStringLiteral("lumadesk"));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("LUMADESK_BUILD_DIR") + QStringLiteral("/lumadesk"), exe));
    fixtures::PngFixture png {40, 30, 2, 8, false, std::vector<std::uint16_t>(40 * 30 * 3, 200)};
    const std::string picture = fixtures::WriteFile(program.path().toStdString(), "写真.png", fixtures::MakePng(png));
    std::ofstream(program.filePath(QStringLiteral("lumadesk.ini")).toStdString(), std::ios::binary)
        << "[Photo]\r\nVer=1.9\r\nLeft=200\r\nTop=100\r\nGFile=" << picture << "\r\n[Saver]\r\nSaverIval=1\r\n";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // the X server's own screen saver is held
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProgram(exe);
    process.setWorkingDirectory(program.path());
    process.setProcessEnvironment(env);
    process.start();
    ASSERT_TRUE(process.waitForStarted(5000));

    QString window;
    ASSERT_TRUE(PollUntil(
        [&] {
            const QStringList found = Windows(process, QStringLiteral("Lumadesk"));
            window = found.isEmpty() ? QString() : found.front();
            return !window.isEmpty();
        },
        15000));
    const QSize stand = WindowSize(window);
    ASSERT_LT(stand.width(), 1920);

    // Right click, the access key of "セーバーモード(&A)", and Yes (the default) to the question.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("20"),
             QStringLiteral("20"), QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(PollUntil(
        [&] {
            return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                            QString::number(process.processId())})
                       .size() == 2;
        },
        15000))
        << "the menu did not open";
    Xdotool({QStringLiteral("key"), QStringLiteral("a")});
    QString question;
    ASSERT_TRUE(PollUntil(
        [&] {
            const QStringList found = Windows(process, QStringLiteral("確認"));
            question = found.isEmpty() ? QString() : found.front();
            return !question.isEmpty();
        },
        15000))
        << "no question before the saver mode";
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question});
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QElapsedTimer idle;
    idle.start();

    // Nothing touches the keyboard or the mouse now.
    // Full screen gives the window a new X window: look it up again each time.
    const auto shownAt = [&](QSize size) {
        for (const QString& w : Windows(process, QStringLiteral("Lumadesk")))
            if (WindowSize(w) == size)
                return true;
        return false;
    };
    const auto fullScreen = [&] { return shownAt(QSize(1920, 1080)); };
    ASSERT_TRUE(PollUntil(fullScreen, 80000)) << "no saver after a minute and more of idle";
    EXPECT_GE(idle.elapsed(), 60000) << "the saver started before the minute was over";

    // A key through the X server ends the saver; the window goes back to the photo stand.
    Xdotool({QStringLiteral("key"), QStringLiteral("space")});
    EXPECT_TRUE(PollUntil([&] { return shownAt(stand) && !fullScreen(); }, 15000)) << "the saver did not end";
    EXPECT_EQ(process.state(), QProcess::Running);

    process.kill();
    process.waitForFinished(5000);
}

} // namespace
