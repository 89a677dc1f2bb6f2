// The step of a save that a worker runs unless the window takes it first: it runs once, the
// second taker waits for its end, and a dropped step never runs.
#include "tools/saveas/SaveStep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using namespace lumadesk;

TEST(SaveStep, TheSecondTakerWaitsForTheFirstsRunAndTheWorkRunsOnce)
{
    std::atomic<int> runs {0};
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    TSaveStep step([&] {
        ++runs;
        started.set_value();
        released.wait();
    });
    std::thread worker([&] { step.RunOrWait(); });
    started.get_future().wait();

    // The window comes while the worker runs it: it must not return before the work ends.
    std::atomic<bool> windowBack {false};
    std::thread window([&] {
        step.RunOrWait();
        windowBack = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(windowBack);
    release.set_value();
    window.join();
    worker.join();
    EXPECT_TRUE(windowBack);
    EXPECT_EQ(runs, 1);
    // A late worker finds it done.
    step.RunOrWait();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(step.Drop());
}

TEST(SaveStep, ADroppedStepNeverRuns)
{
    int runs = 0;
    TSaveStep step([&] { ++runs; });
    EXPECT_TRUE(step.Drop());
    step.RunOrWait();
    EXPECT_EQ(runs, 0);
}
