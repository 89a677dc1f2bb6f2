#include "platform/SystemMove.h"

#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace lumadesk {

namespace {

// How often the buttons are looked at while the manager moves the window.
constexpr int kPollMs = 30;

// After the release, how many polls the program waits at most for the manager's last move of
// the window to reach it.
constexpr int kSettlePolls = 20;

xcb_connection_t* XcbConnection()
{
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb") && qGuiApp
        ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
        : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether a mouse button is down now, as the server knows it (the program's own idea of the
// buttons stops at the press the manager took over).
bool ButtonHeldNow()
{
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return QGuiApplication::mouseButtons() != Qt::NoButton;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr), &free);
    return pointer && AnyMouseButtonHeld(pointer->mask);
}

// Whether the program knows the window where the server has it: the manager's last move reaches
// the program as an event of its own, a moment after the release.
bool PlaceKnown(const QWidget& Window)
{
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> at(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(Window.winId()), root, 0, 0), nullptr),
        &free);
    return !at || QPoint(at->dst_x, at->dst_y) == Window.geometry().topLeft();
}

} // namespace

bool AnyMouseButtonHeld(unsigned Mask)
{
    return (Mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 |
                    XCB_BUTTON_MASK_5)) != 0;
}

bool StartSystemMove(QWidget& Window, QObject& Context, std::function<void()> Ended)
{
    QWindow* handle = Window.windowHandle();
    if (!handle || !handle->startSystemMove())
        return false;
    auto* poll = new QTimer(&Context);
    poll->setInterval(kPollMs);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, window = QPointer<QWidget>(&Window), settle = kSettlePolls, Ended = std::move(Ended)]() mutable {
        if (ButtonHeldNow())
            return;
        if (window && !PlaceKnown(*window) && --settle > 0)
            return;
        poll->stop();
        poll->deleteLater();
        Ended();
    });
    poll->start();
    return true;
}

} // namespace lumadesk
