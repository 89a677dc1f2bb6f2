#include "SessionBus.h"

#include "platform/ScreenSaverInhibit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

namespace lumadesk {

TestSessionBus::TestSessionBus()
{
    // The session lasts while `cat` waits on its input: closing it ends the bus with the test.
    session_.start(QStringLiteral("dbus-run-session"),
                   {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat >/dev/null")});
    if (!session_.waitForStarted(5000)) {
        error_ = QStringLiteral("dbus-run-session did not start (package dbus-daemon)");
        return;
    }
    const QDeadlineTimer deadline(10000);
    QByteArray out;
    while (!out.contains('\n') && !deadline.hasExpired()) {
        session_.waitForReadyRead(200);
        out += session_.readAllStandardOutput();
    }
    address_ = QString::fromUtf8(out).trimmed();
    if (address_.isEmpty())
        error_ = QStringLiteral("no bus address: ") + QString::fromUtf8(session_.readAllStandardError());
}

TestSessionBus::~TestSessionBus()
{
    for (const QString& name : names_)
        QDBusConnection::disconnectFromBus(name);
    session_.closeWriteChannel();
    if (!session_.waitForFinished(5000)) {
        session_.kill();
        session_.waitForFinished(5000);
    }
}

QDBusConnection TestSessionBus::Connect()
{
    static int serial = 0;
    const QString name = QStringLiteral("lumadesk-test-%1").arg(++serial);
    names_.push_back(name);
    return QDBusConnection::connectToBus(address_, name);
}

bool FakeScreenSaverService::Register(QDBusConnection bus)
{
    return bus.registerService(QString::fromLatin1(kScreenSaverService)) &&
           bus.registerObject(QString::fromLatin1(kScreenSaverPath), this, QDBusConnection::ExportAllSlots);
}

uint FakeScreenSaverService::Inhibit(const QString& application, const QString& reason)
{
    Calls.push_back({QStringLiteral("Inhibit"), application, reason, ++next_});
    return next_;
}

void FakeScreenSaverService::UnInhibit(uint cookie)
{
    Calls.push_back({QStringLiteral("UnInhibit"), {}, {}, cookie});
}

int FakeScreenSaverService::Count(const QString& method, const QString& reason) const
{
    return int(std::count_if(Calls.begin(), Calls.end(), [&](const Call& c) {
        return c.Method == method && (reason.isEmpty() || c.Reason == reason);
    }));
}

std::vector<uint> FakeScreenSaverService::Held() const
{
    std::vector<uint> held;
    for (const Call& c : Calls) {
        if (c.Method == QLatin1String("Inhibit"))
            held.push_back(c.Cookie);
        else
            held.erase(std::remove(held.begin(), held.end(), c.Cookie), held.end());
    }
    return held;
}

bool WaitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace lumadesk
