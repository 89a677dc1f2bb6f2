#include "platform/WindowBackend.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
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

xcb_atom_t Atom(xcb_connection_t* c, const char* name, bool onlyIfExists = false)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, onlyIfExists, std::uint16_t(strlen(name)), name), nullptr), &free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// Whether a client owns the selection prefix + screen number for any screen.
bool SelectionOwned(const char* prefix)
{
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return false;
    int screens = xcb_setup_roots_length(xcb_get_setup(c));
    for (int screen = 0; screen < screens; ++screen) {
        const std::string name = prefix + std::to_string(screen);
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

bool CompositorRunning()
{
    return SelectionOwned("_NET_WM_CM_S");
}

// QWidget::setWindowFlags re-creates a shown window and hides it; a window that exists already
// gets the flag through its platform window instead, which keeps it shown and mapped. Stay on
// top is the exception: Qt's X11 backend makes a window anew (another X window, which whatever
// held the old one no longer finds) at its first show after that flag changed. So the platform
// window keeps the stay-on-top flag it was made with; the widget's flag says what the program
// asked, and the window manager is asked for the state (SetTopmost).
void SetFlags(QWidget& window, Qt::WindowFlags flags)
{
    if (flags == window.windowFlags())
        return;
    if (QWindow* handle = window.windowHandle()) {
        window.overrideWindowFlags(flags);
        Qt::WindowFlags platform = flags;
        platform.setFlag(Qt::WindowStaysOnTopHint, handle->flags().testFlag(Qt::WindowStaysOnTopHint));
        if (platform != handle->flags())
            handle->setFlags(platform);
        Flush();
    } else {
        window.setWindowFlags(flags);
    }
}

void SetFlag(QWidget& window, Qt::WindowType flag, bool on)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(flag, on);
    SetFlags(window, flags);
}

// Adds a state to _NET_WM_STATE or takes it away: asked of the window manager for a mapped
// window (the property is then the manager's), and written into the property of a window not
// mapped (Qt keeps it when mapping) or when no manager runs to answer.
void AskWindowState(QWidget& Window, const char* Name, bool On)
{
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return;
    const auto window = xcb_window_t(Window.winId());
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t wanted = Atom(c, Name);
    if (state == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return;
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &free);
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    if (mapped) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &free);
        if (geometry) {
            xcb_client_message_event_t message {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = state;
            message.data.data32[0] = On ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
            message.data.data32[1] = wanted;
            message.data.data32[3] = 1; // from an application
            xcb_send_event(c, 0, geometry->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
        }
    }
    if (!mapped || !SelectionOwned("WM_S")) {
        std::vector<xcb_atom_t> atoms;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr),
            &free);
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
            atoms.assign(data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
        }
        std::erase(atoms, wanted);
        if (On)
            atoms.push_back(wanted);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, std::uint32_t(atoms.size()),
                            atoms.data());
    }
    Flush();
}

// Whether the window's _NET_WM_STATE names the state.
bool WindowStateHolds(QWidget& Window, const char* Name)
{
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return false;
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t wanted = Atom(c, Name);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(Window.winId()), state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &free);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM)
        return false;
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t);
    return std::find(data, end, wanted) != end;
}

// Runs a step every 50 ms for a second after a window was shown, until the step says it is done
// or the window is hidden again (the program changes its mode). A window manager takes a window
// in at its own pace: one that sees the window hidden and shown again in one breath can take it
// in after a state was asked, clear a state as it withdraws the window late, or place it as a
// new window by a rule of its own; the step checks what the manager did and puts it right.
// A window has one watch for each thing watched (Subject): a new wish replaces the one before,
// as two watches that each held their own wish (on top, not on top) would ask in turn and leave
// whichever asked last.
class ForASecondAfterShow : public QObject {
public:
    static void Run(QWidget& Window, const char* Subject, std::function<bool()> Step)
    {
        const QString name = QString::fromLatin1(Subject);
        for (auto* earlier : Window.findChildren<ForASecondAfterShow*>(name, Qt::FindDirectChildrenOnly))
            earlier->End();
        if (Window.isVisible() && SelectionOwned("WM_S"))
            (new ForASecondAfterShow(Window, std::move(Step)))->setObjectName(name);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Hide)
            End();
        return false;
    }

private:
    ForASecondAfterShow(QWidget& Window, std::function<bool()> Step)
        : QObject(&Window), window_(Window), step_(std::move(Step))
    {
        Window.installEventFilter(this);
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (--ticks_ <= 0 || step_())
                End();
        });
        timer_.start();
    }
    void End()
    {
        timer_.stop();
        window_.removeEventFilter(this);
        setObjectName(QString()); // ended: no longer the window's watch of its subject
        deleteLater();
    }
    QWidget& window_;
    std::function<bool()> step_;
    QTimer timer_;
    int ticks_ = 20;
};

// Asks a state of a window just shown, and asks again until the window manager's own property
// holds it.
void AskWindowStateUntilHeld(QWidget& Window, const char* Name, bool On)
{
    AskWindowState(Window, Name, On);
    ForASecondAfterShow::Run(Window, Name, [&Window, Name, On] {
        if (WindowStateHolds(Window, Name) == On)
            return true;
        AskWindowState(Window, Name, On);
        return false;
    });
}

