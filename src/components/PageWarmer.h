#pragma once
// Takes the first-touch page faults of a fresh, large buffer on a thread of its own, front to
// back, while its owner fills the buffer in the same order. The kernel's work to map and clear
// tens of megabytes costs about a third of a picture decode; done ahead on another core, the
// filling thread finds its pages ready. The contents are never read or written here.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

namespace lumadesk {

class PageWarmer {
public:
    PageWarmer() = default;
    ~PageWarmer() { Stop(); }
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;

    // Starts warming [Data, Data + Bytes) when it is large enough to be worth a thread; a buffer
    // warmed before is left to finish first. Does nothing where the kernel cannot populate pages.
    void Start(const void* Data, std::size_t Bytes);
    // Ends the warming (at once: the pages not reached are left to fault as usual) and waits for
    // the thread. Call before the buffer is freed.
    void Stop();

    static constexpr std::size_t kMinBytes = std::size_t(8) << 20;

private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

} // namespace lumadesk
