#pragma once
// The desktop services on a Linux desktop: the wallpaper by the desktop's own setter (or on the
// X root window), show-desktop through the window manager, the display settings and file
// properties programs, the Qt clipboard and the XDG autostart folders.
#include "platform/DesktopCommands.h"
#include "platform/DesktopSetters.h"
#include "platform/DesktopShell.h"

namespace lumadesk {

// The X root window's background: a screen-sized pixmap in black with the picture file at its
// own size centred on it, kept by the server after the program ends, and announced through
// _XROOTPMAP_ID and ESETROOT_PMAP_ID as X wallpaper tools do; the pixmap of an earlier setter is
// freed. (A bare X server has no background colour of its own to take.)
class X11RootWallpaper : public RootWallpaper {
public:
    TDesktopResult Set(const std::string& File) override;
};

// The autostart folders from the environment: XDG_CONFIG_HOME (else ~/.config) and
// XDG_CONFIG_DIRS (else /etc/xdg), for the executable given.
TAutostartPlace AutostartPlaceFor(const std::string& XdgConfigHome, const std::string& XdgConfigDirs,
                                  const std::string& Home, const std::string& Executable);

class XdgDesktopShell : public DesktopShell {
public:
    TDesktopResult SetWallpaper(const std::string& File) override;
    bool ShowDesktop() override;
    TDesktopResult OpenDisplaySettings() override;
    TDesktopResult ShowFileProperties(const std::string& File) override;
    void SetClipboardImage(const QImage& Image) override;
    TAutostartPlace AutostartPlace() const override;

private:
    TDesktopKind Kind() const;
    QtCommandRunner runner_;
    QtSessionBus bus_;
    X11RootWallpaper root_;
};

} // namespace lumadesk
