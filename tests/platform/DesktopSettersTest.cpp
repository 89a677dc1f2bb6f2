// The desktop setters: which desktop XDG_CURRENT_DESKTOP names, the command line or bus call
// each wallpaper setter sends, the failures they report, the display-settings program chosen,
// the file-properties call and the autostart folders.
#include "platform/DesktopSetters.h"
#include "platform/XdgDesktopShell.h"
#include "support/EnvScope.h"
#include "support/FakeDesktopCommands.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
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

// A settings store behind gsettings and xfconf-query that keeps what is set and prints it back
// as the real helpers do (gsettings quotes a string; xfconf-query prints it and a line break).
struct RememberingStore {
    std::map<std::string, std::string> values;
    std::string listing; // xfconf-query -l
    TCommandResult operator()(const TCommand& c)
    {
        TCommandResult r {true, 0, {}, {}};
        const Args& a = c.Args;
        if (c.Program == "gsettings" && a.size() == 4 && a[0] == "set")
            values[a[1] + " " + a[2]] = a[3];
        else if (c.Program == "gsettings" && a.size() == 3 && a[0] == "get")
            r.Output = "'" + values[a[1] + " " + a[2]] + "'\n";
        else if (c.Program == "xfconf-query" && a.size() == 3 && a[2] == "-l")
            r.Output = listing;
        else if (c.Program == "xfconf-query" && a.size() == 6 && a[4] == "-s")
            values[a[3]] = a[5];
        else if (c.Program == "xfconf-query" && a.size() == 4)
            r.Output = values[a[3]] + "\n";
        return r;
    }
};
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
          {"gsettings", {"get", "org.gnome.desktop.background", "picture-uri"}},
          {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", kUrl}}}},
        {TDesktopKind::Mate,
         {{"gsettings", {"set", "org.mate.background", "picture-filename", kFile}},
          {"gsettings", {"get", "org.mate.background", "picture-filename"}}}},
        {TDesktopKind::Cinnamon,
         {{"gsettings", {"set", "org.cinnamon.desktop.background", "picture-uri", kUrl}},
          {"gsettings", {"get", "org.cinnamon.desktop.background", "picture-uri"}}}},
        {TDesktopKind::Lxde, {{"pcmanfm", {"--set-wallpaper=" + kFile}}}},
        {TDesktopKind::Lxqt, {{"pcmanfm-qt", {"--set-wallpaper=" + kFile}}}},
    };
    for (const Case& c : cases) {
        FakeCommandRunner runner;
        runner.Answer = RememberingStore {};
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
    RememberingStore store;
    store.listing = "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                    "/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n"
                    "/backdrop/screen0/monitoreDP-1/workspace0/last-image\n";
    runner.Answer = store;
    FakeBusSender bus;
    FakeRoot root;
    ASSERT_TRUE(SetDesktopWallpaper(TDesktopKind::Xfce, kFile, runner, bus, root).Ok);
    const std::vector<TCommand> expected = {
        {"xfconf-query", {"-c", "xfce4-desktop", "-l"}},
        {"xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s", kFile}},
        {"xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image"}},
        {"xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitoreDP-1/workspace0/last-image", "-s", kFile}},
        {"xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitoreDP-1/workspace0/last-image"}},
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
    EXPECT_EQ(notRun.Reason, "gsettings を実行できません。\r(No such file or directory)");
    EXPECT_EQ(missing.Ran.size(), 1u); // the dark variant is not tried after a failure

    FakeCommandRunner refusing;
    refusing.Answer = [](const TCommand&) { return TCommandResult {true, 1, {}, "No such schema\n"}; };
    const TDesktopResult refused = SetDesktopWallpaper(TDesktopKind::Lxde, kFile, refusing, bus, root);
    EXPECT_FALSE(refused.Ok);
    EXPECT_EQ(refused.Reason, "pcmanfm が失敗しました (1)。\r(No such schema)");

    FakeCommandRunner empty; // xfconf knows no monitor
    EXPECT_FALSE(SetDesktopWallpaper(TDesktopKind::Xfce, kFile, empty, bus, root).Ok);

    FakeCommandRunner runner;
    bus.Reply = {false, "The name org.kde.plasmashell was not provided by any .service files"};
    const TDesktopResult noPlasma = SetDesktopWallpaper(TDesktopKind::Kde, kFile, runner, bus, root);
    EXPECT_FALSE(noPlasma.Ok);
    EXPECT_EQ(noPlasma.Reason, "Plasma のデスクトップに壁紙を設定できません。\r(" + bus.Reply.Error + ")");
}

