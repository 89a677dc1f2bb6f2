#include "platform/DesktopCommands.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>

namespace lumadesk {

namespace {

constexpr int kHelperTimeoutMs = 10000;

QStringList Arguments(const TCommand& Command)
{
    QStringList args;
    for (const std::string& a : Command.Args)
        args << QString::fromStdString(a);
    return args;
}

} // namespace

TCommandResult QtCommandRunner::Run(const TCommand& Command)
{
    TCommandResult result;
    QProcess process;
    process.start(QString::fromStdString(Command.Program), Arguments(Command));
    if (!process.waitForStarted()) {
        result.Error = process.errorString().toStdString();
        return result;
    }
    result.Started = true;
    if (!process.waitForFinished(kHelperTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.Error = "timed out";
        return result;
    }
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = process.readAllStandardOutput().toStdString();
    result.Error = process.readAllStandardError().toStdString();
    return result;
}

bool QtCommandRunner::StartDetached(const TCommand& Command)
{
    return QProcess::startDetached(QString::fromStdString(Command.Program), Arguments(Command));
}

bool QtCommandRunner::Installed(const std::string& Program) const
{
    return !QStandardPaths::findExecutable(QString::fromStdString(Program)).isEmpty();
}

TBusReply QtSessionBus::Call(const TBusCall& Call)
{
    QDBusConnection bus = connection_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connection_);
    if (!bus.isConnected())
        return {false, "no session bus"};
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromStdString(Call.Service), QString::fromStdString(Call.Path),
        QString::fromStdString(Call.Interface), QString::fromStdString(Call.Method));
    message.setArguments(Call.Args);
    const QDBusMessage reply = bus.call(message, QDBus::Block, kHelperTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {false, reply.errorMessage().toStdString()};
    return {true, {}};
}

} // namespace lumadesk
