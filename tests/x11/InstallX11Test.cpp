// The program as a user installs it: `cmake --install` into a prefix gives the executable, the
// documents, a launcher the desktop accepts and the icon; the installed program starts and keeps
// its settings in the XDG config folder, whether its bin folder is read-only or the user's own.
#include "x11/X11Harness.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace lumadesk::x11test;

namespace {

// Runs a program to its end; returns its exit code (-1 when it could not run) and its output.
int RunToEnd(const QString& program, const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(5000) || !p.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(Install, PrefixHoldsProgramDocumentsLauncherAndIcon)
{
    if (!X11Run())
        GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
    QTemporaryDir root;
    const QString prefix = root.filePath(QStringLiteral("an install"));
    QString log;
    ASSERT_EQ(RunToEnd(QStringLiteral("cmake"), {QStringLiteral("--install"), qEnvironmentVariable("LUMADESK_BUILD_DIR"),
                                            QStringLiteral("--prefix"), prefix}, &log), 0)
        << log.toStdString();

    const QString exe = prefix + QStringLiteral("/bin/lumadesk");
    EXPECT_TRUE(QFileInfo(exe).isExecutable());
    EXPECT_TRUE(QFileInfo::exists(prefix + QStringLiteral("/share/lumadesk/ReadMe.txt")));
    EXPECT_TRUE(QFileInfo::exists(prefix + QStringLiteral("/share/lumadesk/Lumadeskヘルプ.html")));
    EXPECT_TRUE(QFileInfo::exists(prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/lumadesk.svg")));
    const QString launcher = prefix + QStringLiteral("/share/applications/lumadesk.desktop");
    EXPECT_EQ(RunToEnd(QStringLiteral("desktop-file-validate"), {launcher}, &log), 0) << log.toStdString();
    QFile entry(launcher);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The prefix holds a blank, so the path is quoted.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"") + exe + QStringLiteral("\"\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nCategories=Graphics;Viewer;\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nName[ja]=")));

    // The installed program in a read-only bin folder, as a system install is for the user.
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QString bin = prefix + QStringLiteral("/bin");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                   QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,ro,bind \"$1\" && exec \"$2\""),
                   QStringLiteral("sh"), bin, exe});
    ASSERT_TRUE(program.waitForStarted(5000));
    QString window;
    const bool shown = PollUntil([&] {
        if (program.state() == QProcess::NotRunning)
            return true;
        const QStringList ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral("^Lumadesk$")});
        if (!ids.isEmpty())
            window = ids.front();
        return !window.isEmpty();
    });
    if (program.state() == QProcess::NotRunning && window.isEmpty())
        GTEST_SKIP() << "a read-only bind mount is not permitted here (exit " << program.exitCode() << ")";
    ASSERT_TRUE(shown && !window.isEmpty()) << "the installed program showed no window";

    // Right click, then the access key of "Lumadeskの終了(&X)": the settings are saved at the end.
    RightClick(window);
    // unshare and sh replace themselves, so the program keeps the started process's id.
    ASSERT_TRUE(PollUntil([&] { return Windows(program).size() == 2; })) << "the menu did not open";
    Xdotool({QStringLiteral("key"), QStringLiteral("x")});
    ASSERT_TRUE(program.waitForFinished(kDeadlineMs));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("config/lumadesk/lumadesk.ini"))));
    EXPECT_FALSE(QFileInfo::exists(bin + QStringLiteral("/lumadesk.ini")));

    // Installed into a prefix of the user's own (~/.local), the bin folder is writable; the
    // settings still go where the read-me says, the XDG config folder.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("own config")));
    QProcess own;
    own.setProcessEnvironment(env);
    own.setProcessChannelMode(QProcess::ForwardedChannels);
    own.start(exe, {});
    ASSERT_TRUE(own.waitForStarted(5000));
    ASSERT_FALSE(WaitForWindow(own, QStringLiteral("Lumadesk")).isEmpty());
    ::kill(static_cast<pid_t>(own.processId()), SIGTERM); // ends as a close does, saving
    ASSERT_TRUE(own.waitForFinished(kDeadlineMs));
    EXPECT_EQ(own.exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("own config/lumadesk/lumadesk.ini"))));
    EXPECT_FALSE(QFileInfo::exists(bin + QStringLiteral("/lumadesk.ini")));
    EXPECT_FALSE(QFileInfo::exists(bin + QStringLiteral("/Dir.dat")));
}

} // namespace
