#pragma once
// The application a benchmark of the windows runs in: widgets on the offscreen platform unless
// the caller chose another, and the program's real services behind them.
#include "platform/Services.h"

#include <QApplication>

namespace lumadesk::bench {

class BenchWindowApp {
public:
    BenchWindowApp() : app_((Offscreen(), argc_), argv_) {}

private:
    static void Offscreen()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc_ = 1;
    char name_[15] = "lumadesk_bench";
    char* argv_[2] = {name_, nullptr};
    QApplication app_;
    RealServices real_;
};

} // namespace lumadesk::bench