// gsettings without a working dconf keeps the value in memory only: it warns, exits 0, and the
// next gsettings still reads the old value. So does a schema whose key another program resets.
TEST(WallpaperSetters, AValueThatDidNotTakeIsAFailure)
{
    const std::string memoryWarning =
        "GLib-GIO-Message: 01:02:03.456: Using the 'memory' GSettings backend.  Your settings will not be saved "
        "or shared with other applications.\n";
    struct Case {
        TDesktopKind kind;
        std::string program;
    };
    for (const Case& c : {Case{TDesktopKind::Gnome, "gsettings"}, Case{TDesktopKind::Mate, "gsettings"},
                          Case{TDesktopKind::Cinnamon, "gsettings"}, Case{TDesktopKind::Xfce, "xfconf-query"}}) {
        FakeCommandRunner runner;
        runner.Answer = [&](const TCommand& command) {
            TCommandResult r {true, 0, {}, {}};
            if (command.Args.front() == "set")
                r.Error = memoryWarning;
            else if (command.Args.front() == "get")
                r.Output = "'file:///usr/share/backgrounds/default.png'\n";
            else if (command.Args.back() == "-l")
                r.Output = "/backdrop/screen0/monitor0/workspace0/last-image\n";
            else if (std::find(command.Args.begin(), command.Args.end(), "-s") == command.Args.end())
                r.Output = "/usr/share/backgrounds/xfce/default.png\n";
            return r;
        };
        FakeBusSender bus;
        FakeRoot root;
        const TDesktopResult r = SetDesktopWallpaper(c.kind, kFile, runner, bus, root);
        EXPECT_FALSE(r.Ok) << c.program;
        EXPECT_EQ(r.Reason.rfind(c.program + " で設定した壁紙が保存されていません。", 0), 0u) << r.Reason;
        if (c.program == "gsettings")
            EXPECT_NE(r.Reason.find("\r(GLib-GIO-Message"), std::string::npos) << r.Reason;
    }
}

// What gsettings prints for a string (GLib quotes it, with single quotes unless the string
// holds one, and escapes the quote, the backslash and unprintable characters).
TEST(PrintedGsettingsString, UnquotesWhatGsettingsPrints)
{
    struct Case {
        std::string printed;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"'" + kUrl + "'\n", kUrl},
        {"'/home/u/写真 100%/a.bmp'", "/home/u/写真 100%/a.bmp"},
        {"\"/home/u/it's.bmp\"\n", "/home/u/it's.bmp"},
        {"'a\\\\b \\'c\\' \\t'", "a\\b 'c' \t"},
        {"'\\u00e9\\U0001F600'", "\xC3\xA9\xF0\x9F\x98\x80"},
        {"''", ""},
        {"", std::nullopt},
        {"'open", std::nullopt},
        {"'a' 'b'", std::nullopt},
        {"'a\\'", std::nullopt},
        {"'\\u00'", std::nullopt},
        {"@ms nothing", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintedGsettingsString(c.printed), c.value) << c.printed;
}

TEST(CentredOnScreen, ABigPictureShowsItsMiddleASmallOneAppearsOnceInTheMiddle)
{
    struct Case {
        const char* name;
        int w, h, sw, sh;
        TCentredPlacement at; // source x, y; target x, y; width, height
    };
    const Case cases[] = {
        {"big", 2560, 1600, 1920, 1080, {320, 260, 0, 0, 1920, 1080}},
        {"small", 640, 480, 1920, 1080, {0, 0, 640, 300, 640, 480}},
        {"equal", 1920, 1080, 1920, 1080, {0, 0, 0, 0, 1920, 1080}},
        {"odd, bigger", 1925, 1083, 1920, 1080, {2, 1, 0, 0, 1920, 1080}},
        {"odd, smaller", 1915, 1077, 1920, 1080, {0, 0, 2, 1, 1915, 1077}},
        {"wider, lower", 4000, 100, 1920, 1080, {1040, 0, 0, 490, 1920, 100}},
        {"1 x 1", 1, 1, 1920, 1080, {0, 0, 959, 539, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredOnScreen(c.w, c.h, c.sw, c.sh), c.at) << c.name;
}

// The whole way on a GNOME session whose gsettings keeps nothing: the real runner hears the
// helper's warning and the read-back finds the old value.
TEST(XdgDesktopShell, AWallpaperGsettingsDidNotKeepIsReported)
{
    QTemporaryDir bin;
    QFile script(bin.filePath(QStringLiteral("gsettings")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "case \"$1\" in\n"
                 "set) echo \"Using the 'memory' GSettings backend.\" >&2 ;;\n"
                 "get) echo \"'file:///usr/share/backgrounds/default.png'\" ;;\n"
                 "esac\n"
                 "exit 0\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::string path = bin.path().toStdString() + ":" + std::getenv("PATH");
    fixtures::EnvScope onPath("PATH", path.c_str());
    fixtures::EnvScope gnome("XDG_CURRENT_DESKTOP", "GNOME");

    const TDesktopResult r = XdgDesktopShell().SetWallpaper(kFile);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Reason, "gsettings で設定した壁紙が保存されていません。\r(Using the 'memory' GSettings backend.)");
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
