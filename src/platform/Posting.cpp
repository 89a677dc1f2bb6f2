#include "platform/Posting.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace lumadesk {

void QtCallPoster::Post(QObject* context, std::function<void()> call)
{
    QObject* target = context ? context : QCoreApplication::instance();
    QMetaObject::invokeMethod(target, std::move(call), Qt::QueuedConnection);
}

} // namespace lumadesk
