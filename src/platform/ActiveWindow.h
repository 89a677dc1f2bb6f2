#pragma once
// Keeps the application's active window in step with the window that has the input focus.
//
// Hiding a window takes its active state away at once, while the window system's focus only
// leaves it a moment later. A window shown again within that moment (the main window is hidden
// and shown when it changes its display mode) gets the focus back before it was ever seen to
// lose it, so nothing tells the application: it is left without an active window, no control
// has the focus and none draws its focus mark. While an object of this class lives, such a
// window is made the active one again when it shows.
#include <QObject>

namespace lumadesk {

class TActiveWindowKeeper : public QObject {
public:
    // Watches the whole application from now on; Parent owns it.
    explicit TActiveWindowKeeper(QObject* Parent);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace lumadesk
