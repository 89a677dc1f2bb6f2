#include "platform/TTimer.h"

#include "platform/Clock.h"
#include "platform/Services.h"

#include <stdexcept>

namespace lumadesk {

namespace {

Clock& CurrentClock()
{
    Clock* clock = Svc().Time;
    if (!clock)
        throw std::logic_error("TTimer: no clock installed in Services");
    return *clock;
}

} // namespace

TTimer::TTimer(QObject* owner)
    : TTimer(CurrentClock(), owner)
{
}

TTimer::TTimer(Clock& clock, QObject* owner)
    : QObject(owner)
    , slot_(clock.CreateSlot([this] { Fire(); }))
{
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int ms)
{
    if (ms < 0)
        ms = 0;
    if (ms == interval_)
        return;
    interval_ = ms;
    Update();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Update();
}

bool TTimer::Running() const
{
    return enabled_ && interval_ > 0;
}

void TTimer::Update()
{
    if (Running())
        slot_->Start(interval_);
    else
        slot_->Stop();
}

void TTimer::Fire()
{
    // A copy: the handler may replace OnTimer or delete the timer.
    if (auto handler = OnTimer)
        handler(this);
}

} // namespace lumadesk
