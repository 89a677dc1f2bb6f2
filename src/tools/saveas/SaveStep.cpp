#include "tools/saveas/SaveStep.h"

namespace lumadesk {

TSaveStep::TSaveStep(std::function<void()> Work)
    : work_(std::move(Work))
{
}

void TSaveStep::RunOrWait()
{
    std::unique_lock lock(mutex_);
    if (state_ == State::Waiting) {
        state_ = State::Running;
        lock.unlock();
        // The work reports its own failures; nothing may leave it as an exception.
        work_();
        lock.lock();
        state_ = State::Done;
        work_ = nullptr;
        done_.notify_all();
        return;
    }
    done_.wait(lock, [this] { return state_ == State::Done || state_ == State::Dropped; });
}

bool TSaveStep::Drop()
{
    std::lock_guard lock(mutex_);
    if (state_ != State::Waiting)
        return false;
    state_ = State::Dropped;
    work_ = nullptr;
    return true;
}

} // namespace lumadesk
