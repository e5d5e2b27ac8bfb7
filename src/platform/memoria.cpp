#include "platform/memoria.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qlm {

void Memoria_Inicia() {
#if defined(__GLIBC__)
    // Blocks are taken from the heap, never mapped one by one (a mapped block goes back to the
    // system when freed, whatever its size), and the heap's free top is kept up to 1 GB.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

} // namespace qlm
