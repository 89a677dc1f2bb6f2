// The program as the user starts it, on a real X server: one instance unless several are
// allowed, the start-up question over the shown window, and the end through the main window's
// menu. Each test runs a copy of the executable in a program folder of its own, since the
// settings and list files live beside the executable.
#include "platform/IniFile.h"
#include "support/PictureFixtures.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace lumadesk;

namespace {

constexpr int kDeadlineMs = 15000;

bool PollUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kDeadlineMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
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

// Visible windows of a process, optionally with an exact title.
QStringList Windows(const QProcess& process, const QString& title = {})
{
    QStringList args {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(process.processId())};
    args << QStringLiteral("--name") << (title.isEmpty() ? QStringLiteral(".*") : u'^' + title + u'$');
    return Xdotool(args);
}

QString WaitForWindow(const QProcess& process, const QString& title)
{
    QString found;
    PollUntil([&] {
        const QStringList ids = Windows(process, title);
        if (!ids.isEmpty())
            found = ids.front();
        return !found.isEmpty();
    });
    return found;
}

QPoint WindowPosition(const QString& window)
{
    QPoint position(-99999, -99999);
    for (const QString& line : Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})) {
        if (line.startsWith(u"X="))
            position.setX(line.mid(2).toInt());
        if (line.startsWith(u"Y="))
            position.setY(line.mid(2).toInt());
    }
    return position;
}

// Focuses a window and presses a key on it, as the user would.
void PressKey(const QString& window, const QString& key)
{
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    Xdotool({QStringLiteral("key"), key});
}

bool Finished(QProcess& process)
{
    return PollUntil([&] { return process.state() == QProcess::NotRunning || process.waitForFinished(20); });
}

class ProgramOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11"))
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
        const QString built = qEnvironmentVariable("LUMADESK_BUILD_DIR") + QStringLiteral("/lumadesk");
        ASSERT_TRUE(QFile::copy(built, Path("lumadesk"))) << built.toStdString();
        env_ = QProcessEnvironment::systemEnvironment();
        env_.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Instances of this test only meet each other, never a program the machine runs.
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }

    void TearDown() override
    {
        for (auto& process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QString Path(const QString& name) const { return program_.filePath(name); }
    std::string PathOf(const char* name) const { return Path(QString::fromUtf8(name)).toStdString(); }

    void Write(const char* name, const std::string& bytes) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    std::string Read(const char* name) const
    {
        std::ifstream in(PathOf(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Picture() const
    {
        fixtures::PngFixture png {40, 30, 2, 8, false, std::vector<std::uint16_t>(40 * 30 * 3, 200)};
        return fixtures::WriteFile(program_.path().toStdString(), "写真.png", fixtures::MakePng(png));
    }

    QProcess& Launch()
    {
        processes_.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes_.back();
        process.setProgram(Path("lumadesk"));
        process.setWorkingDirectory(program_.path());
        process.setProcessEnvironment(env_);
        process.start();
        EXPECT_TRUE(process.waitForStarted(5000));
        return process;
    }

    QTemporaryDir program_;
    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    std::vector<std::unique_ptr<QProcess>> processes_;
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
    QDir(program_.path()).mkdir(QStringLiteral("写真"));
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
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("40"),
             QStringLiteral("40"), QStringLiteral("click"), QStringLiteral("3")});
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
