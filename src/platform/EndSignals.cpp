#include "platform/EndSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lumadesk {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

int gPipe[2] = {-1, -1};
volatile std::sig_atomic_t gPending = 0;

// Only what is safe in a signal handler: a flag, write(2) and _exit(2).
extern "C" void OnEndSignal(int signal)
{
    if (gPending != 0)
        ::_exit(128 + signal);
    gPending = signal;
    const unsigned char byte = static_cast<unsigned char>(signal);
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void InstallEndSignalHandlers()
{
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe the default handling stays: the program ends as before
    gPending = 0;
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals)
        ::sigaction(signal, &action, nullptr);
}

void RemoveEndSignalHandlers()
{
    for (const int signal : kEndSignals)
        std::signal(signal, SIG_DFL);
    gPending = 0;
}

EndSignals::EndSignals(std::function<void(int)> onEnd, QObject* parent) : QObject(parent), onEnd_(std::move(onEnd))
{
    if (gPipe[0] < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Read(); });
}

EndSignals::~EndSignals() = default;

void EndSignals::Read()
{
    unsigned char byte = 0;
    int signal = 0;
    while (::read(gPipe[0], &byte, 1) == 1)
        signal = byte;
    if (signal == 0 || called_)
        return;
    called_ = true;
    if (onEnd_)
        onEnd_(signal);
}

} // namespace lumadesk
