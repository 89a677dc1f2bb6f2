#pragma once
// The two ways the desktop services talk to the desktop: running a helper program with an
// argument list (never a shell line), and calling a method on the session bus. Both are
// interfaces so that tests can check what would be sent.
#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

namespace lumadesk {

struct TCommand {
    std::string Program;
    std::vector<std::string> Args;
    friend bool operator==(const TCommand&, const TCommand&) = default;
};

struct TCommandResult {
    bool Started = false; // the program could be run at all
    int ExitCode = -1;
    std::string Output; // standard output
    std::string Error;  // standard error
    bool Ok() const { return Started && ExitCode == 0; }
};

class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // Runs a program to its end (a short helper such as gsettings).
    virtual TCommandResult Run(const TCommand& Command) = 0;
    // Starts a program that goes on by itself (a settings window).
    virtual bool StartDetached(const TCommand& Command) = 0;
    // Whether a program of that name is found on PATH.
    virtual bool Installed(const std::string& Program) const = 0;
};

struct TBusCall {
    std::string Service;
    std::string Path;
    std::string Interface;
    std::string Method;
    QVariantList Args;
};

struct TBusReply {
    bool Ok = false;
    std::string Error; // the bus error's message
};

class BusSender {
public:
    virtual ~BusSender() = default;
    virtual TBusReply Call(const TBusCall& Call) = 0;
};

class QtCommandRunner : public CommandRunner {
public:
    TCommandResult Run(const TCommand& Command) override;
    bool StartDetached(const TCommand& Command) override;
    bool Installed(const std::string& Program) const override;
};

class QtSessionBus : public BusSender {
public:
    // The session bus, or a connection made by QDBusConnection::connectToBus under that name.
    explicit QtSessionBus(QString ConnectionName = {}) : connection_(std::move(ConnectionName)) {}
    TBusReply Call(const TBusCall& Call) override;

private:
    QString connection_;
};

} // namespace lumadesk
