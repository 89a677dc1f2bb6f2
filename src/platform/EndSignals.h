#pragma once
// The ways the desktop ends a program without its menu: SIGTERM at logout or from `kill`, SIGINT
// from a terminal's Ctrl+C, SIGHUP when that terminal closes. Each is turned into one call on the
// UI thread, so the program closes as its menu would (settings and lists written, every hold of
// the desktop given back). A second signal while that close runs ends the process at once.
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace lumadesk {

// Installs the handlers for SIGTERM, SIGINT and SIGHUP. The handler itself only writes one byte
// to a pipe that EndSignals reads; a signal that comes while one is already pending ends the
// process with the status a shell reports for it (128 + the signal). Safe to call twice.
void InstallEndSignalHandlers();
// Puts back the default handling (tests, and the last moments of the program).
void RemoveEndSignalHandlers();

// Calls `onEnd` once, on the thread that made it, for the first end signal after
// InstallEndSignalHandlers. Needs a running event loop.
class EndSignals : public QObject {
public:
    explicit EndSignals(std::function<void(int signal)> onEnd, QObject* parent = nullptr);
    ~EndSignals() override;

private:
    void Read();

    std::function<void(int)> onEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool called_ = false;
};

} // namespace lumadesk
