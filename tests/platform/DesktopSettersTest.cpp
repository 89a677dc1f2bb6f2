// The desktop setters: which desktop XDG_CURRENT_DESKTOP names, the command line or bus call
// each wallpaper setter sends, the failures they report, the display-settings program chosen,
// the file-properties call and the autostart folders.
#include "platform/DesktopSetters.h"
#include "platform/XdgDesktopShell.h"
#include "support/FakeDesktopCommands.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

class FakeRoot : public RootWallpaper {
public:
    std::vector<std::string> Files;
    TDesktopResult Set(const std::string& File) override
    {
        Files.push_back(File);
        return TDesktopResult::Done();
    }
};

using Args = std::vector<std::string>;
const std::string kFile = "/home/u/写真 100%/Lumadesk壁紙.bmp";
const std::string kUrl = "file:///home/u/%E5%86%99%E7%9C%9F%20100%25/Lumadesk%E5%A3%81%E7%B4%99.bmp";

TEST(DesktopKindOf, TakesTheFirstKnownDesktopOfTheList)
{
    struct Case {
        const char* env;
        TDesktopKind kind;
    };
    const Case cases[] = {
        {"GNOME", TDesktopKind::Gnome},       {"ubuntu:GNOME", TDesktopKind::Gnome},
        {"Unity", TDesktopKind::Gnome},       {"Budgie:GNOME", TDesktopKind::Gnome},
        {"KDE", TDesktopKind::Kde},           {"XFCE", TDesktopKind::Xfce},
        {"MATE", TDesktopKind::Mate},         {"X-Cinnamon", TDesktopKind::Cinnamon},
        {"LXDE", TDesktopKind::Lxde},         {"LXQt", TDesktopKind::Lxqt},
        {"", TDesktopKind::Other},            {"openbox", TDesktopKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopKindOf(c.env), c.kind) << c.env;
}

TEST(WallpaperSetters, EachDesktopGetsItsOwnCommand)
{
    struct Case {
        TDesktopKind kind;
        std::vector<TCommand> commands;
    };
    const Case cases[] = {
        {TDesktopKind::Gnome,
         {{"gsettings", {"set", "org.gnome.desktop.background", "picture-uri", kUrl}},
          {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", kUrl}}}},
        {TDesktopKind::Mate, {{"gsettings", {"set", "org.mate.background", "picture-filename", kFile}}}},
        {TDesktopKind::Cinnamon, {{"gsettings", {"set", "org.cinnamon.desktop.background", "picture-uri", kUrl}}}},
        {TDesktopKind::Lxde, {{"pcmanfm", {"--set-wallpaper=" + kFile}}}},
        {TDesktopKind::Lxqt, {{"pcmanfm-qt", {"--set-wallpaper=" + kFile}}}},
    };
    for (const Case& c : cases) {
        FakeCommandRunner runner;
        FakeBusSender bus;
        FakeRoot root;
        EXPECT_TRUE(SetDesktopWallpaper(c.kind, kFile, runner, bus, root).Ok);
        EXPECT_EQ(runner.Ran, c.commands) << int(c.kind);
        EXPECT_TRUE(bus.Calls.empty());
        EXPECT_TRUE(root.Files.empty());
    }
}

TEST(WallpaperSetters, XfceSetsEveryMonitorsLastImage)
{
    FakeCommandRunner runner;
    runner.Answer = [](const TCommand& c) {
        TCommandResult r {true, 0, {}, {}};
        if (c.Args == Args {"-c", "xfce4-desktop", "-l"})
            r.Output = "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                       "/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n"
                       "/backdrop/screen0/monitoreDP-1/workspace0/last-image\n";
        return r;
    };
    FakeBusSender bus;
    FakeRoot root;
    ASSERT_TRUE(SetDesktopWallpaper(TDesktopKind::Xfce, kFile, runner, bus, root).Ok);
    const std::vector<TCommand> expected = {
        {"xfconf-query", {"-c", "xfce4-desktop", "-l"}},
        {"xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s", kFile}},
        {"xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitoreDP-1/workspace0/last-image", "-s", kFile}},
    };
    EXPECT_EQ(runner.Ran, expected);
}

TEST(WallpaperSetters, PlasmaGetsAScriptForEveryDesktop)
{
    FakeCommandRunner runner;
    FakeBusSender bus;
    FakeRoot root;
    ASSERT_TRUE(SetDesktopWallpaper(TDesktopKind::Kde, kFile, runner, bus, root).Ok);
    ASSERT_EQ(bus.Calls.size(), 1u);
    const TBusCall& call = bus.Calls[0];
    EXPECT_EQ(call.Service, "org.kde.plasmashell");
    EXPECT_EQ(call.Path, "/PlasmaShell");
    EXPECT_EQ(call.Interface, "org.kde.PlasmaShell");
    EXPECT_EQ(call.Method, "evaluateScript");
    ASSERT_EQ(call.Args.size(), 1);
    const QString script = call.Args[0].toString();
    EXPECT_TRUE(script.contains(QStringLiteral("desktops()")));
    EXPECT_TRUE(script.contains(QStringLiteral("wallpaperPlugin = \"org.kde.image\"")));
    EXPECT_TRUE(script.contains(QString::fromStdString("writeConfig(\"Image\", \"" + kUrl + "\")")));
    EXPECT_TRUE(runner.Ran.empty());
}

TEST(WallpaperSetters, ABareXServerGetsTheRootWindow)
{
    FakeCommandRunner runner;
    FakeBusSender bus;
    FakeRoot root;
    ASSERT_TRUE(SetDesktopWallpaper(TDesktopKind::Other, kFile, runner, bus, root).Ok);
    EXPECT_EQ(root.Files, std::vector<std::string> {kFile});
    EXPECT_TRUE(runner.Ran.empty());
}

TEST(WallpaperSetters, FailuresAreReportedWithTheirReason)
{
    FakeBusSender bus;
    FakeRoot root;
    FakeCommandRunner missing;
    missing.Answer = [](const TCommand&) { return TCommandResult {false, -1, {}, "No such file or directory"}; };
    const TDesktopResult notRun = SetDesktopWallpaper(TDesktopKind::Gnome, kFile, missing, bus, root);
    EXPECT_FALSE(notRun.Ok);
    EXPECT_EQ(notRun.Reason, "gsettings を実行できません。\rNo such file or directory");
    EXPECT_EQ(missing.Ran.size(), 1u); // the dark variant is not tried after a failure

    FakeCommandRunner refusing;
    refusing.Answer = [](const TCommand&) { return TCommandResult {true, 1, {}, "No such schema\n"}; };
    const TDesktopResult refused = SetDesktopWallpaper(TDesktopKind::Lxde, kFile, refusing, bus, root);
    EXPECT_FALSE(refused.Ok);
    EXPECT_EQ(refused.Reason, "pcmanfm が失敗しました (1)。\rNo such schema");

    FakeCommandRunner empty; // xfconf knows no monitor
    EXPECT_FALSE(SetDesktopWallpaper(TDesktopKind::Xfce, kFile, empty, bus, root).Ok);

    FakeCommandRunner runner;
    bus.Reply = {false, "The name org.kde.plasmashell was not provided by any .service files"};
    const TDesktopResult noPlasma = SetDesktopWallpaper(TDesktopKind::Kde, kFile, runner, bus, root);
    EXPECT_FALSE(noPlasma.Ok);
    EXPECT_NE(noPlasma.Reason.find("org.kde.plasmashell"), std::string::npos);
}

TEST(DisplaySettings, StartsTheFirstInstalledProgramElseSaysNoneIsThere)
{
    FakeCommandRunner runner;
    runner.InstalledPrograms = {"arandr", "xfce4-display-settings"};
    EXPECT_TRUE(OpenDisplaySettingsWith(TDesktopKind::Xfce, runner).Ok);
    EXPECT_EQ(runner.Detached, (std::vector<TCommand> {{"xfce4-display-settings", {}}}));

    FakeCommandRunner generic;
    generic.InstalledPrograms = {"arandr"};
    EXPECT_TRUE(OpenDisplaySettingsWith(TDesktopKind::Gnome, generic).Ok);
    EXPECT_EQ(generic.Detached, (std::vector<TCommand> {{"arandr", {}}}));

    FakeCommandRunner none;
    const TDesktopResult r = OpenDisplaySettingsWith(TDesktopKind::Kde, none);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Reason, "画面の設定を開くプログラムが見つかりません。");
    EXPECT_TRUE(none.Detached.empty());
}

TEST(FileProperties, AsksTheFileManagerForTheFilesProperties)
{
    const TBusCall call = FilePropertiesCall(kFile);
    EXPECT_EQ(call.Service, "org.freedesktop.FileManager1");
    EXPECT_EQ(call.Path, "/org/freedesktop/FileManager1");
    EXPECT_EQ(call.Interface, "org.freedesktop.FileManager1");
    EXPECT_EQ(call.Method, "ShowItemProperties");
    ASSERT_EQ(call.Args.size(), 2);
    EXPECT_EQ(call.Args[0].toStringList(), QStringList {QString::fromStdString(kUrl)});
    EXPECT_EQ(call.Args[1].toString(), QString());
}

TEST(AutostartPlaceFor, FollowsTheXdgBaseDirectories)
{
    const TAutostartPlace set = AutostartPlaceFor("/cfg", "/etc/a:/etc/b/:relative", "/home/u", "/bin/lumadesk");
    EXPECT_EQ(set.UserFolder, "/cfg/autostart");
    EXPECT_EQ(set.SystemFolders, (std::vector<std::string> {"/etc/a/autostart", "/etc/b/autostart"}));
    EXPECT_EQ(set.Executable, "/bin/lumadesk");
    const TAutostartPlace unset = AutostartPlaceFor("", "", "/home/u", "/bin/lumadesk");
    EXPECT_EQ(unset.UserFolder, "/home/u/.config/autostart");
    EXPECT_EQ(unset.SystemFolders, std::vector<std::string> {"/etc/xdg/autostart"});
    // A relative XDG_CONFIG_HOME is ignored: only an absolute one names a folder.
    EXPECT_EQ(AutostartPlaceFor("rel", "", "/home/u", "x").UserFolder, "/home/u/.config/autostart");
}

} // namespace
