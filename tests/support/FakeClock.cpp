#include "FakeClock.h"

#include <stdexcept>

namespace lumadesk {

struct FakeClock::State {
    struct Timer {
        std::function<void()> Fire;
        bool Active = false;
        int Interval = 0;
        std::int64_t Due = 0;
        std::uint64_t Order = 0; // arming order, for timers due at the same moment
    };
    std::int64_t Now = 0;
    QDateTime LocalBase = QDateTime(QDate(2024, 4, 1), QTime(12, 0, 0));
    std::int64_t LocalBaseMs = 0;
    std::map<int, Timer> Timers;
    int NextId = 1;
    std::uint64_t NextOrder = 1;
};

namespace {

class FakeSlot : public TimerSlot {
public:
    FakeSlot(std::weak_ptr<FakeClock::State> state, int id)
        : state_(std::move(state))
        , id_(id)
    {
    }
    ~FakeSlot() override
    {
        if (auto s = state_.lock())
            s->Timers.erase(id_);
    }
    void Start(int intervalMs) override
    {
        auto s = state_.lock();
        if (!s)
            return;
        auto& t = s->Timers.at(id_);
        t.Active = true;
        t.Interval = intervalMs < 1 ? 1 : intervalMs;
        t.Due = s->Now + t.Interval;
        t.Order = s->NextOrder++;
    }
    void Stop() override
    {
        if (auto s = state_.lock())
            s->Timers.at(id_).Active = false;
    }
    bool IsActive() const override
    {
        auto s = state_.lock();
        return s && s->Timers.at(id_).Active;
    }

private:
    std::weak_ptr<FakeClock::State> state_;
    int id_;
};

} // namespace

FakeClock::FakeClock()
    : state_(std::make_shared<State>())
{
}

FakeClock::~FakeClock() = default;

std::int64_t FakeClock::NowMs() const
{
    return state_->Now;
}

QDateTime FakeClock::LocalNow() const
{
    return state_->LocalBase.addMSecs(state_->Now - state_->LocalBaseMs);
}

void FakeClock::SetLocalNow(const QDateTime& now)
{
    state_->LocalBase = now;
    state_->LocalBaseMs = state_->Now;
}

std::unique_ptr<TimerSlot> FakeClock::CreateSlot(std::function<void()> fire)
{
    const int id = state_->NextId++;
    state_->Timers[id].Fire = std::move(fire);
    return std::make_unique<FakeSlot>(state_, id);
}

int FakeClock::ActiveTimers() const
{
    int n = 0;
    for (const auto& [id, t] : state_->Timers)
        n += t.Active ? 1 : 0;
    return n;
}

void FakeClock::Advance(std::int64_t ms)
{
    if (ms < 0)
        throw std::invalid_argument("FakeClock::Advance: time cannot go back");
    const std::int64_t end = state_->Now + ms;
    for (;;) {
        if (idle_)
            idle_();
        int next = 0;
        const State::Timer* best = nullptr;
        for (const auto& [id, t] : state_->Timers) {
            if (!t.Active || t.Due > end)
                continue;
            if (!best || t.Due < best->Due || (t.Due == best->Due && t.Order < best->Order)) {
                best = &t;
                next = id;
            }
        }
        if (!best)
            break;
        State::Timer& t = state_->Timers.at(next);
        state_->Now = t.Due;
        t.Due += t.Interval;
        t.Order = state_->NextOrder++;
        // A copy: the handler may destroy the timer.
        const auto fire = t.Fire;
        fire();
    }
    state_->Now = end;
}

} // namespace lumadesk
