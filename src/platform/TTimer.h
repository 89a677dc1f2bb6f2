#pragma once
// A timer as the forms use it: Interval in milliseconds, Enabled, and an OnTimer handler that
// receives the timer as Sender. An interval of 0 never fires; changing the interval while the
// timer is enabled starts the period again. A new timer is disabled with an interval of 1000.
#include <QObject>
#include <functional>
#include <memory>

namespace lumadesk {

class Clock;
class TimerSlot;

class TTimer : public QObject {
    Q_OBJECT
public:
    // Runs on the clock of the current Services.
    explicit TTimer(QObject* owner = nullptr);
    TTimer(Clock& clock, QObject* owner = nullptr);
    ~TTimer() override;

    int Interval() const { return interval_; }
    // A negative interval counts as 0.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether the timer will fire: enabled with an interval above 0.
    bool Running() const;

    std::function<void(QObject* Sender)> OnTimer;

private:
    void Update();
    void Fire();

    std::unique_ptr<TimerSlot> slot_;
    int interval_ = 1000;
    bool enabled_ = false;
};

} // namespace lumadesk
