#include "core/common/heap_reuse.h"

#include <cstdlib>  // defines __GLIBC__ on the C library that has mallopt
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to the allocator's own largest mapping threshold come from the heap, and the heap
    // keeps up to twice that free before it shrinks.
    constexpr int kMappedFrom = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, 2 * kMappedFrom);
#endif
}
