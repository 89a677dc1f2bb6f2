#pragma once
// A virtual clock: time moves only in Advance, which fires the due timers in time order
// (timers due at the same moment in the order they were armed) and runs the posted calls
// before every tick and at the end, as the event loop would.
#include "platform/Clock.h"

#include <functional>
#include <map>
#include <memory>

namespace lumadesk {

class FakeClock : public Clock {
public:
    FakeClock();
    ~FakeClock() override;

    std::int64_t NowMs() const override;
    QDateTime LocalNow() const override;
    std::unique_ptr<TimerSlot> CreateSlot(std::function<void()> fire) override;

    // Moves time on by ms, firing every timer that falls due on the way.
    void Advance(std::int64_t ms);
    // Sets the local date and time shown from now on (time still moves with Advance).
    void SetLocalNow(const QDateTime& now);
    // Runs between ticks; FakePlatform makes it run the posted calls.
    void SetIdle(std::function<void()> idle) { idle_ = std::move(idle); }
    // Timers currently running.
    int ActiveTimers() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::function<void()> idle_;
};

} // namespace lumadesk
