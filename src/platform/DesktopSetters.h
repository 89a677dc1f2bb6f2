#pragma once
// The desktop's own means of setting the wallpaper, opening the display settings and showing a
// file's properties, chosen from XDG_CURRENT_DESKTOP and sent through a command runner and a
// session-bus sender.
#include "platform/DesktopCommands.h"
#include "platform/DesktopShell.h"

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

// The script Plasma's shell runs to give every desktop the picture.
std::string PlasmaWallpaperScript(const std::string& File);

// Sets the wallpaper of the X root window (for a bare X server).
class RootWallpaper {
public:
    virtual ~RootWallpaper() = default;
    virtual TDesktopResult Set(const std::string& File) = 0;
};

// The wallpaper through the desktop's setter. Every setter checks what its helper reports.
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
