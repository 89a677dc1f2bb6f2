#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace lumadesk {

namespace {

class QtTimerSlot : public TimerSlot {
public:
    explicit QtTimerSlot(std::function<void()> fire)
    {
        timer_.setSingleShot(false);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(fire));
    }
    void Start(int intervalMs) override { timer_.start(intervalMs < 1 ? 1 : intervalMs); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

QElapsedTimer& Monotonic()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

} // namespace

QtClock::QtClock()
{
    Monotonic();
}

std::int64_t QtClock::NowMs() const
{
    return Monotonic().elapsed();
}

QDateTime QtClock::LocalNow() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<TimerSlot> QtClock::CreateSlot(std::function<void()> fire)
{
    return std::make_unique<QtTimerSlot>(std::move(fire));
}

} // namespace lumadesk
