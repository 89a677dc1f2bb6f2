#pragma once
// Work that runs away from the UI thread: picture decodes ahead of time and thumbnails. A job
// touches no widget and no state shared with the UI thread except what it hands over; its
// completion runs back on the UI thread.
#include <QObject>
#include <QThreadPool>
#include <functional>

namespace lumadesk {

class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    // Runs job on a worker thread, then done on the UI thread. When context is given and is
    // destroyed before done could run, done is dropped (the job itself still finishes).
    virtual void Run(QObject* context, std::function<void()> job, std::function<void()> done) = 0;
    // Waits until every job started so far has finished (completions may still be queued).
    virtual void WaitAll() = 0;
};

// Jobs on a thread pool of the machine's size; completions are queued to the UI thread.
class ThreadPoolWork : public BackgroundWork {
public:
    ThreadPoolWork();
    ~ThreadPoolWork() override;
    void Run(QObject* context, std::function<void()> job, std::function<void()> done) override;
    void WaitAll() override;

private:
    QThreadPool pool_;
};

} // namespace lumadesk
