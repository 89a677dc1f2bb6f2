// The program as the user starts it, on a real X server: one instance unless several are
// allowed, the start-up question over the shown window, and the end through the main window's
// menu. Each test runs a copy of the executable in a program folder of its own, since the
// settings and list files live beside the executable.
#include "platform/IniFile.h"
#include "x11/X11Harness.h"

#include <QDir>
#include <QPoint>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

class ProgramOnX11 : public testing::Test, protected ProgramFolder {
protected:
    void SetUp() override
    {
        if (!X11Run())
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
        ASSERT_TRUE(Ready());
    }
};

TEST_F(ProgramOnX11, SecondStartIsRefusedWhileTheFirstKeepsRunning)
{
    const std::string settings = "[Photo]\r\nVer=1.9\r\nMultiBoot=0\r\nLeft=300\r\nTop=400\r\n";
    Write("lumadesk.ini", settings);
    QProcess& first = Launch();
    ASSERT_FALSE(WaitForWindow(first, QStringLiteral("Lumadesk")).isEmpty());

    QProcess& second = Launch();
    const QString box = WaitForWindow(second, QStringLiteral("情報"));
    ASSERT_FALSE(box.isEmpty()) << "the refusal box did not appear";
    EXPECT_EQ(Windows(second).size(), 1) << "the refused instance shows its box and nothing else";
    PressKey(box, QStringLiteral("Return"));

    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(Read("lumadesk.ini"), settings);
}

TEST_F(ProgramOnX11, AllowedSecondInstanceStartsTwentyPixelsRightAndUp)
{
    Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nMultiBoot=1\r\nLeft=300\r\nTop=400\r\nGFile=" + Picture() + "\r\n");
    QProcess& first = Launch();
    const QString firstWindow = WaitForWindow(first, QStringLiteral("Lumadesk"));
    ASSERT_FALSE(firstWindow.isEmpty());
    EXPECT_EQ(WindowPosition(firstWindow), QPoint(300, 400));

    QProcess& second = Launch();
    const QString secondWindow = WaitForWindow(second, QStringLiteral("Lumadesk"));
    ASSERT_FALSE(secondWindow.isEmpty());
    EXPECT_EQ(WindowPosition(secondWindow), QPoint(320, 380));
    EXPECT_EQ(first.state(), QProcess::Running);

    IniFile ini;
    ASSERT_TRUE(ini.Load(PathOf("lumadesk.ini")));
    EXPECT_EQ(ini.ReadInteger("Photo", "Left", 0), 320);
    EXPECT_EQ(ini.ReadInteger("Photo", "Top", 0), 380);
}

TEST_F(ProgramOnX11, StartupQuestionThenTheMenuEndsTheProgramAndFreesTheInstance)
{
    QDir().mkdir(Path(QStringLiteral("写真")));
    const std::string kept = PathOf("写真");
    Write("Dir.dat", kept + "\r\n" + PathOf("外付/写真") + "\r\n");
    Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=200\r\nTop=100\r\n");
    QProcess& program = Launch();
    const QString window = WaitForWindow(program, QStringLiteral("Lumadesk"));
    ASSERT_FALSE(window.isEmpty());

    // Yes is the default answer.
    const QString question = WaitForWindow(program, QStringLiteral("確認"));
    ASSERT_FALSE(question.isEmpty()) << "no question about the vanished folder";
    PressKey(question, QStringLiteral("Return"));
    ASSERT_TRUE(PollUntil([&] { return Read("Dir.dat") == kept + "\r\n"; })) << Read("Dir.dat");

    // Right click, then the access key of "Lumadeskの終了(&X)".
    ASSERT_TRUE(PollUntil([&] { return Windows(program).size() == 1; }));
    RightClick(window);
    ASSERT_TRUE(PollUntil([&] { return Windows(program).size() == 2; })) << "the menu did not open";
    Xdotool({QStringLiteral("key"), QStringLiteral("x")});

    ASSERT_TRUE(Finished(program));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    IniFile ini;
    ASSERT_TRUE(ini.Load(PathOf("lumadesk.ini")));
    // The empty start's window has the standard width.
    EXPECT_EQ(ini.ReadInteger("Photo", "Width", 0), 328) << "the settings were saved at the end";
    EXPECT_EQ(Read("Dir.dat"), kept + "\r\n");

    // The instance ended with the program: a new start is the first again.
    QProcess& again = Launch();
    EXPECT_FALSE(WaitForWindow(again, QStringLiteral("Lumadesk")).isEmpty());
}

} // namespace
