#pragma once
// The desktop's own means of setting the wallpaper, opening the display settings and showing a
// file's properties, chosen from XDG_CURRENT_DESKTOP and sent through a command runner and a
// session-bus sender.
#include "platform/DesktopCommands.h"
#include "platform/DesktopShell.h"

#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

enum class TDesktopKind { Gnome, Kde, Xfce, Mate, Cinnamon, Lxde, Lxqt, Other };

// The first desktop of the colon-separated XDG_CURRENT_DESKTOP list that has a wallpaper setter
// of its own (ASCII case ignored; Unity, Budgie and Pantheon share GNOME's settings, "X-Cinnamon"
// is Cinnamon); Other for an empty or unknown list: a bare X server or a window manager alone.
TDesktopKind DesktopKindOf(const std::string& XdgCurrentDesktop);

// The file as a file: URL (every byte outside the unreserved set percent-encoded).
std::string FileUrl(const std::string& File);

// The string gsettings prints for a string key ('...', or "..." when the string holds a single
// quote, with backslash escapes), unquoted; nothing when the text is no such string.
std::optional<std::string> PrintedGsettingsString(const std::string& Printed);

// The script Plasma's shell runs to give every desktop the picture.
std::string PlasmaWallpaperScript(const std::string& File);

// A picture at its own size centred on a screen, as desktops place a "centred" wallpaper: the
// part of the picture that shows (from SourceX, SourceY) and where it lands on the screen (at
// TargetX, TargetY), Width x Height. A picture larger than the screen shows its middle, a
// smaller one appears once with the background around it; an odd difference of sizes drops the
// half pixel toward zero, as the program centres pictures elsewhere.
struct TCentredPlacement {
    int SourceX = 0, SourceY = 0, TargetX = 0, TargetY = 0, Width = 0, Height = 0;
    friend bool operator==(const TCentredPlacement&, const TCentredPlacement&) = default;
};
TCentredPlacement CentredOnScreen(int Width, int Height, int ScreenWidth, int ScreenHeight);

// Sets the wallpaper of the X root window (for a bare X server).
class RootWallpaper {
public:
    virtual ~RootWallpaper() = default;
    virtual TDesktopResult Set(const std::string& File) = 0;
};

// The wallpaper through the desktop's setter. Every setter checks what its helper reports, and
// reads the value back where the helper can say it (gsettings, xfconf-query): a helper may
// report success without keeping the value (gsettings without a working dconf only warns).
TDesktopResult SetDesktopWallpaper(TDesktopKind Kind, const std::string& File, CommandRunner& Runner,
                                   BusSender& Bus, RootWallpaper& Root);

// The display-settings programs to try for a desktop, in order: its own first, then the
// generic ones.
std::vector<TCommand> DisplaySettingsCommands(TDesktopKind Kind);
// Starts the first of them that is installed.
TDesktopResult OpenDisplaySettingsWith(TDesktopKind Kind, CommandRunner& Runner);

// The file manager's properties window of a file (org.freedesktop.FileManager1).
TBusCall FilePropertiesCall(const std::string& File);

} // namespace lumadesk
