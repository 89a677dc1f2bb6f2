#pragma once
// What the desktop tools (save as, clipboard, wallpaper, start-up entry) ask of the main window.
#include "components/Bitmap24.h"

#include <functional>
#include <string>

class QWidget;

namespace lumadesk {

struct TToolHost {
    QWidget* Window = nullptr; // parent of the tools' dialogs
    // The shown picture's path; "" when none shows.
    std::function<std::string()> ShownFile;
    // The loaded picture at its own size with the ticked colour effect; empty when none.
    std::function<Bitmap24()> PictureWithEffect;
    // The topmost guard around dialogs.
    std::function<void()> ReleaseTopMost;
    std::function<void()> RestoreTopMost;
};

} // namespace lumadesk
