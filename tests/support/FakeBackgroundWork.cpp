#include "FakeBackgroundWork.h"

#include <gtest/gtest.h>

namespace lumadesk {

void FakeBackgroundWork::Run(QObject* context, std::function<void()> job, std::function<void()> done)
{
    queue_.push_back(Job{context != nullptr, QPointer<QObject>(context), std::move(job), std::move(done)});
}

bool FakeBackgroundWork::RunOne()
{
    if (queue_.empty())
        return false;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    if (job.Work)
        job.Work();
    if (job.Done && (!job.HasContext || job.Context))
        job.Done();
    return true;
}

int FakeBackgroundWork::RunAll(int limit)
{
    int ran = 0;
    while (RunOne()) {
        if (++ran > limit) {
            ADD_FAILURE() << "background jobs keep starting new ones";
            break;
        }
    }
    return ran;
}

} // namespace lumadesk
