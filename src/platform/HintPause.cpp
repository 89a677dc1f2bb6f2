#include "platform/HintPause.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

namespace lumadesk {

THintPause::THintPause(int Pause, QObject* Parent)
    : QObject(Parent), FPause(Pause)
{
    ShowText = [](const QPoint& GlobalPos, const QString& Text, QWidget* Widget, int Ms) {
        QToolTip::showText(GlobalPos, Text, Widget, {}, Ms);
    };
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool THintPause::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::ToolTip || !Watched->isWidgetType() || qobject_cast<QMenu*>(Watched))
        return false;
    auto* widget = static_cast<QWidget*>(Watched);
    if (widget->toolTip().isEmpty())
        return false;
    ShowText(static_cast<QHelpEvent*>(Event)->globalPos(), widget->toolTip(), widget, FPause);
    return true;
}

} // namespace lumadesk
