#pragma once
// The application object. An exception that a handler lets through is shown in an error box
// and stops there: it never crosses the event loop.
#include <QApplication>
#include <exception>
#include <functional>
#include <string>

namespace lumadesk {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The text of the error box for an escaped exception.
std::string UncaughtErrorText(std::exception_ptr error);
// Shows the error box through the current MessageService (standard error when none is set).
void ReportUncaughtException(std::exception_ptr error);
// Sends the requests waiting in the window system connection now (on X11; elsewhere nothing),
// rather than when the event loop next flushes it: a window shown before the event loop runs
// then reaches the screen while the program goes on with other work.
void FlushWindowRequests();
// Runs deliver; what it throws is reported and the event counts as not handled.
bool DeliverGuarded(const std::function<bool()>& deliver);

} // namespace lumadesk
