#include "core/common/process_memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Blocks up to 32 MB come from the heap, and up to 64 MB of freed heap stays with the process;
    // larger blocks (a whole ticket file) still go back at once.
    constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
    constexpr int kFreedMemoryKept = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kFreedMemoryKept);
#endif
}
