#pragma once
// A desktop that records what was asked of it and answers as the test says; its autostart
// folders lie in a temporary folder of its own, so no test touches the user's.
#include "platform/DesktopShell.h"

#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace lumadesk {

class FakeDesktopShell : public DesktopShell {
public:
    FakeDesktopShell()
    {
        Place.UserFolder = dir_.path().toStdString() + "/config/autostart";
        Place.SystemFolders = {dir_.path().toStdString() + "/etc/xdg/autostart"};
        Place.Executable = "/opt/Luma Desk/bin/lumadesk";
    }

    // Answers; every call succeeds until a test says otherwise.
    TDesktopResult WallpaperResult = TDesktopResult::Done();
    bool WindowManagerShowsDesktop = true;
    TDesktopResult DisplaySettingsResult = TDesktopResult::Done();
    TDesktopResult PropertiesResult = TDesktopResult::Done();
    TAutostartPlace Place;

    // What was asked: "wallpaper <file>", "show desktop", "display settings", "properties <file>",
    // "clipboard <w>x<h>".
    std::vector<std::string> Log;
    QImage Clipboard;
    // The bytes of each wallpaper file when it was handed over (it must be complete by then).
    std::vector<std::string> WallpaperBytes;

    TDesktopResult SetWallpaper(const std::string& File) override;
    bool ShowDesktop() override
    {
        Log.push_back("show desktop");
        return WindowManagerShowsDesktop;
    }
    TDesktopResult OpenDisplaySettings() override
    {
        Log.push_back("display settings");
        return DisplaySettingsResult;
    }
    TDesktopResult ShowFileProperties(const std::string& File) override
    {
        Log.push_back("properties " + File);
        return PropertiesResult;
    }
    void SetClipboardImage(const QImage& Image) override
    {
        Clipboard = Image.copy();
        Log.push_back("clipboard " + std::to_string(Image.width()) + "x" + std::to_string(Image.height()));
    }
    TAutostartPlace AutostartPlace() const override { return Place; }

private:
    QTemporaryDir dir_;
};

} // namespace lumadesk
