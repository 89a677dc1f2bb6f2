#pragma once
// A command runner and a session-bus sender that record what they are given and answer from a
// table, for checking what the desktop setters would send.
#include "platform/DesktopCommands.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace lumadesk {

class FakeCommandRunner : public CommandRunner {
public:
    // The answer to each command run; exit code 0 with no output until set.
    std::function<TCommandResult(const TCommand&)> Answer = [](const TCommand&) {
        TCommandResult r;
        r.Started = true;
        r.ExitCode = 0;
        return r;
    };
    std::set<std::string> InstalledPrograms;
    std::vector<TCommand> Ran;
    std::vector<TCommand> Detached;

    TCommandResult Run(const TCommand& Command) override
    {
        Ran.push_back(Command);
        return Answer(Command);
    }
    bool StartDetached(const TCommand& Command) override
    {
        Detached.push_back(Command);
        return true;
    }
    bool Installed(const std::string& Program) const override { return InstalledPrograms.count(Program) > 0; }
};

class FakeBusSender : public BusSender {
public:
    TBusReply Reply {true, {}};
    std::vector<TBusCall> Calls;
    TBusReply Call(const TBusCall& Call) override
    {
        Calls.push_back(Call);
        return Reply;
    }
};

} // namespace lumadesk