// Qt writes the state of a window it maps from the platform window's own flags, which keep the
// stay-on-top of the window's making (SetFlag): after every show of a window whose stay-on-top
// changed since, the state the program asked is asked again.
class TopmostAfterShow : public QObject {
public:
    static void Watch(QWidget& Window)
    {
        if (!Window.findChild<TopmostAfterShow*>(QString(), Qt::FindDirectChildrenOnly))
            new TopmostAfterShow(Window);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() != QEvent::Show)
            return false;
        const QWindow* handle = window_.windowHandle();
        const bool on = window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint) != on)
            AskWindowStateUntilHeld(window_, "_NET_WM_STATE_ABOVE", on);
        return false;
    }

private:
    explicit TopmostAfterShow(QWidget& Window) : QObject(&Window), window_(Window) { Window.installEventFilter(this); }
    QWidget& window_;
};

// Runs a step once the window shown a moment ago is on the screen. A window manager handles a
// state asked of, or an activation of, a window it has not yet taken in (shown again just after
// it was hidden) as if nobody asked; asked again once the window is exposed, it holds.
class OnceExposed : public QObject {
public:
    static void Run(QWidget& Window, std::function<void(QWidget&)> Step)
    {
        QWindow* handle = Window.windowHandle();
        if (!handle || !Window.isVisible() || handle->isExposed())
            return;
        new OnceExposed(handle, &Window, std::move(Step));
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Expose && static_cast<QWindow*>(Watched)->isExposed()) {
            Watched->removeEventFilter(this);
            deleteLater();
            if (widget_ && widget_->isVisible())
                step_(*widget_);
        }
        return false;
    }

private:
    OnceExposed(QWindow* Handle, QWidget* Window, std::function<void(QWidget&)> Step)
        : QObject(Handle), widget_(Window), step_(std::move(Step))
    {
        Handle->installEventFilter(this);
    }
    QPointer<QWidget> widget_;
    std::function<void(QWidget&)> step_;
};

} // namespace

void SetCaptionBar(QWidget& Window, bool On)
{
    const Qt::WindowFlags caption = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags flags = Window.windowFlags();
    if (On) {
        flags &= ~Qt::FramelessWindowHint;
        flags |= caption;
    } else {
        flags &= ~caption;
        flags |= Qt::FramelessWindowHint;
    }
    SetFlags(Window, flags);
}

TWindowCapabilities QtWindowBackend::Probe() const
{
    TWindowCapabilities caps;
    caps.Translucency = CompositorRunning();
    caps.Tray = QSystemTrayIcon::isSystemTrayAvailable();
    return caps;
}

void QtWindowBackend::SetTopmost(QWidget& Window, bool On)
{
    const bool made = Window.windowHandle() != nullptr;
    SetFlag(Window, Qt::WindowStaysOnTopHint, On);
    if (!made)
        return; // the flag goes in with the window when it is made
    TopmostAfterShow::Watch(Window);
    // A window shown again after a change of frame can lose the state to a window manager that
    // saw it hidden late, while the flag stays set: ask once more.
    if (Window.isVisible())
        AskWindowStateUntilHeld(Window, "_NET_WM_STATE_ABOVE", On);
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

void QtWindowBackend::SetMaximised(QWidget& Window, bool On)
{
    // A shown window asks the window manager; a hidden one takes the state when it is shown.
    const Qt::WindowStates state = Window.windowState();
    Window.setWindowState(On ? state | Qt::WindowMaximized : state & ~Qt::WindowMaximized);
}

void QtWindowBackend::BringToFront(QWidget& Window)
{
    Window.raise();
    Window.activateWindow();
    OnceExposed::Run(Window, [](QWidget& W) {
        W.raise();
        W.activateWindow();
    });
}

void QtWindowBackend::HoldPlace(QWidget& Window)
{
    // Held for the whole second: the manager may move it at any moment of taking it in.
    const QRect wanted = Window.geometry();
    ForASecondAfterShow::Run(Window, "place", [&Window, wanted] {
        if (Window.geometry() != wanted)
            Window.setGeometry(wanted);
        return false;
    });
}

void QtWindowBackend::SetSkipTaskbar(QWidget& Window, bool On)
{
    // openbox gives no focus to a new window that comes already out of the taskbar, so a window
    // on its way to the screen asks the manager once it is there and has been made active.
    QWindow* handle = Window.windowHandle();
    if (handle && Window.isVisible() && !Window.isMinimized() && !handle->isExposed() && SelectionOwned("WM_S")) {
        OnceExposed::Run(Window, [On](QWidget& W) { AskWindowState(W, "_NET_WM_STATE_SKIP_TASKBAR", On); });
        return;
    }
    AskWindowState(Window, "_NET_WM_STATE_SKIP_TASKBAR", On);
}

QRect WindowBackend::PlaceOnScreen(const QWidget& Window) const
{
    return Window.geometry();
}

QRect QtWindowBackend::PlaceOnScreen(const QWidget& Window) const
{
    xcb_connection_t* c = XcbConnection();
    const qreal ratio = Window.devicePixelRatioF();
    if (!c || !Window.windowHandle() || !Window.isVisible() || ratio != 1.0)
        return Window.geometry();
    const auto window = xcb_window_t(Window.winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &free);
    if (!geometry)
        return Window.geometry();
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr),
        &free);
    if (!at)
        return Window.geometry();
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

} // namespace lumadesk
