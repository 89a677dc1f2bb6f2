#pragma once
// An idle count on the virtual clock: the user was last active at the clock's start or at the
// last Touch. Unavailable makes it tell nothing, as a desktop without an idle count.
#include "FakeClock.h"
#include "platform/IdleTime.h"

namespace lumadesk {

class FakeIdleTime : public IdleTime {
public:
    explicit FakeIdleTime(const Clock& clock) : clock_(clock), lastInput_(clock.NowMs()) {}

    bool Unavailable = false;
    int Queries = 0;

    // The user pressed a key or moved the mouse now.
    void Touch() { lastInput_ = clock_.NowMs(); }

    std::optional<std::int64_t> IdleMs() override
    {
        ++Queries;
        if (Unavailable)
            return std::nullopt;
        return clock_.NowMs() - lastInput_;
    }

private:
    const Clock& clock_;
    std::int64_t lastInput_;
};

} // namespace lumadesk
