// The real program on an X server with a registered folder shown: Ctrl+E turns the screen into
// the organiser (its maroon panel at the bottom), and the main menu still ends the program,
// which leaves the mode and keeps the source folder in its history.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "components/picture/BmpCodec.h"
#include "platform/IniFile.h"
#include "support/PictureFixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace lumadesk;

namespace {

const QColor kPicture(0, 200, 0);
const QColor kPanel(0x80, 0, 0); // pnlFileEdit

Bitmap24 Uniform(int width, int height, const QColor& c)
{
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = b.pixel(x, y);
            p[0] = std::uint8_t(c.blue());
            p[1] = std::uint8_t(c.green());
            p[2] = std::uint8_t(c.red());
        }
    return b;
}

bool PollUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(15000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

QStringList XDo(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QImage Screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

class OrganiseRun {
public:
    OrganiseRun()
    {
        const QString exe = qEnvironmentVariable("LUMADESK_BUILD_DIR") + QStringLiteral("/lumadesk");
        if (!QFile::copy(exe, folder_.filePath(QStringLiteral("lumadesk"))))
            throw std::runtime_error("cannot copy " + exe.toStdString());
        dir = folder_.path().toStdString();
        source = dir + "/写真";
        std::filesystem::create_directory(source);
        for (const char* name : {"1.bmp", "2.bmp"})
            fixtures::WriteFile(source, name, EncodeBmp(Uniform(640, 480, kPicture)));
        std::ofstream(dir + "/Dir.dat", std::ios::binary) << source << "\r\n";
        std::ofstream(dir + "/lumadesk.ini", std::ios::binary)
            << "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" << source << "/1.bmp\r\n";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
        process.setProcessEnvironment(env);
        process.start(folder_.filePath(QStringLiteral("lumadesk")), {});
        if (!process.waitForStarted(10000))
            throw std::runtime_error("the program did not start");
    }
    ~OrganiseRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    int Windows()
    {
        return static_cast<int>(XDo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--pid"), QString::number(process.processId()), QStringLiteral("--name"),
                                     QStringLiteral(".*")})
                                    .size());
    }

    std::string dir, source;
    QProcess process;

private:
    QTemporaryDir folder_;
};

} // namespace

TEST(OrganiseX11, CtrlEEntersTheModeAndTheMenuStillEndsTheProgram)
{
    if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11") || qEnvironmentVariableIsEmpty("LUMADESK_BUILD_DIR"))
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    const QSize monitor = QGuiApplication::primaryScreen()->size();
    OrganiseRun run;
    ASSERT_TRUE(PollUntil([] { return QColor(Screenshot().pixel(300, 250)) == kPicture; })) << "the picture shows";

    XDo({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250"), QStringLiteral("click"), QStringLiteral("1")});
    XDo({QStringLiteral("key"), QStringLiteral("ctrl+e")});
    // The organiser's panel runs along the bottom, under the thumbnails.
    const QPoint inPanel(monitor.width() - 400, monitor.height() - 20);
    ASSERT_TRUE(PollUntil([&] { return QColor(Screenshot().pixel(inPanel)) == kPanel; })) << "the organiser did not open";

    // The main menu from the small picture beside the thumbnails, then "Lumadeskの終了(&X)".
    const int before = run.Windows();
    XDo({QStringLiteral("mousemove"), QString::number(monitor.width() - 160), QString::number(monitor.height() / 2),
         QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(PollUntil([&] { return run.Windows() > before; })) << "the menu did not open";
    XDo({QStringLiteral("key"), QStringLiteral("x")});

    ASSERT_TRUE(PollUntil([&] { return run.process.state() == QProcess::NotRunning || run.process.waitForFinished(20); }))
        << "the program did not end";
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0);
    IniFile ini;
    ASSERT_TRUE(ini.Load(run.dir + "/lumadesk.ini"));
    EXPECT_EQ(ini.ReadString("DirFrom", "1", ""), run.source);
}
