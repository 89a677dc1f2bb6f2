#pragma once
// A piece of the save that a worker thread runs, unless the window takes it first: when the
// program closes while a save waits for a worker, the window runs the step itself rather than
// leave it to a pool that is about to go away, and when a worker already runs it the window
// waits for its end. Either way the step runs once.
#include <condition_variable>
#include <functional>
#include <mutex>

namespace lumadesk {

class TSaveStep {
public:
    explicit TSaveStep(std::function<void()> Work);

    // Runs the work if nobody has taken it yet; waits for its end when another thread runs it;
    // returns at once when it has run or was dropped.
    void RunOrWait();
    // Drops the work if nobody has taken it yet, so that it never runs; true when it was
    // dropped. Work already running goes on to its end.
    bool Drop();

private:
    enum class State { Waiting, Running, Done, Dropped };
    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Waiting;
    std::function<void()> work_;
};

} // namespace lumadesk
