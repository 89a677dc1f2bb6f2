#pragma once
// What the desktop tools (save as, clipboard, wallpaper, show desktop, display settings, file
// properties) ask of the main window.
#include "components/Bitmap24.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace lumadesk {

struct TToolHost {
    QWidget* Window = nullptr; // parent of the tools' dialogs
    // The shown picture's path; "" when none shows.
    std::function<std::string()> ShownFile;
    // The loaded picture at its own size, without effect; null when none shows.
    std::function<std::shared_ptr<const Bitmap24>()> Picture;
    // The ticked colour effect applied to a bitmap (a copy when none is ticked).
    std::function<Bitmap24(const Bitmap24&)> Effect;
    // The ticked colour effect with its values as they are now, to apply later on any thread;
    // empty when none is ticked. Unset: the save applies Effect before it begins.
    std::function<std::function<Bitmap24(const Bitmap24&)>()> FrozenEffect;
    // The topmost guard around dialogs.
    std::function<void()> ReleaseTopMost;
    std::function<void()> RestoreTopMost;
    // The window is maximised (full screen or actual size).
    std::function<bool()> Maximised;
    // The main window's minimise command.
    std::function<void()> Minimise;
    // The tray icon's menu on the left button.
    std::function<void(bool On)> SetTrayAutoPopup;

    // The loaded picture with its effect; null when none shows.
    std::shared_ptr<const Bitmap24> PictureWithEffect() const
    {
        const std::shared_ptr<const Bitmap24> picture = ShownFile().empty() ? nullptr : Picture();
        return picture ? std::make_shared<const Bitmap24>(Effect(*picture)) : nullptr;
    }
};

} // namespace lumadesk
