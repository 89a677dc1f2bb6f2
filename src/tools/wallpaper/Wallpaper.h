#pragma once
// The wallpaper commands: the shown picture at its own size, and the screen-size dialog.
#include "tools/ToolHost.h"

#include <functional>
#include <string>

namespace lumadesk {

class TfrmWall;

class TWallpaper {
public:
    // WallpaperFile: the first of the two names the wallpaper bitmap alternates between.
    TWallpaper(TToolHost Host, std::string WallpaperFile);
    // Deletes the dialog without its close step.
    ~TWallpaper();
    TWallpaper(const TWallpaper&) = delete;
    TWallpaper& operator=(const TWallpaper&) = delete;

    // The shown picture with its effect becomes the wallpaper; then the desktop shows.
    void SetAtOwnSize();
    // Shows the screen-size dialog above the window (made at its first use, a child of it).
    void ShowDialog();
    bool DialogShowing() const;
    void CloseDialog();
    TfrmWall* Dialog() const { return dialog_; }

    // Writes the picture as the wallpaper file and hands it to the desktop; a failure is
    // reported. True when the desktop took it.
    bool Set(const Bitmap24& Picture);

    // The main window's show-desktop command, run after a wallpaper was set.
    std::function<void()> OnShowDesktop;

private:
    TToolHost host_;
    std::string file_;
    TfrmWall* dialog_ = nullptr;
};

} // namespace lumadesk
