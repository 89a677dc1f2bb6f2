#include "FakePoster.h"

#include <gtest/gtest.h>

namespace lumadesk {

void FakePoster::Post(QObject* context, std::function<void()> call)
{
    queue_.push_back({context != nullptr, QPointer<QObject>(context), std::move(call)});
}

bool FakePoster::RunOne()
{
    if (queue_.empty())
        return false;
    Call call = std::move(queue_.front());
    queue_.pop_front();
    if (!call.HasContext || call.Context)
        call.Fn();
    return true;
}

int FakePoster::RunAll(int limit)
{
    int ran = 0;
    while (!queue_.empty()) {
        if (ran == limit) {
            ADD_FAILURE() << "posted calls keep coming after " << limit << " runs";
            break;
        }
        RunOne();
        ++ran;
    }
    return ran;
}

} // namespace lumadesk
