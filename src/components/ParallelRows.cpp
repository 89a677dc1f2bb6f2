#include "components/ParallelRows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace lumadesk {

namespace {

// Shared with the helpers, which may outlive the call; Work is only called through a chunk taken
// before the caller returned, and the caller waits for every chunk taken.
struct ChunkState {
    int rows = 0;
    int chunkRows = 1;
    int chunks = 0;
    const std::function<void(int, int)>* work = nullptr;
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable finished;
    int done = 0; // guarded
    std::exception_ptr error; // guarded
};

void RunChunks(ChunkState& s)
{
    for (;;) {
        const int chunk = s.next.fetch_add(1, std::memory_order_relaxed);
        if (chunk >= s.chunks)
            return;
        const int first = chunk * s.chunkRows;
        const int end = std::min(first + s.chunkRows, s.rows);
        std::exception_ptr error;
        try {
            (*s.work)(first, end);
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard<std::mutex> hold(s.lock);
        if (error && !s.error)
            s.error = error;
        if (++s.done == s.chunks)
            s.finished.notify_all();
    }
}

} // namespace

void ForEachRowChunk(int Rows, int ChunkRows, int Helpers, const std::function<void(int, int)>& Work)
{
    if (Rows <= 0)
        return;
    auto state = std::make_shared<ChunkState>();
    state->rows = Rows;
    state->chunkRows = std::max(ChunkRows, 1);
    state->chunks = (Rows + state->chunkRows - 1) / state->chunkRows;
    state->work = &Work;
    const int helpers = std::min(Helpers, state->chunks - 1);
    for (int i = 0; i < helpers; ++i) {
        try {
            std::thread([state] { RunChunks(*state); }).detach();
        } catch (const std::system_error&) {
            break; // no thread to be had: the caller does the chunks
        }
    }
    RunChunks(*state);
    std::unique_lock<std::mutex> hold(state->lock);
    state->finished.wait(hold, [&] { return state->done == state->chunks; });
    if (state->error)
        std::rethrow_exception(state->error);
}

} // namespace lumadesk
