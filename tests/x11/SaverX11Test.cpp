// The idle saver on a real X server: with saver mode switched on from the menu and a wait of one
// minute, the slideshow starts in full screen once the server has counted a minute without
// input, and a key pressed through the server ends it. The test waits that minute for real: the
// idle count is the X server's own.
#include "x11/X11Harness.h"

#include <QElapsedTimer>
#include <QSize>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// The saver's minute is long: the window lists are read less often.
constexpr int kStepMs = 250;

TEST(SaverOnX11, AnIdleMinuteStartsTheFullScreenSaverAndAKeyEndsIt)
{
    if (!X11Run())
        GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    program.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=200\r\nTop=100\r\nGFile=" + program.Picture() +
                                      "\r\n[Saver]\r\nSaverIval=1\r\n");

    QProcessEnvironment env = program.Environment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // the X server's own screen saver is held
    QProcess& process = program.Launch(env);

    const QString window = WaitForWindow(process, QStringLiteral("Lumadesk"));
    ASSERT_FALSE(window.isEmpty());
    const QSize stand = WindowSize(window);
    ASSERT_LT(stand.width(), 1920);

    // Right click, the access key of "セーバーモード(&A)", and Yes (the default) to the question.
    RightClick(window, 20, 20);
    ASSERT_TRUE(PollUntil([&] { return Windows(process).size() == 2; }, kDeadlineMs, kStepMs))
        << "the menu did not open";
    Xdotool({QStringLiteral("key"), QStringLiteral("a")});
    const QString question = WaitForWindow(process, QStringLiteral("確認"));
    ASSERT_FALSE(question.isEmpty()) << "no question before the saver mode";
    PressKey(question, QStringLiteral("Return"));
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
    ASSERT_TRUE(PollUntil(fullScreen, 80000, kStepMs)) << "no saver after a minute and more of idle";
    EXPECT_GE(idle.elapsed(), 60000) << "the saver started before the minute was over";

    // A key through the X server ends the saver; the window goes back to the photo stand.
    Xdotool({QStringLiteral("key"), QStringLiteral("space")});
    EXPECT_TRUE(PollUntil([&] { return shownAt(stand) && !fullScreen(); }, kDeadlineMs, kStepMs)) << "the saver did not end";
    EXPECT_EQ(process.state(), QProcess::Running);
}

} // namespace
