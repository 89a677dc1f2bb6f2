#pragma once
// Time as the program sees it: a monotonic millisecond count, the local date and time, and
// repeating timer slots. The real clock is Qt's; tests use a virtual clock that only moves when
// they advance it.
#include <QDateTime>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumadesk {

// One repeating timer: fires every interval milliseconds from Start until Stop.
class TimerSlot {
public:
    virtual ~TimerSlot() = default;
    // (Re)starts the period from now; intervalMs is at least 1.
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale (the origin means nothing).
    virtual std::int64_t NowMs() const = 0;
    // The local date and time, for the clock label and file dates.
    virtual QDateTime LocalNow() const = 0;
    // A slot that calls fire at every period; the slot must not outlive the clock.
    virtual std::unique_ptr<TimerSlot> CreateSlot(std::function<void()> fire) = 0;
};

class QtClock : public Clock {
public:
    QtClock();
    std::int64_t NowMs() const override;
    QDateTime LocalNow() const override;
    std::unique_ptr<TimerSlot> CreateSlot(std::function<void()> fire) override;
};

} // namespace lumadesk
