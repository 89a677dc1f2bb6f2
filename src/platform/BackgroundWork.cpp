#include "platform/BackgroundWork.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace lumadesk {

ThreadPoolWork::ThreadPoolWork()
{
    pool_.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

ThreadPoolWork::~ThreadPoolWork()
{
    pool_.waitForDone();
}

void ThreadPoolWork::Run(QObject* context, std::function<void()> job, std::function<void()> done)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    pool_.start([job = std::move(job), done = std::move(done), guard, hasContext]() mutable {
        job();
        if (!done)
            return;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [done = std::move(done), guard, hasContext] {
                if (hasContext && !guard)
                    return;
                done();
            },
            Qt::QueuedConnection);
    });
}

void ThreadPoolWork::WaitAll()
{
    pool_.waitForDone();
}

} // namespace lumadesk
