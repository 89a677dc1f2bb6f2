#include "platform/ActiveWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace lumadesk {

TActiveWindowKeeper::TActiveWindowKeeper(QObject* Parent)
    : QObject(Parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool TActiveWindowKeeper::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::Show || !Watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(Watched);
    if (!widget->isWindow() || !widget->windowHandle())
        return false;
    // It still has the input focus, and the application has another window (or none) as active.
    if (QGuiApplication::focusWindow() == widget->windowHandle() && QApplication::activeWindow() != widget)
        QApplication::setActiveWindow(widget);
    return false;
}

} // namespace lumadesk
