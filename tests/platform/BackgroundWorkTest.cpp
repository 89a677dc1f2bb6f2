#include "platform/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using lumadesk::ThreadPoolWork;

namespace {

// Runs the event loop until pred holds or five seconds pass.
template <typename Pred> bool ProcessUntil(Pred pred)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pred();
}

} // namespace

TEST(BackgroundWork, JobRunsOnAWorkerAndItsCompletionOnTheUiThread)
{
    ThreadPoolWork work;
    QObject context;
    QThread* jobThread = nullptr;
    QThread* doneThread = nullptr;
    bool done = false;
    work.Run(&context, [&] { jobThread = QThread::currentThread(); },
             [&] {
                 doneThread = QThread::currentThread();
                 done = true;
             });
    ASSERT_TRUE(ProcessUntil([&] { return done; }));
    EXPECT_NE(jobThread, QThread::currentThread());
    EXPECT_EQ(doneThread, QThread::currentThread());
}

TEST(BackgroundWork, CompletionIsDroppedWhenItsContextIsGone)
{
    ThreadPoolWork work;
    auto context = std::make_unique<QObject>();
    std::atomic<bool> jobRan = false;
    bool doneRan = false;
    work.Run(context.get(), [&] { jobRan = true; }, [&] { doneRan = true; });
    work.WaitAll();
    context.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(jobRan);
    EXPECT_FALSE(doneRan);
}
