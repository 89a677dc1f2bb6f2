#include "components/PageWarmer.h"

#include <algorithm>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

namespace lumadesk {

void PageWarmer::Start(const void* Data, std::size_t Bytes)
{
#ifdef MADV_POPULATE_WRITE
    Stop();
    if (!Data || Bytes < kMinBytes)
        return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The whole pages the buffer lies on; the pages at either end are the buffer's own or the
    // allocator's, mapped already, so populating them changes nothing.
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(Data) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(Data) + Bytes + page - 1) & ~(page - 1);
    stop_.store(false, std::memory_order_relaxed);
    try {
        thread_ = std::thread([this, first, end] {
            // Steps of 2 MB: a huge page at a time where the buffer has them, and a prompt stop.
            constexpr std::uintptr_t kStep = std::uintptr_t(2) << 20;
            for (std::uintptr_t at = first; at < end && !stop_.load(std::memory_order_relaxed); at += kStep) {
                // Populating a page that is mapped already does nothing, so the filling thread may
                // overtake at any point. A kernel without the advice says so at once and is left alone.
                if (madvise(reinterpret_cast<void*>(at), std::min(kStep, end - at), MADV_POPULATE_WRITE) != 0)
                    break;
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: the pages fault in as the buffer fills.
    }
#else
    (void)Data;
    (void)Bytes;
#endif
}

void PageWarmer::Stop()
{
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable())
        thread_.join();
}

} // namespace lumadesk
