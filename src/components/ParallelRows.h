#pragma once
// Rows of short, memory-bound work (a frame of a fade, many times a second) shared between the
// calling thread and a few helper threads, in chunks taken in order from a counter. The caller
// works along and never waits for a helper that has not started yet: on a busy machine a new
// thread can wait milliseconds for a core, and the caller then simply does its chunks. Helpers
// that come late find nothing left and end without touching the work.
#include <functional>

namespace lumadesk {

// Runs Work(first, end) over [0, Rows) in chunks of ChunkRows, on the caller and at most Helpers
// more threads, and returns when every chunk is done. The first exception a chunk throws is
// rethrown here, after the chunks taken by then are done.
void ForEachRowChunk(int Rows, int ChunkRows, int Helpers, const std::function<void(int, int)>& Work);

} // namespace lumadesk
