#pragma once
// A D-Bus session bus of the test's own (dbus-run-session), and a screen-saver service on it
// that records the calls it answers. Calls travel through the bus daemon, so the test waits for
// them by running the event loop (WaitFor), never by sleeping.
#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>
#include <vector>

namespace lumadesk {

class TestSessionBus {
public:
    TestSessionBus();
    ~TestSessionBus();
    TestSessionBus(const TestSessionBus&) = delete;
    TestSessionBus& operator=(const TestSessionBus&) = delete;

    // The bus runs; Error says why not.
    bool Ok() const { return !address_.isEmpty(); }
    const QString& Error() const { return error_; }
    // A new connection of this process to the bus (closed with the bus object).
    QDBusConnection Connect();

private:
    QProcess session_;
    QString address_;
    QString error_;
    std::vector<QString> names_;
};

class FakeScreenSaverService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    struct Call {
        QString Method; // "Inhibit" or "UnInhibit"
        QString Application;
        QString Reason;
        uint Cookie = 0; // given by Inhibit, given back to UnInhibit
    };
    // Takes the screen saver's name and object path on the connection.
    bool Register(QDBusConnection bus);

    std::vector<Call> Calls;
    int Count(const QString& method, const QString& reason = {}) const;
    // Cookies handed out and not given back yet.
    std::vector<uint> Held() const;

public slots:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);

private:
    uint next_ = 41;
};

// Runs the event loop until done() holds or five seconds have passed; returns done().
bool WaitFor(const std::function<bool()>& done);

} // namespace lumadesk
