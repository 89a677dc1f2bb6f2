// The real program on an X server with a registered folder shown: Ctrl+E turns the screen into
// the organiser (its panel at the bottom, in the strip's colour), and the main menu still ends
// the program, which leaves the mode and keeps the source folder in its history.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "components/picture/BmpCodec.h"
#include "platform/IniFile.h"
#include "support/PictureFixtures.h"

#include "x11/X11Harness.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <filesystem>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

const QColor kPicture(0, 200, 0);
// The thumbnail background chosen in the options, which the strip and pnlFileEdit take.
const QColor kPanel(0, 64, 128);
// Screens are read more slowly than window lists.
constexpr int kStepMs = 50;

class OrganiseRun : public ProgramFolder {
public:
    OrganiseRun()
        : dir(Dir())
        , source(dir + "/写真")
    {
        if (!Ready())
            throw std::runtime_error("cannot copy the program");
        std::filesystem::create_directory(source);
        for (const char* name : {"1.bmp", "2.bmp"})
            fixtures::WriteFile(source, name, EncodeBmp(Uniform(640, 480, kPicture)));
        Write("Dir.dat", source + "\r\n");
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" +
                                  source + "/1.bmp\r\n[ColorNew]\r\nTBkColor=8404992\r\n");
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir));
        process = &Launch(env);
    }
    int WindowCount() const { return static_cast<int>(Windows(*process).size()); }

    const std::string dir, source;
    QProcess* process = nullptr;
};

} // namespace

TEST(OrganiseX11, CtrlEEntersTheModeAndTheMenuStillEndsTheProgram)
{
    if (!X11Run() || qEnvironmentVariableIsEmpty("LUMADESK_BUILD_DIR"))
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    const QSize monitor = QGuiApplication::primaryScreen()->size();
    OrganiseRun run;
    ASSERT_TRUE(PollUntil([] { return QColor(Screenshot().pixel(300, 250)) == kPicture; }, kDeadlineMs, kStepMs))
        << "the picture shows";

    Xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250"), QStringLiteral("click"),
             QStringLiteral("1")});
    Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+e")});
    // The organiser's panel runs along the bottom, under the thumbnails.
    const QPoint inPanel(monitor.width() - 400, monitor.height() - 20);
    ASSERT_TRUE(PollUntil([&] { return QColor(Screenshot().pixel(inPanel)) == kPanel; }, kDeadlineMs, kStepMs))
        << "the organiser did not open";

    // The main menu from the small picture beside the thumbnails, then "Lumadeskの終了(&X)".
    const int before = run.WindowCount();
    Xdotool({QStringLiteral("mousemove"), QString::number(monitor.width() - 160), QString::number(monitor.height() / 2),
         QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(PollUntil([&] { return run.WindowCount() > before; }, kDeadlineMs, kStepMs)) << "the menu did not open";
    Xdotool({QStringLiteral("key"), QStringLiteral("x")});

    ASSERT_TRUE(Finished(*run.process)) << "the program did not end";
    EXPECT_EQ(run.process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process->exitCode(), 0);
    IniFile ini;
    ASSERT_TRUE(ini.Load(run.dir + "/lumadesk.ini"));
    EXPECT_EQ(ini.ReadString("DirFrom", "1", ""), run.source);
}
