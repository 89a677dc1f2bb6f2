// The program ended by the desktop rather than by its menu (logout, `kill`): it closes as the
// menu's close does, writing the settings and giving back what it held of the X server.
#include "x11/X11Harness.h"

#include "platform/IniFile.h"

#include <QGuiApplication>
#include <csignal>
#include <optional>
#include <random>
#include <thread>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

class EndedByTheDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        if (!X11Run() || QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
        saver.emplace();
    }
    int Timeout() const { return saver->Timeout(); }
    static void Terminate(QProcess& process) { ::kill(static_cast<pid_t>(process.processId()), SIGTERM); }

    std::optional<ServerSaverSetting> saver;
};

TEST_F(EndedByTheDesktop, SigtermWritesWhatTheWindowHoldsAsTheMenusCloseWould)
{
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    program.Write("lumadesk.ini",
                  "[Photo]\r\nVer=1.9\r\nLeft=200\r\nTop=100\r\nGFile=" + program.Picture() + "\r\n");
    QProcess& process = program.Launch();
    const QString window = WaitForWindow(process, QStringLiteral("Lumadesk"));
    ASSERT_FALSE(window.isEmpty());
    // The user moves the stand; only a close writes where it stands.
    Xdotool({QStringLiteral("windowmove"), window, QStringLiteral("420"), QStringLiteral("260")});
    ASSERT_TRUE(PollUntil([&] { return WindowPosition(window) == QPoint(420, 260); }));

    Terminate(process);
    ASSERT_TRUE(Finished(process)) << "SIGTERM did not end the program";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by the signal, not by a close";
    IniFile ini;
    ASSERT_TRUE(ini.Load(program.PathOf("lumadesk.ini")));
    EXPECT_EQ(ini.ReadInteger("Photo", "Left", -1), 420);
    EXPECT_EQ(ini.ReadInteger("Photo", "Top", -1), 260);
    EXPECT_TRUE(ini.ValueExists("Photo", "JpgQ")) << "the options dialog's keys are written too";
}

// Saver mode holds the X server's own screen saver off (no session bus here); a program ended
// by a signal in saver mode gives it back.
TEST_F(EndedByTheDesktop, SigtermInSaverModeGivesTheServersScreenSaverBack)
{
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    program.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=200\r\nTop=100\r\nGFile=" + program.Picture() +
                                      "\r\n[Saver]\r\nSaverIval=1\r\n");
    QProcessEnvironment env = program.Environment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess& process = program.Launch(env);
    const QString window = WaitForWindow(process, QStringLiteral("Lumadesk"));
    ASSERT_FALSE(window.isEmpty());
    // Right click, the access key of "セーバーモード(&A)", and Yes (the default) to the question.
    RightClick(window, 20, 20);
    ASSERT_TRUE(PollUntil([&] { return Windows(process).size() == 2; })) << "the menu did not open";
    Xdotool({QStringLiteral("key"), QStringLiteral("a")});
    const QString question = WaitForWindow(process, QStringLiteral("確認"));
    ASSERT_FALSE(question.isEmpty()) << "no question before the saver mode";
    PressKey(question, QStringLiteral("Return"));
    ASSERT_TRUE(PollUntil([&] { return Timeout() == 0; })) << "saver mode did not hold the screen saver";

    Terminate(process);
    ASSERT_TRUE(Finished(process)) << "SIGTERM did not end the program";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Timeout(), ServerSaverSetting::kUsersTimeout);
    IniFile ini;
    ASSERT_TRUE(ini.Load(program.PathOf("lumadesk.ini")));
    EXPECT_TRUE(ini.ValueExists("Photo", "JpgQ"));
}

// Killed at any moment of a close that a signal began, the program leaves the settings file it
// found or one whole new file, never one writer's keys without the other's.
TEST_F(EndedByTheDesktop, AKillDuringTheCloseLeavesTheOldFileOrTheWholeNewOne)
{
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    const std::string old = "[Photo]\r\nVer=1.9\r\nGFile=" + program.Picture() + "\r\n";
    std::mt19937 random(26);
    std::uniform_int_distribution<int> beforeTerm(200, 900), beforeKill(0, 120);
    int whole = 0, untouched = 0;
    for (int round = 0; round < 30; ++round) {
        program.Write("lumadesk.ini", old);
        QProcess& process = program.Launch();
        std::this_thread::sleep_for(std::chrono::milliseconds(beforeTerm(random)));
        Terminate(process);
        std::this_thread::sleep_for(std::chrono::milliseconds(beforeKill(random)));
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        ASSERT_TRUE(Finished(process));
        const std::string now = program.Read("lumadesk.ini");
        if (now == old) {
            ++untouched;
            continue;
        }
        IniFile ini;
        ASSERT_TRUE(ini.Load(program.PathOf("lumadesk.ini")));
        EXPECT_TRUE(ini.ValueExists("Photo", "JpgQ") && ini.ValueExists("Photo", "Left") &&
                    ini.ValueExists("Label", "DirListCount"))
            << "round " << round << " left part of the settings:\n" << now;
        ++whole;
    }
    // The kills fell both before and after the write.
    EXPECT_GT(whole, 0);
    EXPECT_GT(untouched, 0);
}

// Qt ends the process with exit() when its X connection breaks (the X server stopped, the remote
// session dropped); the settings are written on the way out.
TEST_F(EndedByTheDesktop, ALostDisplayStillWritesTheSettings)
{
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    const std::string old = "[Photo]\r\nVer=1.9\r\nGFile=" + program.Picture() + "\r\n";
    program.Write("lumadesk.ini", old);
    // An X server of the test's own, which it can stop.
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(5000));
    ASSERT_TRUE(PollUntil([&] { return server.canReadLine() || server.waitForReadyRead(50); }));
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();
    QProcessEnvironment env = program.Environment();
    env.insert(QStringLiteral("DISPLAY"), display);
    QProcess& process = program.Launch(env);
    // xdotool talks to the test's main server, not this one: the program is given time to show
    // its stand.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_EQ(process.state(), QProcess::Running);

    server.terminate();
    ASSERT_TRUE(server.waitForFinished(kDeadlineMs));
    ASSERT_TRUE(Finished(process)) << "the program outlived its display";
    IniFile ini;
    ASSERT_TRUE(ini.Load(program.PathOf("lumadesk.ini")));
    EXPECT_TRUE(ini.ValueExists("Photo", "JpgQ") && ini.ValueExists("Photo", "Left"))
        << program.Read("lumadesk.ini");
}

} // namespace
