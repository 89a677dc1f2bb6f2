#pragma once
// How the program's freed memory goes back to the system. The C library keeps freed blocks in
// its heaps (one per thread that allocated, the workers' included) for the next allocation; after
// a large release, such as a closed thumbnail strip or a picture left behind by a slideshow step,
// those heaps would keep the process as large as at its busiest.
//
// Header only: the components use it without linking the platform layer.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumadesk {

// Picture-sized blocks from now on come straight from the system and go straight back when
// freed. By default the C library raises that limit to the largest block freed so far (up to
// 32 MB), after which display bitmaps, fits and smaller photos decoded on the workers stay in
// the heaps of the threads that made them, each heap as large as its busiest moment. Blocks of
// up to a few megabytes (thumbnails, a full-HD display bitmap) stay in the heaps and are reused.
inline void KeepLargeBlocksOutOfHeaps()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
#endif
}

// Returns the free parts of every heap to the system (nothing where the C library has no way).
inline void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    // Trims the top of every heap and hands back the whole free pages inside them as well.
    malloc_trim(0);
#endif
}

} // namespace lumadesk
