#pragma once
// A CallPoster whose calls wait until the test runs them.
#include "platform/Posting.h"

#include <QPointer>
#include <deque>

namespace lumadesk {

class FakePoster : public CallPoster {
public:
    ~FakePoster() override = default;
    void Post(QObject* context, std::function<void()> call) override;

    std::size_t PendingCount() const { return queue_.size(); }
    // Runs the oldest waiting call; false when none waits.
    bool RunOne();
    // Runs calls until none waits, including calls posted meanwhile; fails the test when more
    // than limit run (a call that keeps posting itself). Returns how many ran.
    int RunAll(int limit = 1000);

private:
    struct Call {
        bool HasContext;
        QPointer<QObject> Context;
        std::function<void()> Fn;
    };
    std::deque<Call> queue_;
};

} // namespace lumadesk
