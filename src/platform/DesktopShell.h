#pragma once
// What the program asks of the desktop beyond its own window: the wallpaper, showing the
// desktop, the display settings, a file's properties in the file manager, the clipboard, and
// where the log-on start entries live.
#include <string>
#include <vector>

class QImage;

namespace lumadesk {

struct TDesktopResult {
    bool Ok = false;
    std::string Reason; // why it failed, in words for the user
    static TDesktopResult Done() { return {true, {}}; }
    static TDesktopResult Failed(std::string Why) { return {false, std::move(Why)}; }
};

// The XDG autostart folders and the program the entries start.
struct TAutostartPlace {
    std::string UserFolder;                 // $XDG_CONFIG_HOME/autostart
    std::vector<std::string> SystemFolders; // each $XDG_CONFIG_DIRS entry + /autostart, most important first
    std::string Executable;                 // the running program's full path
};

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Makes a picture file the desktop background, by the desktop's own means.
    virtual TDesktopResult SetWallpaper(const std::string& File) = 0;
    // Asks the window manager to show the desktop; false when no window manager offers it.
    virtual bool ShowDesktop() = 0;
    // Starts the desktop's display-settings program; fails when none is installed.
    virtual TDesktopResult OpenDisplaySettings() = 0;
    // The file manager's properties of a file; fails when no file manager answers.
    virtual TDesktopResult ShowFileProperties(const std::string& File) = 0;
    // Puts a picture on the clipboard.
    virtual void SetClipboardImage(const QImage& Image) = 0;
    virtual TAutostartPlace AutostartPlace() const = 0;
};

} // namespace lumadesk
