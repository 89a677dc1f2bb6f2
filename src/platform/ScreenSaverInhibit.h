#pragma once
// Keeping the desktop's screen saver off, scoped: a hold keeps it off for as long as the hold
// lives, and the desktop gets its saver back when the last hold goes, however it goes.
#include <QDBusConnection>

#include <cstdint>
#include <memory>
#include <string>

class QTimer;

namespace lumadesk {

// What a hold is for. A slideshow also keeps a screen saver of another program from starting;
// the saver mode must leave the desktop's idle count alone, since it waits for that count itself.
enum class TInhibitKind { Slideshow, SaverMode };

class ScreenSaverHold {
public:
    virtual ~ScreenSaverHold() = default;
};

class ScreenSaverInhibit {
public:
    virtual ~ScreenSaverInhibit() = default;
    // Keeps the screen saver off until the hold is destroyed; null when the desktop offers no way.
    // A hold must not outlive the inhibit that gave it.
    virtual std::unique_ptr<ScreenSaverHold> Hold(TInhibitKind kind) = 0;
};

// org.freedesktop.ScreenSaver on a D-Bus connection: Inhibit when a hold is made, UnInhibit with
// its cookie when it goes. The calls do not wait: a hold released before the cookie arrived is
// given back as soon as it does. The desktop also drops the inhibition when the program leaves
// the bus, so a crash leaves nothing behind.
class DBusScreenSaverInhibit : public ScreenSaverInhibit {
public:
    explicit DBusScreenSaverInhibit(QDBusConnection bus);
    // The bus is connected and a screen-saver service owns its name there.
    bool Answers() const;
    std::unique_ptr<ScreenSaverHold> Hold(TInhibitKind kind) override;

private:
    QDBusConnection bus_;
};

// The X server's own saver switched off (its settings read first and put back when the last
// hold goes) and, while a slideshow holds it, the saver reset every 30 seconds so that screen
// savers watching the server's timer do not start either. Nothing without an X11 display.
class X11ScreenSaverInhibit : public ScreenSaverInhibit {
public:
    X11ScreenSaverInhibit();
    ~X11ScreenSaverInhibit() override;
    std::unique_ptr<ScreenSaverHold> Hold(TInhibitKind kind) override;

private:
    class X11Hold;
    void Acquire(TInhibitKind kind);
    void Release(TInhibitKind kind);
    int holds_ = 0;
    int slideshowHolds_ = 0;
    int timeout_ = 0, interval_ = 0, preferBlanking_ = 0, allowExposures_ = 0;
    std::unique_ptr<QTimer> reset_;
};

// The desktop's way where a session bus answers for the screen saver, else the X server's. The
// session bus is looked for at the first hold, not at start.
class DesktopScreenSaverInhibit : public ScreenSaverInhibit {
public:
    DesktopScreenSaverInhibit();
    ~DesktopScreenSaverInhibit() override;
    std::unique_ptr<ScreenSaverHold> Hold(TInhibitKind kind) override;

private:
    std::unique_ptr<DBusScreenSaverInhibit> bus_;
    X11ScreenSaverInhibit x11_;
};

inline constexpr const char* kScreenSaverService = "org.freedesktop.ScreenSaver";
inline constexpr const char* kScreenSaverPath = "/org/freedesktop/ScreenSaver";
inline constexpr const char* kScreenSaverInterface = "org.freedesktop.ScreenSaver";

// The reason the desktop shows for each kind of hold.
const char* InhibitReason(TInhibitKind kind);

} // namespace lumadesk
