#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "platform/TTimer.h"

#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;

namespace {

struct Fired {
    std::vector<std::int64_t> at;
    void Attach(TTimer& t, FakeClock& clock)
    {
        t.OnTimer = [this, &clock, &t](QObject* Sender) {
            EXPECT_EQ(Sender, &t);
            at.push_back(clock.NowMs());
        };
    }
};

using Times = std::vector<std::int64_t>;

} // namespace

TEST(TTimer, StartsDisabledWithOneSecond)
{
    FakeClock clock;
    TTimer t(clock);
    EXPECT_FALSE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000);
    EXPECT_FALSE(t.Running());
}

TEST(TTimer, FiresEveryIntervalWhileEnabled)
{
    FakeClock clock;
    TTimer t(clock);
    Fired f;
    f.Attach(t, clock);
    t.SetInterval(100);
    t.SetEnabled(true);
    clock.Advance(350);
    t.SetEnabled(false);
    clock.Advance(1000);
    EXPECT_EQ(f.at, (Times{100, 200, 300}));
}

TEST(TTimer, IntervalZeroNeverFires)
{
    FakeClock clock;
    TTimer t(clock);
    Fired f;
    f.Attach(t, clock);
    t.SetInterval(0);
    t.SetEnabled(true);
    clock.Advance(10000);
    EXPECT_TRUE(f.at.empty());
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(clock.ActiveTimers(), 0);
    t.SetInterval(-5);
    EXPECT_EQ(t.Interval(), 0);
    // Giving it an interval again starts it from that moment.
    t.SetInterval(300);
    clock.Advance(700);
    EXPECT_EQ(f.at, (Times{10300, 10600}));
}

// Each case starts a 100 ms timer at 0, acts at 250 ms and then looks at the next firings.
TEST(TTimer, ChangesWhileRunning)
{
    struct Case {
        const char* name;
        std::function<void(TTimer&)> act;
        Times expected;
    };
    const Case cases[] = {
        {"new interval restarts the period", [](TTimer& t) { t.SetInterval(100 + 60); },
         {100, 200, 410, 570}},
        {"same interval changes nothing", [](TTimer& t) { t.SetInterval(100); },
         {100, 200, 300, 400, 500, 600}},
        {"enabling again changes nothing", [](TTimer& t) { t.SetEnabled(true); },
         {100, 200, 300, 400, 500, 600}},
        {"off and on restarts", [](TTimer& t) { t.SetEnabled(false); t.SetEnabled(true); },
         {100, 200, 350, 450, 550}},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        TTimer t(clock);
        Fired f;
        f.Attach(t, clock);
        t.SetInterval(100);
        t.SetEnabled(true);
        clock.Advance(250);
        c.act(t);
        clock.Advance(350);
        EXPECT_EQ(f.at, c.expected) << c.name;
    }
}

TEST(TTimer, HandlerMayStopOrDeleteItsTimer)
{
    FakeClock clock;
    TTimer stopper(clock);
    int stops = 0;
    stopper.OnTimer = [&](QObject*) {
        ++stops;
        stopper.SetEnabled(false);
    };
    stopper.SetInterval(10);
    stopper.SetEnabled(true);

    auto doomed = std::make_unique<TTimer>(clock);
    int deletes = 0;
    doomed->OnTimer = [&](QObject*) {
        ++deletes;
        doomed.reset();
    };
    doomed->SetInterval(10);
    doomed->SetEnabled(true);

    clock.Advance(100);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST(TTimer, TimersFireInTimeOrder)
{
    FakeClock clock;
    std::vector<std::string> log;
    TTimer a(clock), b(clock), c(clock);
    auto arm = [&](TTimer& t, int ms, const char* name) {
        t.OnTimer = [&log, name, &clock](QObject*) {
            log.push_back(std::string(name) + "@" + std::to_string(clock.NowMs()));
        };
        t.SetInterval(ms);
        t.SetEnabled(true);
    };
    arm(a, 200, "a");
    arm(b, 100, "b");
    arm(c, 100, "c");
    clock.Advance(200);
    // At the same moment the timer armed first fires first: a was armed at 0, b and c again
    // at 100 (as Qt orders its timers).
    EXPECT_EQ(log, (std::vector<std::string>{"b@100", "c@100", "a@200", "b@200", "c@200"}));
}

TEST(TTimer, HandlerDoesNothingWithoutOnTimer)
{
    FakeClock clock;
    TTimer t(clock);
    t.SetInterval(10);
    t.SetEnabled(true);
    clock.Advance(50);
    EXPECT_TRUE(t.Running());
}

TEST(TTimer, DefaultConstructorUsesTheInstalledClock)
{
    FakePlatform fx;
    TTimer t;
    int n = 0;
    t.OnTimer = [&](QObject*) { ++n; };
    t.SetInterval(100);
    t.SetEnabled(true);
    fx.Advance(1000);
    EXPECT_EQ(n, 10);
}

TEST(TTimer, RealClockArmsAQtTimerOnlyForAnIntervalAboveZero)
{
    QtClock clock;
    TTimer t(clock);
    t.SetInterval(0);
    t.SetEnabled(true);
    EXPECT_FALSE(t.Running());
    t.SetInterval(50);
    EXPECT_TRUE(t.Running());
    int fired = 0;
    auto slot = clock.CreateSlot([&] { ++fired; });
    EXPECT_FALSE(slot->IsActive());
    slot->Start(0); // never continuous: a slot's interval is at least 1 ms
    EXPECT_TRUE(slot->IsActive());
    slot->Stop();
    EXPECT_FALSE(slot->IsActive());
    EXPECT_EQ(fired, 0);
}

TEST(FakeClock, LocalTimeMovesWithAdvance)
{
    FakeClock clock;
    const QDateTime start(QDate(2023, 12, 31), QTime(23, 59, 59));
    clock.Advance(5000);
    clock.SetLocalNow(start);
    clock.Advance(1500);
    EXPECT_EQ(clock.LocalNow(), start.addMSecs(1500));
    EXPECT_EQ(clock.NowMs(), 6500);
}

TEST(FakeClock, SlotOutlivingTheClockIsHarmless)
{
    std::unique_ptr<TimerSlot> slot;
    {
        FakeClock clock;
        slot = clock.CreateSlot([] {});
        slot->Start(10);
    }
    EXPECT_FALSE(slot->IsActive());
    slot->Stop();
}
