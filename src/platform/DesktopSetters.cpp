#include "platform/DesktopSetters.h"

#include "platform/MessageService.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <functional>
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
        return TDesktopResult::Failed(WithSystemText(Command.Program + " を実行できません。", Result.Error));
    return TDesktopResult::Failed(WithSystemText(
        Command.Program + " が失敗しました (" + std::to_string(Result.ExitCode) + ")。", Result.Error));
}

// The helper said it set the value, but reading it back gives something else. Its warnings, if
// it gave any, say why.
TDesktopResult NotKept(const TCommand& Set, const TCommandResult& SetResult, const TCommandResult& GetResult)
{
    return TDesktopResult::Failed(WithSystemText(Set.Program + " で設定した壁紙が保存されていません。",
                                                 SetResult.Error.empty() ? GetResult.Error : SetResult.Error));
}

// Runs the setter, then the getter, whose output must give the value back.
TDesktopResult SetAndReadBack(CommandRunner& Runner, const TCommand& Set, const TCommand& Get,
                              const std::function<bool(const std::string&)>& GivesValue)
{
    const TCommandResult set = Runner.Run(Set);
    if (!set.Ok())
        return FromCommand(Set, set);
    const TCommandResult get = Runner.Run(Get);
    if (get.Ok() && GivesValue(get.Output))
        return TDesktopResult::Done();
    return NotKept(Set, set, get);
}

TDesktopResult Gsettings(CommandRunner& Runner, const std::string& Schema, const std::string& Key,
                         const std::string& Value)
{
    return SetAndReadBack(Runner, {"gsettings", {"set", Schema, Key, Value}}, {"gsettings", {"get", Schema, Key}},
                          [&](const std::string& printed) { return PrintedGsettingsString(printed) == Value; });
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
        const TDesktopResult r = SetAndReadBack(
            Runner, {"xfconf-query", {"-c", "xfce4-desktop", "-p", p, "-s", File}},
            {"xfconf-query", {"-c", "xfce4-desktop", "-p", p}}, [&](const std::string& printed) {
                // The value and a line break.
                return printed == File + "\n" || printed == File;
            });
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
    return TDesktopResult::Failed(WithSystemText("Plasma のデスクトップに壁紙を設定できません。", reply.Error));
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

std::optional<std::string> PrintedGsettingsString(const std::string& Printed)
{
    const std::string text = Trimmed(Printed);
    if (text.size() < 2 || (text.front() != '\'' && text.front() != '"') || text.back() != text.front())
        return std::nullopt;
    const char quote = text.front();
    std::string value;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == quote)
            return std::nullopt; // the string ended before the text did
        if (c != '\\') {
            value += c;
            continue;
        }
        if (++i + 1 >= text.size())
            return std::nullopt; // a backslash before the closing quote
        const char e = text[i];
        const std::size_t digits = e == 'u' ? 4 : e == 'U' ? 8 : 0;
        if (digits > 0) {
            if (i + digits > text.size() - 2) // the digits stop before the closing quote
                return std::nullopt;
            const std::string hex = text.substr(i + 1, digits);
            if (!std::all_of(hex.begin(), hex.end(), [](unsigned char h) { return std::isxdigit(h); }))
                return std::nullopt;
            const char32_t code = QByteArray::fromStdString(hex).toUInt(nullptr, 16);
            value += QString::fromUcs4(&code, 1).toStdString();
            i += digits;
            continue;
        }
        switch (e) {
        case 'a': value += '\a'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'v': value += '\v'; break;
        default: value += e; break; // a quote or a backslash
        }
    }
    return value;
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

TCentredPlacement CentredOnScreen(int Width, int Height, int ScreenWidth, int ScreenHeight)
{
    TCentredPlacement p;
    const int left = (ScreenWidth - Width) / 2;
    const int top = (ScreenHeight - Height) / 2;
    p.SourceX = left < 0 ? -left : 0;
    p.TargetX = left > 0 ? left : 0;
    p.Width = std::min(Width, ScreenWidth);
    p.SourceY = top < 0 ? -top : 0;
    p.TargetY = top > 0 ? top : 0;
    p.Height = std::min(Height, ScreenHeight);
    return p;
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
