#include "platform/ScreenSaverInhibit.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace lumadesk {

namespace {

constexpr int kResetPeriodMs = 30000;

Display* XDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

QDBusMessage ScreenSaverCall(const char* method)
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(kScreenSaverService),
                                          QString::fromLatin1(kScreenSaverPath),
                                          QString::fromLatin1(kScreenSaverInterface), QString::fromLatin1(method));
}

// One Inhibit on the bus. The state outlives the hold while the cookie is still on its way.
class DBusHold : public ScreenSaverHold {
public:
    DBusHold(QDBusConnection bus, TInhibitKind kind)
        : state_(std::make_shared<State>(std::move(bus)))
    {
        QDBusMessage call = ScreenSaverCall("Inhibit");
        call << QStringLiteral("Lumadesk") << QString::fromUtf8(InhibitReason(kind));
        auto* watcher = new QDBusPendingCallWatcher(state_->bus.asyncCall(call));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [state = state_](QDBusPendingCallWatcher* w) {
                             const QDBusPendingReply<std::uint32_t> reply = *w;
                             w->deleteLater();
                             if (reply.isError())
                                 return;
                             state->cookie = reply.value();
                             state->answered = true;
                             if (state->released)
                                 state->UnInhibit();
                         });
    }
    ~DBusHold() override
    {
        state_->released = true;
        if (state_->answered)
            state_->UnInhibit();
    }

private:
    struct State {
        explicit State(QDBusConnection b) : bus(std::move(b)) {}
        void UnInhibit()
        {
            QDBusMessage call = ScreenSaverCall("UnInhibit");
            call << cookie;
            bus.send(call);
        }
        QDBusConnection bus;
        std::uint32_t cookie = 0;
        bool answered = false;
        bool released = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace

const char* InhibitReason(TInhibitKind kind)
{
    return kind == TInhibitKind::Slideshow ? "slideshow" : "saver mode";
}

// ---- D-Bus -----------------------------------------------------------------------------------

DBusScreenSaverInhibit::DBusScreenSaverInhibit(QDBusConnection bus)
    : bus_(std::move(bus))
{
}

bool DBusScreenSaverInhibit::Answers() const
{
    if (!bus_.isConnected() || !bus_.interface())
        return false;
    const QDBusReply<bool> registered = bus_.interface()->isServiceRegistered(QString::fromLatin1(kScreenSaverService));
    return registered.isValid() && registered.value();
}

std::unique_ptr<ScreenSaverHold> DBusScreenSaverInhibit::Hold(TInhibitKind kind)
{
    if (!bus_.isConnected())
        return nullptr;
    return std::make_unique<DBusHold>(bus_, kind);
}

// ---- X11 -------------------------------------------------------------------------------------

class X11ScreenSaverInhibit::X11Hold : public ScreenSaverHold {
public:
    X11Hold(X11ScreenSaverInhibit& owner, TInhibitKind kind) : owner_(owner), kind_(kind) { owner_.Acquire(kind_); }
    ~X11Hold() override { owner_.Release(kind_); }

private:
    X11ScreenSaverInhibit& owner_;
    TInhibitKind kind_;
};

X11ScreenSaverInhibit::X11ScreenSaverInhibit() = default;
X11ScreenSaverInhibit::~X11ScreenSaverInhibit() = default;

std::unique_ptr<ScreenSaverHold> X11ScreenSaverInhibit::Hold(TInhibitKind kind)
{
    if (!XDisplay())
        return nullptr;
    return std::make_unique<X11Hold>(*this, kind);
}

void X11ScreenSaverInhibit::Acquire(TInhibitKind kind)
{
    Display* display = XDisplay();
    if (holds_++ == 0 && display) {
        XGetScreenSaver(display, &timeout_, &interval_, &preferBlanking_, &allowExposures_);
        XSetScreenSaver(display, 0, interval_, preferBlanking_, allowExposures_);
        XFlush(display);
    }
    if (kind == TInhibitKind::Slideshow && slideshowHolds_++ == 0) {
        if (!reset_) {
            reset_ = std::make_unique<QTimer>();
            QObject::connect(reset_.get(), &QTimer::timeout, [] {
                if (Display* d = XDisplay()) {
                    XResetScreenSaver(d);
                    XFlush(d);
                }
            });
        }
        reset_->start(kResetPeriodMs);
    }
}

void X11ScreenSaverInhibit::Release(TInhibitKind kind)
{
    if (kind == TInhibitKind::Slideshow && --slideshowHolds_ == 0 && reset_)
        reset_->stop();
    Display* display = XDisplay();
    if (--holds_ == 0 && display) {
        XSetScreenSaver(display, timeout_, interval_, preferBlanking_, allowExposures_);
        XFlush(display);
    }
}

// ---- The desktop's way -------------------------------------------------------------------------

DesktopScreenSaverInhibit::DesktopScreenSaverInhibit() = default;
DesktopScreenSaverInhibit::~DesktopScreenSaverInhibit() = default;

std::unique_ptr<ScreenSaverHold> DesktopScreenSaverInhibit::Hold(TInhibitKind kind)
{
    if (!bus_)
        bus_ = std::make_unique<DBusScreenSaverInhibit>(QDBusConnection::sessionBus());
    if (bus_->Answers())
        return bus_->Hold(kind);
    return x11_.Hold(kind);
}

} // namespace lumadesk
