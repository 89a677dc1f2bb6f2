#pragma once
// Background work that waits until the test runs it, on the test's own thread: a job and its
// completion run together in RunOne, so tests decide exactly when a worker "finishes".
#include "platform/BackgroundWork.h"

#include <QPointer>
#include <deque>

namespace lumadesk {

class FakeBackgroundWork : public BackgroundWork {
public:
    void Run(QObject* context, std::function<void()> job, std::function<void()> done) override;
    void WaitAll() override {}

    std::size_t PendingCount() const { return queue_.size(); }
    // Runs the oldest waiting job and its completion; false when none waits.
    bool RunOne();
    // Runs jobs until none waits, including jobs started meanwhile; fails the test when more
    // than limit run. Returns how many ran.
    int RunAll(int limit = 10000);

private:
    struct Job {
        bool HasContext;
        QPointer<QObject> Context;
        std::function<void()> Work;
        std::function<void()> Done;
    };
    std::deque<Job> queue_;
};

} // namespace lumadesk
