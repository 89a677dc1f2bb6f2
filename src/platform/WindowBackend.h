#pragma once
// What the main window asks of the window system beyond what every widget has: to stay above
// other windows, to be translucent, to let the mouse pass through, and to be minimised and
// brought back independently of being maximised. A capability probe tells which of these the
// desktop can show.
#include <QRect>

class QWidget;

namespace lumadesk {

struct TWindowCapabilities {
    // Opacity and click-through can be seen: an X11 desktop with a compositing manager.
    bool Translucency = false;
    // A system tray can show the program's icon (its menu is then the way back to a window the
    // mouse passes through).
    bool Tray = false;
};

// The alpha of an opacity in percent (clamped to 0..100), rounded half to even: 75 gives 191.
int AlphaOfPercent(int Percent);

// Gives a window a caption bar from the window manager (title, system menu, close button) or
// makes it frameless. A window that exists already keeps its native window: made anew, it would
// lose what was asked of the manager for it and take the stay-on-top of the moment for good.
void SetCaptionBar(QWidget& Window, bool On);

class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    virtual TWindowCapabilities Probe() const = 0;

    // Keeps the window above ordinary windows, or lets it go back among them. A shown window
    // stays shown.
    virtual void SetTopmost(QWidget& Window, bool On) = 0;
    // Alpha 0..255; 255 is opaque.
    virtual void SetOpacity(QWidget& Window, int Alpha) = 0;
    // The mouse passes through the window to what lies below it.
    virtual void SetClickThrough(QWidget& Window, bool On) = 0;

    virtual bool IsMinimised(const QWidget& Window) const = 0;
    virtual void Minimise(QWidget& Window) = 0;
    // Back from minimised, to the size and mode (full screen included) it had.
    virtual void Restore(QWidget& Window) = 0;
    // Asks the window manager to fit the window, its frame and caption bar included, to the work
    // area of its monitor, as it does for a maximised window; or lets it go back to the geometry
    // it is given. Without a window manager the window keeps the geometry it was given.
    virtual void SetMaximised(QWidget& Window, bool On) = 0;
    // Raises the window and gives it the keyboard (the desktop may refuse the focus).
    virtual void BringToFront(QWidget& Window) = 0;
    // The window was just shown again where the program placed it: a window manager that takes
    // it in as a new window may place it by a rule of its own; it goes back to its place.
    virtual void HoldPlace(QWidget& Window) = 0;
    // Keeps the window out of the taskbar (and the window switcher), or puts it back. Works on
    // a window shown or not; a shown window keeps showing.
    virtual void SetSkipTaskbar(QWidget& Window, bool On) = 0;
    // The window's client area where the screen shows it, in the window's own coordinates;
    // its geometry where the screen cannot tell.
    virtual QRect PlaceOnScreen(const QWidget& Window) const;
};

// Qt on X11: the flags go to the window without re-creating it; a compositing manager is one
// that owns the _NET_WM_CM_S<screen> selection.
class QtWindowBackend : public WindowBackend {
public:
    TWindowCapabilities Probe() const override;
    void SetTopmost(QWidget& Window, bool On) override;
    void SetOpacity(QWidget& Window, int Alpha) override;
    void SetClickThrough(QWidget& Window, bool On) override;
    bool IsMinimised(const QWidget& Window) const override;
    void Minimise(QWidget& Window) override;
    void Restore(QWidget& Window) override;
    void SetMaximised(QWidget& Window, bool On) override;
    void BringToFront(QWidget& Window) override;
    void HoldPlace(QWidget& Window) override;
    // _NET_WM_STATE_SKIP_TASKBAR: written into the property of a window not mapped (Qt keeps it
    // when mapping); asked of the window manager for a mapped one, and written as well when no
    // manager runs to answer.
    void SetSkipTaskbar(QWidget& Window, bool On) override;
    // Asks the X server, whose answer the window hears only later.
    QRect PlaceOnScreen(const QWidget& Window) const override;
};

} // namespace lumadesk
