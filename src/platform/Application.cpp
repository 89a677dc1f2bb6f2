#include "platform/Application.h"

#include "platform/MessageService.h"
#include "platform/Services.h"

#include <cstdio>

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace lumadesk {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}

std::string UncaughtErrorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const std::string what = e.what();
        if (!what.empty())
            return what;
    } catch (...) {
    }
    return "予期しないエラーが発生しました。";
}

void ReportUncaughtException(std::exception_ptr error)
{
    const std::string text = UncaughtErrorText(error);
    // An error inside the error box must not start another one.
    static bool reporting = false;
    MessageService* messages = Svc().Messages;
    if (!messages || reporting) {
        std::fprintf(stderr, "lumadesk: %s\n", text.c_str());
        return;
    }
    reporting = true;
    try {
        messages->Error(text);
    } catch (...) {
        std::fprintf(stderr, "lumadesk: %s\n", text.c_str());
    }
    reporting = false;
}

bool DeliverGuarded(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (...) {
        ReportUncaughtException(std::current_exception());
    }
    return false;
}

void FlushWindowRequests()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr)
        xcb_flush(c);
}

} // namespace lumadesk
