// The program as the user starts it, on a real X server: one instance unless several are
// allowed, the start-up question over the shown window, and the end through the main window's
// menu. Each test runs a copy of the executable in a program folder of its own, since the
// settings and list files live beside the executable.
#include "platform/IniFile.h"
#include "x11/X11Harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPoint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

    // No is the default answer: the folder may be on a drive not plugged in. Shift+Tab moves
    // to Yes.
    const QString question = WaitForWindow(program, QStringLiteral("確認"));
    ASSERT_FALSE(question.isEmpty()) << "no question about the vanished folder";
    PressKey(question, QStringLiteral("shift+Tab"));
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

// Enter on the start-up question keeps the list files as they are and ends the program.
TEST_F(ProgramOnX11, EnterOnTheStartupQuestionKeepsTheListAndEnds)
{
    QDir().mkdir(Path(QStringLiteral("写真")));
    const std::string list = PathOf("写真") + "\r\n" + PathOf("外付/写真") + "\r\n";
    Write("Dir.dat", list);
    Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=200\r\nTop=100\r\n");
    QProcess& program = Launch();
    const QString question = WaitForWindow(program, QStringLiteral("確認"));
    ASSERT_FALSE(question.isEmpty()) << "no question about the vanished folder";
    PressKey(question, QStringLiteral("Return"));
    // "Lumadeskを終了します。" over the main window, then the end.
    ASSERT_TRUE(PollUntil([&] { return Windows(program, QStringLiteral("Lumadesk")).size() == 2; }))
        << "no notice that the program ends";
    EXPECT_EQ(Read("Dir.dat"), list);
    PressKey(Windows(program, QStringLiteral("Lumadesk")).back(), QStringLiteral("Return"));
    ASSERT_TRUE(Finished(program));
    EXPECT_EQ(Read("Dir.dat"), list);
}

std::vector<std::string> AtomListProperty(const QString& window, const char* name)
{
    std::vector<std::string> names;
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return names;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, Window(window.toULong()), XInternAtom(d, name, False), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (char* n = XGetAtomName(d, atoms[i])) {
                names.push_back(n);
                XFree(n);
            }
    }
    if (data)
        XFree(data);
    XCloseDisplay(d);
    return names;
}

// The refusal box of a second start shows before any window of its own: it stays above other
// windows (the first copy may show full screen on top), and the first end signal ends it with
// its text on the standard error output.
TEST_F(ProgramOnX11, RefusedSecondStartEndsWithTheFirstSignalAndShowsOnTop)
{
    const std::string settings = "[Photo]\r\nVer=1.9\r\nMultiBoot=0\r\nLeft=300\r\nTop=400\r\n";
    Write("lumadesk.ini", settings);
    QProcess& first = Launch();
    ASSERT_FALSE(WaitForWindow(first, QStringLiteral("Lumadesk")).isEmpty());

    QProcess& second = Launch();
    const QString box = WaitForWindow(second, QStringLiteral("情報"));
    ASSERT_FALSE(box.isEmpty()) << "the refusal box did not appear";
    const std::vector<std::string> state = AtomListProperty(box, "_NET_WM_STATE");
    EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE"), state.end())
        << "the box does not ask to stay above other windows";

    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
    ASSERT_TRUE(Finished(second)) << "the refusal box outlived SIGTERM";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(second.readAllStandardError().contains("Lumadesk はすでに起動しています。"));
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(Read("lumadesk.ini"), settings);
}

// With nowhere to keep the settings (an installed program whose config folder cannot be made),
// the error box comes before the window. SIGTERM ends the program, the error goes to the standard
// error output, and it names why the folder is missing rather than the write's "No such file".
TEST_F(ProgramOnX11, SignalEndsTheProgramBehindItsSettingsErrorWhichNamesTheCause)
{
    // A folder no process may make a folder in, whoever runs the test.
    const char* unmakable = "/sys/lumadesk";
    if (::mkdir(unmakable, 0700) == 0) {
        ::rmdir(unmakable);
        GTEST_SKIP() << "a folder could be made in /sys here";
    }
    const int mkdirError = errno;
    ASSERT_NE(mkdirError, ENOENT);
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(QDir(install.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(install.path()).mkpath(QStringLiteral("share/lumadesk")));
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("lumadesk")), install.filePath(QStringLiteral("bin/lumadesk"))));
    QFile readme(install.filePath(QStringLiteral("share/lumadesk/ReadMe.txt")));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.close();

    QProcessEnvironment env = Environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/sys"));
    QProcess program;
    program.setProgram(install.filePath(QStringLiteral("bin/lumadesk")));
    program.setProcessEnvironment(env);
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString box = WaitForWindow(program, QStringLiteral("Lumadesk"));
    ASSERT_FALSE(box.isEmpty()) << "no error box about the settings";

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    const bool ended = Finished(program);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended) << "SIGTERM did not end the program behind its error box";
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(errors.contains(QString::fromUtf8(std::strerror(mkdirError)))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("No such file or directory"))) << errors.toStdString();
}

} // namespace
