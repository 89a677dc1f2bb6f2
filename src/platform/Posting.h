#pragma once
// Calls posted to run after the current event, as a posted window message would.
#include <QObject>
#include <functional>

namespace lumadesk {

class CallPoster {
public:
    virtual ~CallPoster() = default;
    // Queues call; it runs from the event loop after the current event. When context is given
    // and is destroyed first, the call is dropped.
    virtual void Post(QObject* context, std::function<void()> call) = 0;
};

class QtCallPoster : public CallPoster {
public:
    void Post(QObject* context, std::function<void()> call) override;
};

} // namespace lumadesk
