#include "platform/DesktopSetters.h"

#include <QStringList>

#include <algorithm>
#include <cctype>

namespace lumadesk {

namespace {

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

TDesktopResult FromCommand(const TCommand& Command, const TCommandResult& Result)
{
    if (Result.Ok())
        return TDesktopResult::Done();
    if (!Result.Started)
        return TDesktopResult::Failed(Command.Program + " を実行できません。" +
                                      (Result.Error.empty() ? "" : "\r" + Result.Error));
    return TDesktopResult::Failed(Command.Program + " が失敗しました (" + std::to_string(Result.ExitCode) + ")。" +
                                  (Result.Error.empty() ? "" : "\r" + Trimmed(Result.Error)));
}

TDesktopResult Gsettings(CommandRunner& Runner, const std::string& Schema, const std::string& Key,
                         const std::string& Value)
{
    const TCommand c {"gsettings", {"set", Schema, Key, Value}};
    return FromCommand(c, Runner.Run(c));
}

TDesktopResult Gnome(const std::string& File, CommandRunner& Runner)
{
    const std::string url = FileUrl(File);
    const TDesktopResult light = Gsettings(Runner, "org.gnome.desktop.background", "picture-uri", url);
    if (!light.Ok)
        return light;
    // GNOME 42 and later show picture-uri-dark under the dark style; older versions lack the
    // key, which is no failure.
    const TCommand dark {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", url}};
    Runner.Run(dark);
    return light;
}

TDesktopResult Xfce(const std::string& File, CommandRunner& Runner)
{
    // Every monitor and workspace has its own last-image property; set them all.
    const TCommand list {"xfconf-query", {"-c", "xfce4-desktop", "-l"}};
    const TCommandResult listed = Runner.Run(list);
    if (!listed.Ok())
        return FromCommand(list, listed);
    std::vector<std::string> properties;
    for (const QString& line : QString::fromStdString(listed.Output).split(u'\n', Qt::SkipEmptyParts)) {
        const std::string p = Trimmed(line.toStdString());
        if (p.size() > 11 && p.compare(p.size() - 11, 11, "/last-image") == 0)
            properties.push_back(p);
    }
    if (properties.empty())
        return TDesktopResult::Failed("Xfce のデスクトップ設定に画面が見つかりません。");
    for (const std::string& p : properties) {
        const TCommand set {"xfconf-query", {"-c", "xfce4-desktop", "-p", p, "-s", File}};
        const TDesktopResult r = FromCommand(set, Runner.Run(set));
        if (!r.Ok)
            return r;
    }
    return TDesktopResult::Done();
}

TDesktopResult Kde(const std::string& File, BusSender& Bus)
{
    TBusCall call {"org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell", "evaluateScript",
                   {QString::fromStdString(PlasmaWallpaperScript(File))}};
    const TBusReply reply = Bus.Call(call);
    if (reply.Ok)
        return TDesktopResult::Done();
    return TDesktopResult::Failed("Plasma のデスクトップに壁紙を設定できません。\r" + reply.Error);
}

TDesktopResult Pcmanfm(const std::string& Program, const std::string& File, CommandRunner& Runner)
{
    const TCommand c {Program, {"--set-wallpaper=" + File}};
    return FromCommand(c, Runner.Run(c));
}

} // namespace

TDesktopKind DesktopKindOf(const std::string& XdgCurrentDesktop)
{
    for (const QString& part : QString::fromStdString(XdgCurrentDesktop).split(u':', Qt::SkipEmptyParts)) {
        const std::string name = Lower(part.trimmed().toStdString());
        if (name == "gnome" || name == "unity" || name == "budgie" || name == "budgie-desktop" ||
            name == "pantheon" || name == "gnome-classic" || name == "gnome-flashback")
            return TDesktopKind::Gnome;
        if (name == "kde")
            return TDesktopKind::Kde;
        if (name == "xfce")
            return TDesktopKind::Xfce;
        if (name == "mate")
            return TDesktopKind::Mate;
        if (name == "x-cinnamon" || name == "cinnamon")
            return TDesktopKind::Cinnamon;
        if (name == "lxde")
            return TDesktopKind::Lxde;
        if (name == "lxqt")
            return TDesktopKind::Lxqt;
    }
    return TDesktopKind::Other;
}

std::string FileUrl(const std::string& File)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : File) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::string PlasmaWallpaperScript(const std::string& File)
{
    // The URL holds no quote or backslash (they are percent-encoded), so it can stand in a
    // JavaScript string as it is.
    return "var all = desktops();\n"
           "for (var i = 0; i < all.length; i++) {\n"
           "    var d = all[i];\n"
           "    d.wallpaperPlugin = \"org.kde.image\";\n"
           "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
           "    d.writeConfig(\"Image\", \"" +
           FileUrl(File) +
           "\");\n"
           "}\n";
}

TDesktopResult SetDesktopWallpaper(TDesktopKind Kind, const std::string& File, CommandRunner& Runner,
                                   BusSender& Bus, RootWallpaper& Root)
{
    switch (Kind) {
    case TDesktopKind::Gnome: return Gnome(File, Runner);
    case TDesktopKind::Kde: return Kde(File, Bus);
    case TDesktopKind::Xfce: return Xfce(File, Runner);
    case TDesktopKind::Mate: return Gsettings(Runner, "org.mate.background", "picture-filename", File);
    case TDesktopKind::Cinnamon:
        return Gsettings(Runner, "org.cinnamon.desktop.background", "picture-uri", FileUrl(File));
    case TDesktopKind::Lxde: return Pcmanfm("pcmanfm", File, Runner);
    case TDesktopKind::Lxqt: return Pcmanfm("pcmanfm-qt", File, Runner);
    case TDesktopKind::Other: return Root.Set(File);
    }
    return Root.Set(File);
}

std::vector<TCommand> DisplaySettingsCommands(TDesktopKind Kind)
{
    std::vector<TCommand> commands;
    switch (Kind) {
    case TDesktopKind::Gnome: commands.push_back({"gnome-control-center", {"display"}}); break;
    case TDesktopKind::Kde:
        commands.push_back({"kcmshell6", {"kcm_kscreen"}});
        commands.push_back({"kcmshell5", {"kcm_kscreen"}});
        break;
    case TDesktopKind::Xfce: commands.push_back({"xfce4-display-settings", {}}); break;
    case TDesktopKind::Mate: commands.push_back({"mate-display-properties", {}}); break;
    case TDesktopKind::Cinnamon: commands.push_back({"cinnamon-settings", {"display"}}); break;
    case TDesktopKind::Lxde: commands.push_back({"lxrandr", {}}); break;
    case TDesktopKind::Lxqt: commands.push_back({"lxqt-config-monitor", {}}); break;
    case TDesktopKind::Other: break;
    }
    commands.push_back({"arandr", {}});
    commands.push_back({"lxrandr", {}});
    return commands;
}

TDesktopResult OpenDisplaySettingsWith(TDesktopKind Kind, CommandRunner& Runner)
{
    for (const TCommand& c : DisplaySettingsCommands(Kind)) {
        if (!Runner.Installed(c.Program))
            continue;
        if (Runner.StartDetached(c))
            return TDesktopResult::Done();
        return TDesktopResult::Failed(c.Program + " を起動できません。");
    }
    return TDesktopResult::Failed("画面の設定を開くプログラムが見つかりません。");
}

TBusCall FilePropertiesCall(const std::string& File)
{
    return {"org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
            "ShowItemProperties", {QStringList {QString::fromStdString(FileUrl(File))}, QString()}};
}

} // namespace lumadesk
