#include "platform/db/heap_reuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace corvane::db {

void keep_freed_heap_for_reuse() {
#if defined(__GLIBC__)
    static const bool tuned = [] {
        // Up to this much free memory at the top of the heap stays with the program.
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        // Blocks below this size come from the heap (and stay for reuse) rather than from a mapping
        // of their own that every free gives back.
        mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
        return true;
    }();
    (void)tuned;
#endif
}

} // namespace corvane::db
