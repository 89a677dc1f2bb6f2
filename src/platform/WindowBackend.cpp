#include "platform/WindowBackend.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace lumadesk {

int AlphaOfPercent(int Percent)
{
    const int p = std::clamp(Percent, 0, 100);
    return int(std::nearbyint(p * 255.0 / 100.0));
}

namespace {

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

xcb_connection_t* XcbConnection()
{
    if (!OnX11())
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Requests wait in the connection's buffer until the event loop next flushes it, which an idle
// program may not do for a while; the window should change at once.
void Flush()
{
    if (xcb_connection_t* c = XcbConnection())
        xcb_flush(c);
}

bool CompositorRunning()
{
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return false;
    int screens = xcb_setup_roots_length(xcb_get_setup(c));
    for (int screen = 0; screen < screens; ++screen) {
        const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(name.size()), name.c_str()), nullptr), &free);
        if (!atom || atom->atom == XCB_ATOM_NONE)
            continue; // nobody ever owned it
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr), &free);
        if (owner && owner->owner != XCB_WINDOW_NONE)
            return true;
    }
    return false;
}

// QWidget::setWindowFlags re-creates a shown window and hides it; a window that exists already
// gets the flag through its platform window instead, which keeps it shown and mapped.
void SetFlag(QWidget& window, Qt::WindowType flag, bool on)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(flag, on);
    if (flags == window.windowFlags())
        return;
    if (QWindow* handle = window.windowHandle()) {
        window.overrideWindowFlags(flags);
        handle->setFlags(flags);
        Flush();
    } else {
        window.setWindowFlags(flags);
    }
}

} // namespace

TWindowCapabilities QtWindowBackend::Probe() const
{
    TWindowCapabilities caps;
    caps.Translucency = CompositorRunning();
    caps.Tray = QSystemTrayIcon::isSystemTrayAvailable();
    return caps;
}

void QtWindowBackend::SetTopmost(QWidget& Window, bool On)
{
    SetFlag(Window, Qt::WindowStaysOnTopHint, On);
}

void QtWindowBackend::SetOpacity(QWidget& Window, int Alpha)
{
    // Other platforms warn on every call and show nothing.
    if (OnX11()) {
        Window.setWindowOpacity(std::clamp(Alpha, 0, 255) / 255.0);
        Flush();
    }
}

void QtWindowBackend::SetClickThrough(QWidget& Window, bool On)
{
    // On X11 this empties the window's input shape.
    SetFlag(Window, Qt::WindowTransparentForInput, On);
}

bool QtWindowBackend::IsMinimised(const QWidget& Window) const
{
    return Window.isMinimized();
}

void QtWindowBackend::Minimise(QWidget& Window)
{
    Window.setWindowState((Window.windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
    Flush();
}

void QtWindowBackend::Restore(QWidget& Window)
{
    Window.setWindowState(Window.windowState() & ~Qt::WindowMinimized);
    Window.show();
    Flush();
}

void QtWindowBackend::BringToFront(QWidget& Window)
{
    Window.raise();
    Window.activateWindow();
}

} // namespace lumadesk
